#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// An SQLite VFS for tests that passes every call on to the ordinary one, so that the program's
// own code runs unchanged, and models two things a real disk does:
//
// - A power cut. What survives is what was synced: a file's contents up to its last xSync, a
//   created file once it has been synced, a deletion only once the folder is synced (xDelete
//   with syncDir, or the first sync of a new journal, which syncs its folder). The disk keeps
//   the surviving image before every call that a cut can fall on.
// - A failing disk: the n-th I/O call from now fails with the error a real disk would give.
//
// Installed as the process's default VFS, so every connection the program opens goes through it.
class SimulatedDisk {
public:
    enum class Call { open, close, read, write, truncate, sync, file_size, remove };

    // What is on the disk after a power cut: file path and contents.
    using Image = std::map<std::string, std::string>;

    struct CutPoint {
        std::size_t before_call; // the cut falls just before this call (or after the last)
        std::shared_ptr<const Image> image;
    };

    enum class Fault { io_error, disk_full };

    // The one disk of this process, registered as SQLite's default VFS on first use.
    static SimulatedDisk& installed();

    SimulatedDisk(const SimulatedDisk&) = delete;
    SimulatedDisk& operator=(const SimulatedDisk&) = delete;

    // Every I/O call so far: opens, closes, reads, writes, truncations, syncs, size queries and
    // deletions of named files.
    std::size_t calls() const { return log_.size(); }
    Call call(std::size_t index) const { return log_.at(index); }

    // Records a cut point before every open, close, write, truncation, sync and deletion from now
    // on, and one for the state right now.
    void record_cut_points();
    std::vector<CutPoint> cut_points() const;

    // The `n`-th I/O call from now (counting from 1) fails: with the I/O error of its kind, or
    // with SQLITE_FULL when it is a write and `fault` is disk_full.
    void fail_call(std::size_t n, Fault fault);
    void clear_fault();
    // Whether the call set to fail was made, and what kind of call it was.
    bool fault_hit() const { return fault_hit_; }
    Call failed_call() const { return log_.at(fail_at_ - 1); }

    // SQLite's handle of a file on this disk; its insides belong to simulated_disk.cpp.
    struct File;

private:
    // The VFS callbacks reach the bookkeeping below through it, and nothing else does.
    friend struct SimulatedDiskAccess;

    SimulatedDisk() = default;

    int on_call(Call call); // the SQLite result the call must give, SQLITE_OK to go ahead
    void opened(File& file, bool created);
    void written(const File& file, const void* data, int bytes, long long offset);
    void truncated(const File& file, long long size);
    void synced(File& file);
    void removed(const std::string& path, bool sync_folder);
    // The path a file is followed under, kept by the disk for as long as it lives; the empty
    // path for a file it does not follow.
    const std::string* path_for(const char* name, bool follow);

    struct Contents {
        unsigned generation = 0; // a new file at the same path is a new generation
        std::string bytes;
    };

    void sync_folder();
    void keep_image_if_changed();

    std::set<std::string> paths_;
    std::vector<Call> log_;
    std::map<std::string, Contents> live_;
    std::map<std::string, Contents> durable_;
    unsigned generations_ = 0;

    bool recording_ = false;
    bool durable_changed_ = true;
    std::shared_ptr<const Image> image_;
    std::vector<CutPoint> cut_points_;

    std::size_t fail_at_ = 0; // the count of calls at which the failing call is made
    Fault fault_ = Fault::io_error;
    bool armed_ = false;
    bool fault_hit_ = false;
};
