#pragma once
// A fresh folder under the system's temporary folder, removed with the object.

#include <filesystem>

class TempDir {
public:
    TempDir();
    // In that folder instead of the system's temporary folder.
    explicit TempDir(const std::filesystem::path& parent);
    // A folder on a memory file system where there is one (/dev/shm), for tests
    // that write and sync many files and need no disk for it.
    static std::filesystem::path MemoryParent();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};
