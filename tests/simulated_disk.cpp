/*
 * Puts a layer between SQLite and its ordinary file system that can fail a chosen call and works
 * out what a power cut would leave on the disk. Each call on a followed file first goes to
 * on_call, which may record a cut point or return an error; otherwise the real operation runs and,
 * if it succeeds, the records are updated. live_ holds the files as the program sees them,
 * durable_ what has been synced, and images of durable_ become the cut points. The layer has to be
 * installed before a database is opened for its files to be followed.
 */
#include "simulated_disk.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sqlite3.h>

// SQLite allocates this as raw memory of szOsFile bytes and no constructor runs, so vfs_open has
// to set the fields itself. The ordinary layer's own file object lies directly behind it in the
// same block.
struct SimulatedDisk::File {
    sqlite3_file base; // SQLite's part, first, so that SQLite's pointer is ours
    sqlite3_file* real;
    SimulatedDisk* disk;
    const std::string* path; // empty for files the disk does not follow; the disk's own
    bool syncs_folder;       // a new journal's first sync also syncs its folder, as Unix does
};

// Forwards to the disk's own bookkeeping, so that the plain functions SQLite calls through its
// method tables can reach it.
struct SimulatedDiskAccess {
    static int on_call(SimulatedDisk& disk, SimulatedDisk::Call call) { return disk.on_call(call); }
    static void opened(SimulatedDisk& disk, SimulatedDisk::File& file, bool created)
    {
        disk.opened(file, created);
    }
    static void written(SimulatedDisk& disk, const SimulatedDisk::File& file, const void* data,
                        int bytes, long long offset)
    {
        disk.written(file, data, bytes, offset);
    }
    static void truncated(SimulatedDisk& disk, const SimulatedDisk::File& file, long long size)
    {
        disk.truncated(file, size);
    }
    static void synced(SimulatedDisk& disk, SimulatedDisk::File& file) { disk.synced(file); }
    static void removed(SimulatedDisk& disk, const std::string& path, bool sync_folder)
    {
        disk.removed(path, sync_folder);
    }
    static const std::string* path_for(SimulatedDisk& disk, const char* name, bool follow)
    {
        return disk.path_for(name, follow);
    }
};

namespace {

using Access = SimulatedDiskAccess;

// Null until installed() has run, which also uses it to tell whether the set-up is still to be
// done.
sqlite3_vfs* ordinary_vfs = nullptr;
// One table shared by all open files; they differ only in their File objects.
sqlite3_io_methods file_methods{};

SimulatedDisk::File* as_file(sqlite3_file* file)
{
    return reinterpret_cast<SimulatedDisk::File*>(file);
}

sqlite3_file* real_of(sqlite3_file* file)
{
    return as_file(file)->real;
}

// An unfollowed file has an empty path, not a null one, so the pointer can be followed for any
// file that was opened.
bool followed(sqlite3_file* file)
{
    return !as_file(file)->path->empty();
}

// The call goes ahead unless the disk fails it.
int check(sqlite3_file* file, SimulatedDisk::Call call)
{
    return followed(file) ? Access::on_call(*as_file(file)->disk, call) : SQLITE_OK;
}

int file_close(sqlite3_file* file)
{
    // The real file is closed even when a fault is due, since SQLite gives up the handle whatever
    // xClose returns and the descriptor would otherwise leak.
    const int fault = check(file, SimulatedDisk::Call::close);
    const int result = real_of(file)->pMethods->xClose(real_of(file));
    return fault != SQLITE_OK ? fault : result;
}

int file_read(sqlite3_file* file, void* data, int bytes, sqlite3_int64 offset)
{
    if (const int fault = check(file, SimulatedDisk::Call::read); fault != SQLITE_OK)
        return fault;
    return real_of(file)->pMethods->xRead(real_of(file), data, bytes, offset);
}

int file_write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset)
{
    // An injected fault returns before the real write, so neither the file nor the records change.
    if (const int fault = check(file, SimulatedDisk::Call::write); fault != SQLITE_OK)
        return fault;
    const int result = real_of(file)->pMethods->xWrite(real_of(file), data, bytes, offset);
    // Recorded only after the real write has succeeded, which keeps the live copy in step with the
    // file.
    if (result == SQLITE_OK && followed(file))
        Access::written(*as_file(file)->disk, *as_file(file), data, bytes, offset);
    return result;
}

