// A disk that a test fills up and frees again. While it is full, SQLite can write to no file in its folder
// and fails as on a real full disk, with "database or disk is full"; reading goes on.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace glim::test {

class FullDisk {
public:
    /// The files that SQLite opens in `folder` from now on are on this disk, which has room until `fill`.
    explicit FullDisk(const std::filesystem::path& folder) {
        Disk& disk = theDisk();
        const std::scoped_lock lock(disk.mutex);
        if (!disk.folder.empty()) throw std::logic_error("one full disk at a time");
        disk.folder = std::filesystem::weakly_canonical(folder).string() + "/";
    }
    ~FullDisk() {
        Disk& disk = theDisk();
        const std::scoped_lock lock(disk.mutex);
        disk.folder.clear();
        disk.full = false;
    }
    FullDisk(const FullDisk&) = delete;

    void fill() { theDisk().full = true; }
    void free() { theDisk().full = false; }

private:
    // Stands in front of SQLite's own file system, once for the whole process: it opens every file itself and
    // gives those in the folder a table of methods whose writes fail while the disk is full.
    struct Disk {
        Disk() : real(sqlite3_vfs_find(nullptr)), vfs(*real) {
            vfs.zName = "full-disk";
            vfs.szOsFile = real->szOsFile + static_cast<int>(sizeof(const sqlite3_io_methods*));
            vfs.xOpen = open;
            sqlite3_vfs_register(&vfs, 1);
        }

        std::mutex mutex;
        std::string folder;  // with a "/" at the end; empty when no test has one
        std::atomic<bool> full = false;
        std::map<const sqlite3_io_methods*, sqlite3_io_methods> failing;  // by the methods they stand for
        sqlite3_vfs* real;
        sqlite3_vfs vfs;
    };

    static Disk& theDisk() {
        static Disk disk;
        return disk;
    }

    // SQLite's own methods, kept behind the file that it made.
    static const sqlite3_io_methods*& ownMethods(sqlite3_file* file) {
        return *reinterpret_cast<const sqlite3_io_methods**>(reinterpret_cast<char*>(file) +
                                                             theDisk().real->szOsFile);
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
        Disk& disk = theDisk();
        const int result = disk.real->xOpen(disk.real, name, file, flags, flagsOut);
        const std::scoped_lock lock(disk.mutex);
        if (result != SQLITE_OK || !name || disk.folder.empty() ||
            !std::string(name).starts_with(disk.folder))
            return result;
        const sqlite3_io_methods* own = file->pMethods;
        ownMethods(file) = own;
        auto [entry, added] = disk.failing.try_emplace(own, *own);
        entry->second.xWrite = write;
        file->pMethods = &entry->second;
        return result;
    }

    static int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
        if (theDisk().full) return SQLITE_FULL;
        return ownMethods(file)->xWrite(file, bytes, count, offset);
    }
};

}  // namespace glim::test
