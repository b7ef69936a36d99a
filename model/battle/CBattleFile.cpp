/*
 * Reads and writes a whole battle file: a header, two side records, then the fighters and the
 * events up to the end of the file. The public readers all lead to ReadRecords, which checks the
 * header's layout before it walks the records and replaces the object only on success. Writing
 * goes the other way and derives the layout numbers from the lists, so they need not be kept
 * current while the lists change.
 */
#include "model/battle/CBattleFile.h"

#include "platform/AtomicFile.h"

namespace {

// Returns false so that a check can report and leave in one statement; a null error just drops the
// text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

bool CBattleFile::CheckLayout(const BattleHeader& header, std::size_t fileSize, std::string* error) {
    const std::string size = std::to_string(fileSize);
    if (fileSize < kHeadSize)
        return Fail(error, "battle file of " + size + " bytes is shorter than its header and side records");
    if (header.m_nFileLength != fileSize)
        return Fail(error, "battle file of " + size + " bytes gives its length as " +
                               std::to_string(header.m_nFileLength));
    const std::uint32_t first = header.m_nFirstEventOffset;
    const std::uint32_t end = header.m_nEndOffset;
    // The lower bound is tested first because the unsigned subtraction would wrap below kHeadSize.
    // A first event 240 bytes after the head means two fighters; 200 bytes after it is refused, as
    // 200 is no multiple of 120.
    if (first < kHeadSize || (first - kHeadSize) % BattleFighterRecord::kSize != 0 || first > fileSize)
        return Fail(error, "battle file of " + size + " bytes gives its first event at " +
                               std::to_string(first) + ", not after whole fighter records");
    if (end != fileSize)
        return Fail(
            error, "battle file of " + size + " bytes gives the end of its events at " + std::to_string(end));
    // The checks above make end equal to the file size and first no greater, so the difference
    // cannot wrap. A difference of 72 bytes is three events and 70 is refused; zero is accepted as
    // a battle without events.
    if ((end - first) % BattleEvent::kSize != 0)
        return Fail(error, "battle file of " + size + " bytes holds no whole events from " +
                               std::to_string(first) + " on");
    return true;
}

bool CBattleFile::ReadRecords(std::span<const std::uint8_t> bytes, bool withBody, std::string* error) {
    const platform::ByteReader file(bytes);
    // Everything is read into a local object, so a refused file leaves this one as it was.
    CBattleFile read;
    read.m_Header = BattleHeader::Read(file.sub(0, BattleHeader::kSize));
    if (!CheckLayout(read.m_Header, bytes.size(), error)) return false;
    read.m_SideA = BattleSide::Read(file.sub(kSideAOffset, BattleSide::kSize));
    read.m_SideB = BattleSide::Read(file.sub(kSideBOffset, BattleSide::kSize));
    if (withBody) {
        const std::size_t first = read.m_Header.m_nFirstEventOffset;
        // CheckLayout has made sure that whole records fill both ranges, so this loop stops
        // exactly at the first event and the next one at the end of the file.
        for (std::size_t at = kHeadSize; at < first; at += BattleFighterRecord::kSize)
            read.m_Fighters.push_back(BattleFighterRecord::Read(file.sub(at, BattleFighterRecord::kSize)));
        for (std::size_t at = first; at < bytes.size(); at += BattleEvent::kSize)
            read.m_Events.push_back(BattleEvent::Read(file.sub(at, BattleEvent::kSize)));
    }
    *this = std::move(read);
    return true;
}

// A missing file gets its own message, while a read error passes on the platform's reason. Layout
// errors are reported by ReadRecords.
bool CBattleFile::ReadPath(const std::filesystem::path& path, bool withBody, std::string* error) {
    platform::Bytes bytes;
    std::string why;
    switch (platform::ReadWholeFile(path, bytes, &why)) {
        case platform::FileStatus::Ok:
            return ReadRecords(bytes, withBody, error);
        case platform::FileStatus::Missing:
            return Fail(error, "no battle file " + path.string());
        case platform::FileStatus::Error:
            break;
    }
    return Fail(error, why);
}

bool CBattleFile::Read(std::span<const std::uint8_t> bytes, std::string* error) {
    return ReadRecords(bytes, true, error);
}

// Still needs the bytes of the whole file, because the layout check compares their number with the
// stored length. On success the fighters and events are left empty, even if the object held some
// before.
bool CBattleFile::ReadHead(std::span<const std::uint8_t> bytes, std::string* error) {
    return ReadRecords(bytes, false, error);
}

bool CBattleFile::ReadFile(const std::filesystem::path& path, std::string* error) {
    return ReadPath(path, true, error);
}

bool CBattleFile::ReadHeadFile(const std::filesystem::path& path, std::string* error) {
    return ReadPath(path, false, error);
}

// Works on a copy, so m_Header keeps the numbers it was read with, and they may differ from the
// written ones after the lists change.
BattleHeader CBattleFile::LaidOutHeader() const {
    BattleHeader header = m_Header;
    const std::size_t length = FileLength(m_Fighters.size(), m_Events.size());
    header.m_nFileLength = static_cast<std::uint32_t>(length);
    header.m_nFirstEventOffset = static_cast<std::uint32_t>(FileLength(m_Fighters.size(), 0));
    header.m_nEndOffset = static_cast<std::uint32_t>(length);
    return header;
}

platform::Bytes CBattleFile::Write() const {
    platform::Bytes out;
    // Only saves reallocations; each record's Write makes the buffer longer as it goes.
    out.reserve(FileLength(m_Fighters.size(), m_Events.size()));
    LaidOutHeader().Write(out, 0);
    m_SideA.Write(out, kSideAOffset);
    m_SideB.Write(out, kSideBOffset);
    std::size_t at = kHeadSize;
    // Fighters must come before events, since the header's first event offset is computed from the
    // number of fighters alone.
    for (const BattleFighterRecord& fighter : m_Fighters) {
        fighter.Write(out, at);
        at += BattleFighterRecord::kSize;
    }
    for (const BattleEvent& event : m_Events) {
        event.Write(out, at);
        at += BattleEvent::kSize;
    }
    return out;
}

bool CBattleFile::WriteFile(const std::filesystem::path& path, std::string* error) const {
    // The file is complete in memory before the disk is touched, and the atomic write then puts it
    // in place as a whole.
    const platform::Bytes bytes = Write();
    return platform::WriteFileAtomic(path, bytes, error);
}
