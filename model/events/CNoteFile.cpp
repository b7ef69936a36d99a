#include "model/events/CNoteFile.h"

#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/AtomicFile.h"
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

bool CNoteFile::PutNotes(platform::Bytes& data, std::span<const Note> notes) {
    // One walk finds the first record of every key up to the first damaged
    // record, which stops every later walk that has not found its key.
    std::unordered_map<std::string, std::size_t> first;
    const char* damage = nullptr;
    std::size_t damaged = 0;
    {
        const platform::ByteReader file(data);
        for (std::size_t offset = 0; offset < data.size(); offset += kRecordSize) {
            if (!file.has(offset, kKeyWidth)) {
                damage = "Error, CNoteFile::WriteNote() - wrong data in notes.dat .";
                damaged = offset;
                break;
            }
            first.try_emplace(file.text(offset, kKeyWidth), offset);
            if (!file.has(offset + kTextOffset, kTextWidth)) {
                damage = "CNoteFile::WriteNote - wrong data in file.";
                damaged = offset;
                break;
            }
        }
    }
    for (const Note& note : notes) {
        const std::string wanted = StoredKey(note.key);
        if (const auto found = first.find(wanted); found != first.end()) {
            // A record cut short in its text is made whole by the write.
            platform::ByteWriter(data, found->second).text(kTextOffset, kTextWidth, note.text);
            if (damage && found->second == damaged) damage = nullptr;
            continue;
        }
        if (damage) {
            platform::ShowMessage(damage);
            return false;
        }
        const std::size_t at = data.size();
        platform::ByteWriter record(data, at);
        record.text(0, kKeyWidth, wanted);
        record.text(kTextOffset, kTextWidth, note.text);
        first.emplace(wanted, at);
    }
    return true;
}

bool CNoteFile::WriteNote(const std::string& text, const std::string& key) const {
    platform::Bytes data;
    if (platform::ReadWholeFile(m_Path, data) == platform::FileStatus::Error) {
        platform::ShowMessage("Error, CNoteFile::WriteNote - can't create file.");
        return false;
    }
    const Note note{key, text};
    if (!PutNotes(data, std::span<const Note>(&note, 1))) return false;
    if (!platform::WriteFileAtomic(m_Path, std::span<const std::uint8_t>(data))) {
        platform::ShowMessage("Error, CNoteFile::WriteNote - can't create file.");
        return false;
    }
    return true;
}
