#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

void SetError(std::string* error, const std::string& what, const std::filesystem::path& path, int err) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(err);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Makes a synced temporary file beside path holding the bytes with the mode;
// its name in temp. False (and nothing left behind) on failure.
bool WriteTemporary(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, unsigned mode,
                    std::filesystem::path& temp, std::string* error) {
    std::string pattern = (FolderOf(path) / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file for", path, errno);
        return false;
    }
    temp = pattern;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    int err = 0;
    while (left > 0 && !err) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            if (n == 0) err = EIO;
            else if (errno != EINTR) err = errno;
            continue;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (!err && ::fchmod(fd, static_cast<mode_t>(mode & 07777)) != 0) err = errno;
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write", path, err);
        return false;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void SyncFolder(const std::filesystem::path& path) {
    int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error, unsigned mode) {
    std::filesystem::path temp;
    if (!WriteTemporary(path, bytes, mode, temp, error)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        SetError(error, "cannot replace", path, err);
        return false;
    }
    SyncFolder(path);
    return true;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text, std::string* error,
                     unsigned mode) {
    return WriteFileAtomic(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        error, mode);
}

bool CreateFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool* existed,
                      std::string* error, unsigned mode) {
    if (existed) *existed = false;
    std::filesystem::path temp;
    if (!WriteTemporary(path, bytes, mode, temp, error)) return false;
    // A hard link, unlike a rename, fails when the name is taken. A file system
    // without hard links gets a check before the rename instead.
    int err = ::link(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
    if (err == EPERM || err == EOPNOTSUPP || err == ENOSYS) {
        std::error_code ec;
        if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
            err = EEXIST;
        else err = ::rename(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
    }
    ::unlink(temp.c_str());
    if (err == EEXIST) {
        if (existed) *existed = true;
        SetError(error, "cannot create", path, err);
        return false;
    }
    if (err) {
        SetError(error, "cannot create", path, err);
        return false;
    }
    SyncFolder(path);
    return true;
}

}  // namespace platform
