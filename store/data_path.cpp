#include "store/data_path.h"

#include <QDir>
#include <QtGlobal>

#include <cstdlib>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

std::filesystem::path home_directory()
{
#ifdef Q_OS_UNIX
    // The folder's name as the system gave it, byte for byte: a name that is not UTF-8 must not
    // turn into another folder beside it.
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return std::filesystem::path(home.toStdString());
    // With HOME unset or empty, QDir::homePath() answers "/"; the account database knows better.
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
        return account->pw_dir;
    throw std::runtime_error("cannot find the home directory");
#else
    // The profile folder USERPROFILE names, in the system's own UTF-16, as Windows programs find
    // it; the account's own profile folder when it is unset. Qt 6.4's QDir::homePath() asks the
    // account first and USERPROFILE only when that fails.
    if (const wchar_t* profile = _wgetenv(L"USERPROFILE"); profile && *profile)
        return std::filesystem::path(profile);
    return std::filesystem::path(QDir::homePath().toStdU16String());
#endif
}

std::filesystem::path get_data_path(const std::string& filename)
{
    const auto folder = home_directory() / ".tillvane";
    std::error_code status_error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, status_error))) {
        std::error_code create_error;
        const bool created = std::filesystem::create_directories(folder, create_error);
        if (create_error && !std::filesystem::is_directory(folder))
            throw std::filesystem::filesystem_error("cannot create the data folder", folder,
                                                    create_error);
        // The shop's sales are for its owner's eyes: a new folder is closed to other accounts.
        // A folder that was there already keeps the mode its owner gave it. A file system
        // without modes is no reason not to start.
        std::error_code mode_error;
        if (created)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, mode_error);
#ifdef Q_OS_WIN
        // A dot folder is hidden on Linux by its name; Windows hides a folder by its attribute.
        if (created)
            SetFileAttributesW(folder.c_str(),
                               GetFileAttributesW(folder.c_str()) | FILE_ATTRIBUTE_HIDDEN);
#endif
    }
    return folder / filename;
}

void sync_folder(const std::filesystem::path& folder)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
#else
    (void)folder;
#endif
}