int file_truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int fault = check(file, SimulatedDisk::Call::truncate); fault != SQLITE_OK)
        return fault;
    const int result = real_of(file)->pMethods->xTruncate(real_of(file), size);
    if (result == SQLITE_OK && followed(file))
        Access::truncated(*as_file(file)->disk, *as_file(file), size);
    return result;
}

int file_sync(sqlite3_file* file, int flags)
{
    // A failed sync leaves the durable copy as it was, so the data written since the last sync is
    // still lost in a power cut.
    if (const int fault = check(file, SimulatedDisk::Call::sync); fault != SQLITE_OK)
        return fault;
    const int result = real_of(file)->pMethods->xSync(real_of(file), flags);
    if (result == SQLITE_OK && followed(file))
        Access::synced(*as_file(file)->disk, *as_file(file));
    return result;
}

int file_size(sqlite3_file* file, sqlite3_int64* size)
{
    if (const int fault = check(file, SimulatedDisk::Call::file_size); fault != SQLITE_OK)
        return fault;
    return real_of(file)->pMethods->xFileSize(real_of(file), size);
}

// Locks, file controls and shared memory pass straight through.
int file_lock(sqlite3_file* file, int level)
{
    return real_of(file)->pMethods->xLock(real_of(file), level);
}

int file_unlock(sqlite3_file* file, int level)
{
    return real_of(file)->pMethods->xUnlock(real_of(file), level);
}

int file_check_reserved_lock(sqlite3_file* file, int* reserved)
{
    return real_of(file)->pMethods->xCheckReservedLock(real_of(file), reserved);
}

int file_control(sqlite3_file* file, int operation, void* argument)
{
    return real_of(file)->pMethods->xFileControl(real_of(file), operation, argument);
}

int file_sector_size(sqlite3_file* file)
{
    return real_of(file)->pMethods->xSectorSize(real_of(file));
}

int file_device_characteristics(sqlite3_file* file)
{
    return real_of(file)->pMethods->xDeviceCharacteristics(real_of(file));
}

int file_shm_map(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    return real_of(file)->pMethods->xShmMap(real_of(file), region, size, extend, memory);
}

int file_shm_lock(sqlite3_file* file, int offset, int count, int flags)
{
    return real_of(file)->pMethods->xShmLock(real_of(file), offset, count, flags);
}

void file_shm_barrier(sqlite3_file* file)
{
    real_of(file)->pMethods->xShmBarrier(real_of(file));
}

int file_shm_unmap(sqlite3_file* file, int remove)
{
    return real_of(file)->pMethods->xShmUnmap(real_of(file), remove);
}

int file_fetch(sqlite3_file* file, sqlite3_int64 offset, int bytes, void** memory)
{
    return real_of(file)->pMethods->xFetch(real_of(file), offset, bytes, memory);
}

int file_unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory)
{
    return real_of(file)->pMethods->xUnfetch(real_of(file), offset, memory);
}

SimulatedDisk& disk_of(sqlite3_vfs* vfs)
{
    return *static_cast<SimulatedDisk*>(vfs->pAppData);
}

// The database, its journals and its write-ahead log are followed; temporary files are not.
bool is_followed_kind(int flags)
{
    constexpr int kinds = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL |
                          SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
    return (flags & kinds) != 0 && (flags & SQLITE_OPEN_DELETEONCLOSE) == 0;
}

