#pragma once
// Letter case of names in files that may come from Windows: settings sections
// and keys, file names in a folder. Only ASCII letters fold; other 8-bit bytes
// compare as they are.

#include <string_view>

namespace platform {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace platform
