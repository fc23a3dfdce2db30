# The installed tree on Linux and its Debian package.
# The man page and the changelog are installed compressed, as Debian keeps them.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/tillvane.1.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${man_page}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tillvane.1 > ${man_page}
    DEPENDS packaging/tillvane.1)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${changelog}
    DEPENDS packaging/changelog)
add_custom_target(tillvane_documents ALL DEPENDS ${man_page} ${changelog})

include(GNUInstallDirs)
install(TARGETS tillvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/tillvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/example.tillvane.Tillvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN ITEMS 48 128 256)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/tillvane.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tillvane)

# A Debian package of the installed tree (bash scripts/package). Its Depends come from the
# libraries the program links, plus Qt's platform plugins, which Qt loads at run time and so no
# link shows.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tillvane)
set(CPACK_PACKAGE_VENDOR "The Tillvane developers")
set(CPACK_PACKAGE_CONTACT
    "The Tillvane developers <maintainers@users.noreply.c-seed-bfb8014e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "billing program for a small shop")
# The summary above is the synopsis; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tillvane is run by one person at the counter. It keeps the item catalogue with
its prices, rings up a bill with a live receipt preview headed by the business
name, phone number and GST number, stores every finished bill with its lines,
lists past bills newest first, and keeps the business settings.
.
Everything is kept in one SQLite file in the user's home folder, and every
bill is synced to the disk before it is confirmed.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tillvane.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Fonts for the Devanagari and Tamil of item names and of the program's own words.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-lohit-deva, fonts-lohit-taml")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
