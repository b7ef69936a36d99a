#include "model/CNoteFile.h"

#include <cstdint>
#include <span>

#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"
#include "platform/MessageBox.h"

namespace {

constexpr std::size_t kTextOffset = CNoteFile::kKeyWidth;

// A key is compared in the form in which it is stored (at most 3 bytes), so a
// note written under a key is found again under it and never appended twice.
std::string StoredKey(const std::string& key) {
    return key.substr(0, CNoteFile::kKeyWidth - 1);
}

}  // namespace

std::string CNoteFile::ReadNote(const std::string& key) const {
    platform::Bytes data;
    if (platform::ReadWholeFile(m_Path, data) != platform::FileStatus::Ok) return {};
    const std::string wanted = StoredKey(key);
    const platform::ByteReader file(data);
    for (std::size_t offset = 0; offset < data.size(); offset += kRecordSize) {
        if (!file.has(offset, kRecordSize)) {
            platform::ShowMessage("CNoteFile::ReadNote() - wrong data in file.");
            return {};
        }
        if (file.text(offset, kKeyWidth) == wanted) return file.text(offset + kTextOffset, kTextWidth);
    }
    return {};
}

bool CNoteFile::WriteNote(const std::string& text, const std::string& key) const {
    platform::Bytes data;
    if (platform::ReadWholeFile(m_Path, data) == platform::FileStatus::Error) {
        platform::ShowMessage("Error, CNoteFile::WriteNote - can't create file.");
        return false;
    }
    const std::string wanted = StoredKey(key);
    const std::size_t size = data.size();
    std::size_t offset = 0;
    bool replaced = false;
    // Zero bytes left at a record boundary is the end of the file, not a short record.
    while (offset < size) {
        const platform::ByteReader file(data);
        if (!file.has(offset, kKeyWidth)) {
            platform::ShowMessage("Error, CNoteFile::WriteNote() - wrong data in notes.dat .");
            return false;
        }
        if (file.text(offset, kKeyWidth) == wanted) {
            platform::ByteWriter(data, offset).text(kTextOffset, kTextWidth, text);
            replaced = true;
            break;
        }
        if (!file.has(offset + kTextOffset, kTextWidth)) {
            platform::ShowMessage("CNoteFile::WriteNote - wrong data in file.");
            return false;
        }
        offset += kRecordSize;
    }
    if (!replaced) {
        platform::ByteWriter record(data, size);
        record.text(0, kKeyWidth, wanted);
        record.text(kTextOffset, kTextWidth, text);
    }
    if (!platform::WriteFileAtomic(m_Path, std::span<const std::uint8_t>(data))) {
        platform::ShowMessage("Error, CNoteFile::WriteNote - can't create file.");
        return false;
    }
    return true;
}