int vfs_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    auto* ours = as_file(file);
    // SQLite calls xClose after a failed open if pMethods is set. It stays null until the real
    // open has succeeded, so the early returns below leave nothing to close.
    ours->base.pMethods = nullptr;
    ours->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) +
                                                 sizeof(SimulatedDisk::File));
    ours->disk = &disk_of(vfs);
    const bool follow = name && is_followed_kind(flags);
    if (follow) {
        if (const int fault = Access::on_call(*ours->disk, SimulatedDisk::Call::open);
            fault != SQLITE_OK)
            return fault;
    }
    // Asked before the open, which may itself create the file and so hide that it is new.
    const bool existed = follow && std::filesystem::exists(name);
    const int result = ordinary_vfs->xOpen(ordinary_vfs, name, ours->real, flags, out_flags);
    if (result != SQLITE_OK)
        return result;

    ours->path = Access::path_for(*ours->disk, name, follow);
    const int kind =
        flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL);
    // True only for a journal or log opened with the create flag. A main database gives kind 0 and
    // so never syncs the folder through its own sync.
    ours->syncs_folder = follow && (flags & SQLITE_OPEN_CREATE) != 0 && kind != 0;
    // SQLite looks at the version before using the shared memory and fetch methods, so taking over
    // the ordinary layer's version keeps it from calling ones that layer does not have.
    file_methods.iVersion = ours->real->pMethods->iVersion;
    ours->base.pMethods = &file_methods;
    if (follow)
        Access::opened(*ours->disk, *ours, !existed);
    return SQLITE_OK;
}

int vfs_delete(sqlite3_vfs* vfs, const char* name, int sync_folder)
{
    // Unlike the calls on open files, a delete is counted whatever the name, as there is no File
    // here to say whether it is followed.
    if (const int fault = Access::on_call(disk_of(vfs), SimulatedDisk::Call::remove);
        fault != SQLITE_OK)
        return fault;
    const int result = ordinary_vfs->xDelete(ordinary_vfs, name, sync_folder);
    // A refused delete, such as one of a file that does not exist, leaves the records alone.
    if (result == SQLITE_OK)
        Access::removed(disk_of(vfs), name, sync_folder != 0);
    return result;
}

int vfs_access(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return ordinary_vfs->xAccess(ordinary_vfs, name, flags, result);
}

int vfs_full_pathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return ordinary_vfs->xFullPathname(ordinary_vfs, name, size, out);
}

void* vfs_dl_open(sqlite3_vfs*, const char* name)
{
    return ordinary_vfs->xDlOpen(ordinary_vfs, name);
}

void vfs_dl_error(sqlite3_vfs*, int size, char* message)
{
    ordinary_vfs->xDlError(ordinary_vfs, size, message);
}

void (*vfs_dl_sym(sqlite3_vfs*, void* library, const char* symbol))(void)
{
    return ordinary_vfs->xDlSym(ordinary_vfs, library, symbol);
}

void vfs_dl_close(sqlite3_vfs*, void* library)
{
    ordinary_vfs->xDlClose(ordinary_vfs, library);
}

int vfs_randomness(sqlite3_vfs*, int size, char* out)
{
    return ordinary_vfs->xRandomness(ordinary_vfs, size, out);
}

int vfs_sleep(sqlite3_vfs*, int microseconds)
{
    return ordinary_vfs->xSleep(ordinary_vfs, microseconds);
}

int vfs_current_time(sqlite3_vfs*, double* now)
{
    return ordinary_vfs->xCurrentTime(ordinary_vfs, now);
}

int vfs_last_error(sqlite3_vfs*, int size, char* message)
{
    return ordinary_vfs->xGetLastError(ordinary_vfs, size, message);
}

int vfs_current_time_int64(sqlite3_vfs*, sqlite3_int64* now)
{
    return ordinary_vfs->xCurrentTimeInt64(ordinary_vfs, now);
}

// The kind of fault matters only for a write, which can report a full disk; the other calls have
// one error each.
int error_for(SimulatedDisk::Call call, SimulatedDisk::Fault fault)
{
    switch (call) {
    case SimulatedDisk::Call::open:
        return SQLITE_CANTOPEN;
    case SimulatedDisk::Call::close:
        return SQLITE_IOERR_CLOSE;
    case SimulatedDisk::Call::read:
        return SQLITE_IOERR_READ;
    case SimulatedDisk::Call::write:
        return fault == SimulatedDisk::Fault::disk_full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    case SimulatedDisk::Call::truncate:
        return SQLITE_IOERR_TRUNCATE;
    case SimulatedDisk::Call::sync:
        return SQLITE_IOERR_FSYNC;
    case SimulatedDisk::Call::file_size:
        return SQLITE_IOERR_FSTAT;
    case SimulatedDisk::Call::remove:
        return SQLITE_IOERR_DELETE;
    }
    return SQLITE_IOERR;
}

