#pragma once
// The file operations that change what a folder holds, in one place: each
// write, sync, rename, creation and removal made by the atomic writes and the
// report import is announced to an observer first, so that a test can stop a
// process at any one of them, or tell what a power cut there could leave.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// What an operation does, as far as a power cut is concerned.
enum class FileOpKind {
    Change,   // changes a file's bytes or a folder's entries
    Sync,     // makes what the file or folder open as `fd` holds durable
    SyncAll,  // makes everything on the file system that holds `fd` durable
};

using FileOpObserver = void (*)(FileOpKind kind, int fd);
// Null: nothing is told (the default).
void SetFileOpObserver(FileOpObserver observer);
// Called before each operation that changes a file or a folder or syncs one;
// `fd` is the file written or the file or folder synced (-1 when the
// operation names its files by path).
void NoteFileOp(FileOpKind kind = FileOpKind::Change, int fd = -1);

// write(2) of every byte, retried on EINTR; false on a short write.
bool WriteAllTo(int fd, std::span<const std::uint8_t> bytes);
// pread(2) of every byte from `offset` on, retried on EINTR; false when the file ends first.
bool ReadAllAt(int fd, std::span<std::uint8_t> bytes, std::uint64_t offset);
bool SyncFile(int fd);
// Makes the folder's entries (a rename, a new or removed file) durable; a
// folder that cannot be synced changes nothing.
void SyncFolder(const std::filesystem::path& folder);
// mkdir(2) with every permission the umask leaves; false when it fails (also
// when the folder is there already).
bool MakeFolder(const std::filesystem::path& folder);
// rename(2): replaces `to` when it is a file (or an empty folder).
bool RenamePath(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a file, or a folder with everything in it; true when nothing is left.
// Symbolic links are removed, never followed.
bool RemoveTree(const std::filesystem::path& path);
// Makes everything written to the file system that holds `path` durable, in
// one call: cheaper than a sync of each of many new files and folders.
bool SyncFileSystem(const std::filesystem::path& path);
bool PathExists(const std::filesystem::path& path);

}  // namespace platform
