/*
 * Sorts a caught exception into the kinds of file trouble the cashier can be told about. The
 * exception's dynamic type picks the path: an SQLite failure is judged by its result code, a
 * system error by its error code, and anything else counts as no file trouble.
 */
#include "store/file_trouble.h"

#include <SQLiteCpp/Exception.h>

#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace {

FileTrouble trouble_of_sqlite(int code)
{
    // Extended result codes keep the primary code in their low byte: SQLITE_IOERR_FSYNC, 1034,
    // gives 1034 & 0xff = 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_INTERRUPT: // the deadline of the action's connection
        return FileTrouble::busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return FileTrouble::damaged;
    case SQLITE_FULL:
        return FileTrouble::disk_full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return FileTrouble::read_only;
    case SQLITE_CANTOPEN:
        return FileTrouble::cannot_open;
    case SQLITE_IOERR:
        return FileTrouble::disk_error;
    default:
        return FileTrouble::none;
    }
}

FileTrouble trouble_of_system(const std::error_code& code)
{
    if (code == std::errc::no_space_on_device)
        return FileTrouble::disk_full;
    if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
        code == std::errc::operation_not_permitted)
        return FileTrouble::read_only;
    if (code == std::errc::io_error)
        return FileTrouble::disk_error;
    // Unlike the SQLite branch, an unlisted code still counts as file trouble, a missing folder
    // among them.
    return FileTrouble::cannot_open;
}

} // namespace

FileTrouble trouble_of(const std::exception& failure)
{
    if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&failure))
        return trouble_of_sqlite(sqlite->getErrorCode());
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure))
        return trouble_of_system(system->code());
    return FileTrouble::none;
}
