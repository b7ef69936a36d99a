#pragma once
// Files the program writes replace the old file in one step: the bytes go to a
// temporary file in the same folder, which is synced and renamed over the old
// one. A failed write leaves the old file as it was and no temporary behind.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Writes bytes to path with the given permission bits (not masked by the umask).
// False with a message in *error when any step fails.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr, unsigned mode = 0644);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr,
                     unsigned mode = 0644);

// Like WriteFileAtomic, but never replaces a file: when path exists already,
// nothing is written, *existed is set and the result is false.
bool CreateFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool* existed,
                      std::string* error = nullptr, unsigned mode = 0644);

}  // namespace platform