// Reads and size queries change nothing on the disk, so a cut before one would leave the same
// files as a cut before the next changing call.
bool can_cut_before(SimulatedDisk::Call call)
{
    return call != SimulatedDisk::Call::read && call != SimulatedDisk::Call::file_size;
}

} // namespace

SimulatedDisk& SimulatedDisk::installed()
{
    // Both are static because SQLite keeps the pointer to the registered vfs, and the vfs keeps
    // one to the disk.
    static SimulatedDisk disk;
    static sqlite3_vfs vfs{};
    if (!ordinary_vfs) {
        // The default has to be looked up before the registration below makes this layer the
        // default; afterwards the lookup would find this layer and its calls would go round in
        // circles.
        ordinary_vfs = sqlite3_vfs_find(nullptr);
        file_methods = {3,
                        file_close,
                        file_read,
                        file_write,
                        file_truncate,
                        file_sync,
                        file_size,
                        file_lock,
                        file_unlock,
                        file_check_reserved_lock,
                        file_control,
                        file_sector_size,
                        file_device_characteristics,
                        file_shm_map,
                        file_shm_lock,
                        file_shm_barrier,
                        file_shm_unmap,
                        file_fetch,
                        file_unfetch};
        // Version 2 is the one that adds xCurrentTimeInt64; the system call methods of version 3
        // are not provided.
        vfs.iVersion = 2;
        // Room for both file objects in one block: with a File of 40 bytes, the ordinary layer's
        // object starts at byte 40, where vfs_open points real.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + ordinary_vfs->szOsFile;
        vfs.mxPathname = ordinary_vfs->mxPathname;
        vfs.zName = "simulated-disk";
        vfs.pAppData = &disk;
        vfs.xOpen = vfs_open;
        vfs.xDelete = vfs_delete;
        vfs.xAccess = vfs_access;
        vfs.xFullPathname = vfs_full_pathname;
        vfs.xDlOpen = vfs_dl_open;
        vfs.xDlError = vfs_dl_error;
        vfs.xDlSym = vfs_dl_sym;
        vfs.xDlClose = vfs_dl_close;
        vfs.xRandomness = vfs_randomness;
        vfs.xSleep = vfs_sleep;
        vfs.xCurrentTime = vfs_current_time;
        vfs.xGetLastError = vfs_last_error;
        vfs.xCurrentTimeInt64 = vfs_current_time_int64;
        // The 1 makes this the default, so databases opened without naming a vfs go through it.
        sqlite3_vfs_register(&vfs, 1);
    }
    return disk;
}

void SimulatedDisk::record_cut_points()
{
    recording_ = true;
    cut_points_.clear();
}

std::vector<SimulatedDisk::CutPoint> SimulatedDisk::cut_points() const
{
    std::vector<CutPoint> points = cut_points_;
    // Built afresh from durable_, as image_ may be older than the latest sync. This last point
    // stands for a cut after everything done so far.
    auto now = std::make_shared<Image>();
    for (const auto& [path, contents] : durable_)
        (*now)[path] = contents.bytes;
    points.push_back({calls(), now});
    return points;
}

void SimulatedDisk::fail_call(std::size_t n, Fault fault)
{
    // Counted from now: with 10 calls made, n = 3 sets fail_at_ to 13. Arming again replaces the
    // earlier fault and forgets whether it was hit.
    fail_at_ = calls() + n;
    fault_ = fault;
    fault_hit_ = false;
    armed_ = true;
}

void SimulatedDisk::clear_fault()
{
    armed_ = false;
}

