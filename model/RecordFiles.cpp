/*
 * Connects the record templates to the platform's message box and atomic file writing, and finds
 * files regardless of case.
 */
#include "model/RecordFiles.h"

#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

void ShowRecordFileMessage(const std::string& message) { platform::ShowMessage(message); }

bool WriteRecordBytes(const std::filesystem::path& path, const platform::Bytes& bytes) {
    return platform::WriteFileAtomic(path, std::span<const std::uint8_t>(bytes));
}

std::filesystem::path FindRecordFile(const std::filesystem::path& path) {
    std::filesystem::path found;
    // Without a match the path comes back unchanged, so it can still name a new file.
    return platform::FindNoCase(path.parent_path(), path.filename().string(), found) ? found : path;
}
