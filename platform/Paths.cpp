/*
 * Finds a folder entry whatever its ASCII case, and tests names against a narrow set of
 * characters.
 */
#include "platform/Paths.h"

#include <optional>
#include <string>

#include "platform/AsciiCase.h"

namespace platform {

bool FindNoCase(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& found) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return false;
    std::error_code ec;
    std::filesystem::path exact = folder / std::string(name);
    // symlink_status does not follow links, so a link whose target is gone still counts as found.
    if (std::filesystem::symlink_status(exact, ec).type() != std::filesystem::file_type::not_found && !ec) {
        found = exact;
        return true;
    }
    std::optional<std::string> best;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Directory order is not fixed, so the smallest name in byte order wins: of "Map" and
        // "MAP", "MAP".
        if (EqualsNoCase(entry, name) && (!best || entry < *best)) best = entry;
    }
    if (!best) return false;
    found = folder / *best;
    return true;
}

bool IsSafePathComponent(std::string_view name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    for (char c : name) {
        // The dot is not in the set, so ".." and names with an extension are refused.
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-';
        if (!safe) return false;
    }
    return true;
}

}  // namespace platform
