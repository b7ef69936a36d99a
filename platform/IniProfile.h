#pragma once
// Settings files in the Windows private-profile format: "[Section]" lines, then
// "Key=Value" lines; lines starting with ';' are comments. Section and key names
// match without regard to ASCII case; the first matching section and key count.
// Files with LF or CR LF line ends are read alike.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The longest value handed out, as the original's 256-byte buffers held.
inline constexpr std::size_t kProfileValueMax = 255;

// The value trimmed of surrounding blanks (and of one pair of enclosing quotes),
// at most kProfileValueMax bytes; def when the file, section or key is missing.
std::string GetProfileString(const std::filesystem::path& ini, std::string_view section, std::string_view key,
                             std::string_view def);
// The leading number of the value as AtoL reads it (so "12abc" is 12 and an empty
// value 0); def only when the key is missing.
int GetProfileInt(const std::filesystem::path& ini, std::string_view section, std::string_view key, int def);

// Sets one value: rewrites the key's line in place, else adds the key after the
// last key of its section, else adds the section at the end; every other line
// stays as it was. The file is created when missing and replaced atomically.
// New lines take the file's own line ends, CR LF for a new file. An existing
// file's permissions are never widened (mode is intersected with them). Names
// or values that would break the line structure (CR, LF, '=' in a key, ']' in a
// section) are refused. Every value written reads back whole: one with blanks
// at an end or within a pair of quotes is written within double quotes, and
// one longer than kProfileValueMax is refused.
bool WriteProfileString(const std::filesystem::path& ini, std::string_view section, std::string_view key,
                        std::string_view value, std::string* error = nullptr, unsigned mode = 0644);

}  // namespace platform
