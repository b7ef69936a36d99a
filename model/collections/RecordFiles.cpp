#include "model/collections/RecordFiles.h"

#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

void ShowRecordFileMessage(const std::string& message) { platform::ShowMessage(message); }

bool WriteRecordBytes(const std::filesystem::path& path, const platform::Bytes& bytes) {
    // Reading a turn again rewrites its memory files with the bytes they hold
    // already; leaving such a file alone spares the synced rewrite.
    platform::Bytes present;
    if (platform::ReadWholeFile(path, present) == platform::FileStatus::Ok && present == bytes) return true;
    return platform::WriteFileAtomic(path, std::span<const std::uint8_t>(bytes));
}

std::filesystem::path FindRecordFile(const std::filesystem::path& path) {
    std::filesystem::path found;
    return platform::FindNoCase(path.parent_path(), path.filename().string(), found) ? found : path;
}
