/*
 * Lists a folder and everything below it with file bytes, so two snapshots compare with plain
 * equality.
 */
#include "FolderSnapshot.h"

#include "RecordBuilder.h"

FolderSnapshot TakeSnapshot(const std::filesystem::path& folder) {
    FolderSnapshot snapshot;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Names are relative, so copies of a tree under different parents compare equal.
        const std::string name = entry.path().lexically_relative(folder).string();
        snapshot[name] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<std::uint8_t>();
    }
    return snapshot;
}