int SimulatedDisk::on_call(Call call)
{
    if (recording_ && can_cut_before(call)) {
        // The image is taken before the call runs, so it shows what a cut just ahead of this call
        // would leave. Cut points with no sync between them share one image.
        keep_image_if_changed();
        cut_points_.push_back({calls(), image_});
    }
    log_.push_back(call);
    // An equality test, so calls beyond fail_at_ go through again even while the fault stays
    // armed.
    if (armed_ && calls() == fail_at_) {
        fault_hit_ = true;
        return error_for(call, fault_);
    }
    return SQLITE_OK;
}

void SimulatedDisk::opened(File& file, bool created)
{
    const std::string& path = *file.path;
    if (created) {
        // A new file is only live: until it or its folder is synced, a power cut leaves no trace
        // of it. The fresh generation tells it from an earlier file of the same name.
        live_[path] = {++generations_, {}};
        return;
    }
    // A file already known keeps its records on reopening; reading it again would count unsynced
    // bytes as durable.
    if (live_.count(path))
        return;
    // A file that was there before the disk was installed counts as synced.
    std::ifstream stream(path, std::ios::binary);
    Contents contents{++generations_, std::string(std::istreambuf_iterator<char>(stream), {})};
    live_[path] = contents;
    durable_[path] = contents;
    durable_changed_ = true;
}

void SimulatedDisk::written(const File& file, const void* data, int bytes, long long offset)
{
    std::string& contents = live_[*file.path].bytes;
    const auto end = static_cast<std::size_t>(offset) + static_cast<std::size_t>(bytes);
    // Writing past the end fills the gap with zeros, as a file system does: 4 bytes at offset 20
    // of a 10-byte file make it 24 long, with bytes 10 to 19 zero.
    if (contents.size() < end)
        contents.resize(end, '\0');
    std::memcpy(contents.data() + offset, data, static_cast<std::size_t>(bytes));
}

void SimulatedDisk::truncated(const File& file, long long size)
{
    live_[*file.path].bytes.resize(static_cast<std::size_t>(size), '\0');
}

void SimulatedDisk::synced(File& file)
{
    // Copies the generation along with the bytes, and has to come before the folder sync, which
    // would otherwise empty an entry whose generation is out of date.
    durable_[*file.path] = live_[*file.path];
    durable_changed_ = true;
    if (file.syncs_folder) {
        // Cleared so that later syncs through this open file leave the folder alone.
        file.syncs_folder = false;
        sync_folder();
    }
}

void SimulatedDisk::removed(const std::string& path, bool sync_folder_too)
{
    // Only the live file goes. The durable one stays until a folder sync, so a deleted journal can
    // be back after a power cut.
    live_.erase(path);
    if (sync_folder_too)
        sync_folder();
}

const std::string* SimulatedDisk::path_for(const char* name, bool follow)
{
    // Each name is stored once and open files point at the stored string, so entries must stay in
    // place while a file is open. Unfollowed files share the one empty string.
    return &*paths_.insert(follow ? std::string(name) : std::string()).first;
}

void SimulatedDisk::sync_folder()
{
    // The folder now lists exactly the live files; a file whose data was never synced is there,
    // but empty.
    for (auto entry = durable_.begin(); entry != durable_.end();) {
        const auto live = live_.find(entry->first);
        if (live == live_.end()) {
            // erase returns the next entry, so the step at the end of the loop has to be skipped.
            entry = durable_.erase(entry);
            continue;
        }
        // The name was deleted and created again since it was last durable, so the old bytes must
        // not reappear under it. A journal synced as generation 3 and made anew as generation 5
        // becomes an empty file of generation 5.
        if (live->second.generation != entry->second.generation)
            entry->second = {live->second.generation, {}};
        ++entry;
    }
    for (const auto& [path, contents] : live_) {
        if (!durable_.count(path))
            durable_[path] = {contents.generation, {}};
    }
    durable_changed_ = true;
}

void SimulatedDisk::keep_image_if_changed()
{
    // The first call builds an image even if nothing has been synced yet, so a cut point never
    // holds a null one.
    if (!durable_changed_ && image_)
        return;
    // A new image each time, not the old one altered, because earlier cut points still share the
    // old one.
    auto image = std::make_shared<Image>();
    for (const auto& [path, contents] : durable_)
        (*image)[path] = contents.bytes;
    image_ = image;
    durable_changed_ = false;
}
