#pragma once
// File names from a game master or a template made on Windows may differ in
// letter case from the names the program asks for; names from reports, dialogs
// and settings must stay inside the folder they are meant for.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace platform {

// Finds the entry `name` (one path component) in folder: the exact name when it
// exists, else an entry whose name equals it without regard to ASCII case (the
// first in byte order when several do). False when there is none, when name is
// empty, "." or "..", or holds a '/'.
bool FindNoCase(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& found);

// A name fit to be a single file or folder name: 1 to maxLength ASCII letters,
// digits, '_' and '-'; so no separators, dots or other bytes.
bool IsSafePathComponent(std::string_view name, std::size_t maxLength);

}  // namespace platform
