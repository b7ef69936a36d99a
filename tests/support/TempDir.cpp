/*
 * Creates a uniquely named folder and removes it with its contents on destruction.
 */
#include "TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& parent) {
    // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
    // real name.
    std::string pattern = (parent / "teloni-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_Path = pattern;
}

std::filesystem::path TempDir::MemoryParent() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}
