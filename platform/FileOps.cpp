/*
 * Wraps the POSIX calls that write, sync, rename and remove, telling the observer before each
 * change or sync. Removal is a mutual recursion: RemoveAt deals with one name inside an open
 * folder, and RemoveEntries empties a folder by handing its names back to RemoveAt. Apart from the
 * observer pointer, which all threads share, nothing is kept between calls.
 */
#include "platform/FileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::atomic<FileOpObserver> g_observer{nullptr};

bool SyncPath(const std::filesystem::path& path, bool folder) {
    const int fd =
        ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool synced = SyncFile(fd);
    ::close(fd);
    return synced;
}

bool RemoveAt(int folder, const char* name, unsigned char type);

// Empties the folder open as `fd` and closes it. The names are read before
// any is removed, so that the listing does not change under the reader.
void RemoveEntries(int fd) {
    // On success the stream owns fd and closedir closes it; only a failure leaves it to be closed
    // here.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::pair<std::string, unsigned char>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Following ".." would carry the removal up into the parent folder.
        if (name != "." && name != "..") entries.emplace_back(name, entry->d_type);
    }
    // Names are resolved against the open folder, so renaming its path meanwhile cannot redirect
    // the removal.
    for (const auto& [name, type] : entries) RemoveAt(::dirfd(dir), name.c_str(), type);
    ::closedir(dir);
}

// The entry's type from the listing spares a stat: what is not known to be a
// folder is unlinked first, and emptied only when it turns out to be one.
bool RemoveAt(int folder, const char* name, unsigned char type) {
    if (type != DT_DIR) {
        NoteFileOp();
        if (::unlinkat(folder, name, 0) == 0 || errno == ENOENT) return true;
        if (errno != EISDIR) return false;
    }
    // O_NOFOLLOW makes the open fail if a link has taken the folder's place, so the link's target
    // is not emptied.
    const int fd = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    RemoveEntries(fd);
    NoteFileOp();
    // RemoveEntries reports no failures; an entry it could not remove leaves the folder non-empty,
    // so this call fails and the result is false.
    return ::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

}  // namespace

void SetFileOpObserver(FileOpObserver observer) {
    g_observer.store(observer);
}

void NoteFileOp(FileOpKind kind, int fd) {
    // Loaded once, so the pointer tested is the one called even if another thread changes it in
    // between.
    if (FileOpObserver observer = g_observer.load()) observer(kind, fd);
}

bool WriteAllTo(int fd, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        NoteFileOp(FileOpKind::Change, fd);
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, yet WriteTemporary reads errno after a false
            // result.
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAllAt(int fd, std::span<std::uint8_t> bytes, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFile(int fd) {
    NoteFileOp(FileOpKind::Sync, fd);
    return ::fsync(fd) == 0;
}

void SyncFolder(const std::filesystem::path& folder) {
    SyncPath(folder.empty() ? std::filesystem::path(".") : folder, true);
}

bool MakeFolder(const std::filesystem::path& folder) {
    NoteFileOp();
    return ::mkdir(folder.c_str(), 0777) == 0;
}

bool RenamePath(const std::filesystem::path& from, const std::filesystem::path& to) {
    NoteFileOp();
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveTree(const std::filesystem::path& path) {
    // The type is unknown here, so RemoveAt tries a plain unlink first and opens the path as a
    // folder only on EISDIR.
    return RemoveAt(AT_FDCWD, path.c_str(), DT_UNKNOWN);
}

bool SyncFileSystem(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    NoteFileOp(FileOpKind::SyncAll, fd);
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

bool PathExists(const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at the name itself, so a link whose target is gone still exists.
    return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace platform
