#pragma once
// Every entry below a folder with the bytes of each file (a folder maps to
// nothing), to tell whether a folder is exactly as it was.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using FolderSnapshot = std::map<std::string, std::vector<std::uint8_t>>;

FolderSnapshot TakeSnapshot(const std::filesystem::path& folder);
