# Tillvane for 64-bit Windows: the program's icon and version in its resources, and the
# installed folder with every DLL it loads (bash scripts/windows).

# A window program: Windows opens no console beside it.
set_target_properties(tillvane PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME Tillvane)

# The icon, rasterised from the same drawing as Linux's, in the sizes Windows asks for.
find_program(ICOTOOL icotool REQUIRED)
set(windows_icon ${CMAKE_CURRENT_BINARY_DIR}/tillvane.ico)
set(windows_icon_pngs "")
foreach(size IN ITEMS 16 24 32 48 64 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/windows-icon/${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/windows-icon
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
        DEPENDS ${icon_svg}
        VERBATIM)
    list(APPEND windows_icon_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${windows_icon}
    COMMAND ${ICOTOOL} --create --output ${windows_icon} ${windows_icon_pngs}
    DEPENDS ${windows_icon_pngs}
    VERBATIM)
set(TILLVANE_ICON_FILE ${windows_icon})
configure_file(packaging/windows/tillvane.rc.in tillvane.rc @ONLY)
target_sources(tillvane PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tillvane.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tillvane.rc PROPERTIES
                            OBJECT_DEPENDS ${windows_icon})

# The installed folder: the program, the DLLs it and its platform plugin load, found in the
# Windows Qt and MinGW's runtime, Qt's own translations, and a qt.conf that points Qt there.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin_dir} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(mingw_runtime_dir ${libstdcxx_dll} DIRECTORY)
set(TILLVANE_WINDOWS_DLL_FOLDERS ${qt_bin_dir} ${mingw_runtime_dir}
    /usr/x86_64-w64-mingw32/lib CACHE INTERNAL "where the Windows program's DLLs are found")

install(TARGETS tillvane RUNTIME DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES packaging/windows/qt.conf DESTINATION .)
file(GLOB qt_translations /usr/share/qt6/translations/qtbase_*.qm)
install(FILES ${qt_translations} DESTINATION translations)
install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND x86_64-w64-mingw32-objdump)
    set(folders ${TILLVANE_WINDOWS_DLL_FOLDERS})
    file(GET_RUNTIME_DEPENDENCIES
         EXECUTABLES \"\${CMAKE_INSTALL_PREFIX}/Tillvane.exe\"
         MODULES \"\${CMAKE_INSTALL_PREFIX}/platforms/qwindows.dll\"
         DIRECTORIES \${folders}
         RESOLVED_DEPENDENCIES_VAR found
         UNRESOLVED_DEPENDENCIES_VAR unresolved)
    # CMake looks for a DLL under its name in lower case, as Windows ignores case; on Linux's
    # file system Qt6Core.dll is not qt6core.dll. The names still unfound are Windows' own.
    foreach(folder IN LISTS folders)
        file(GLOB present \"\${folder}/*.dll\")
        foreach(dll IN LISTS present)
            get_filename_component(name \"\${dll}\" NAME)
            string(TOLOWER \"\${name}\" lower_name)
            list(FIND unresolved \"\${lower_name}\" at)
            if(NOT at EQUAL -1)
                list(APPEND found \"\${dll}\")
            endif()
        endforeach()
    endforeach()
    file(INSTALL \${found} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
")

# Qt's offscreen platform on Windows reads its fonts from one folder: the tests' is made of the
# Linux build's own faces, Latin, Devanagari and Tamil, and monospaced for the receipt.
set(TILLVANE_TEST_FONTS ${CMAKE_CURRENT_BINARY_DIR}/test-fonts)
file(MAKE_DIRECTORY ${TILLVANE_TEST_FONTS})
foreach(font IN ITEMS dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf dejavu/DejaVuSansMono.ttf
                      dejavu/DejaVuSansMono-Bold.ttf lohit-devanagari/Lohit-Devanagari.ttf
                      lohit-tamil/Lohit-Tamil.ttf)
    get_filename_component(font_name ${font} NAME)
    file(CREATE_LINK /usr/share/fonts/truetype/${font} ${TILLVANE_TEST_FONTS}/${font_name} SYMBOLIC)
endforeach()

# The setup program (cpack --preset windows): for the current user, without administrator
# rights, from the project's own NSIS template beside this file.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Tillvane)
set(CPACK_PACKAGE_VENDOR "The Tillvane developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tillvane)
set(CPACK_PACKAGE_FILE_NAME Tillvane-${PROJECT_VERSION}-win64-setup)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_MUI_ICON ${windows_icon})
set(CPACK_NSIS_MUI_UNIICON ${windows_icon})
set(CPACK_STRIP_FILES ON)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows)
include(CPack)
