#include "platform/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {
namespace {

std::atomic<FileOpObserver> g_observer{nullptr};

bool SyncPath(const std::filesystem::path& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool synced = SyncFile(fd);
    ::close(fd);
    return synced;
}

}  // namespace

void SetFileOpObserver(FileOpObserver observer) { g_observer.store(observer); }

void NoteFileOp() {
    if (FileOpObserver observer = g_observer.load()) observer();
}

bool WriteAllTo(int fd, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        NoteFileOp();
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFile(int fd) {
    NoteFileOp();
    return ::fsync(fd) == 0;
}

void SyncFolder(const std::filesystem::path& folder) {
    SyncPath(folder.empty() ? std::filesystem::path(".") : folder, true);
}

bool RenamePath(const std::filesystem::path& from, const std::filesystem::path& to) {
    NoteFileOp();
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveTree(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    if (S_ISDIR(status.st_mode)) {
        std::error_code error;
        for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
            RemoveTree(it->path());
        NoteFileOp();
        return ::rmdir(path.c_str()) == 0 || errno == ENOENT;
    }
    NoteFileOp();
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool SyncTree(const std::filesystem::path& folder) {
    std::error_code error;
    bool synced = true;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::file_status status = it->symlink_status(error);
        if (error) break;
        if (status.type() == std::filesystem::file_type::directory)
            synced = SyncTree(it->path()) && synced;
        else if (status.type() == std::filesystem::file_type::regular)
            synced = SyncPath(it->path(), false) && synced;
    }
    return !error && SyncPath(folder, true) && synced;
}

bool PathExists(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace platform
