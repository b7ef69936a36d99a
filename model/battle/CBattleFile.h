#pragma once
// A whole battle file: the header, side A's and side B's records, one fighter
// record per combat unit at the start and every action in order. The battle
// list, the simulator and the replay all read and write it through this class.
//
// Layout: header (100), side A (78), side B (78), n fighters (120 each),
// m events (24 each); the length is 256 + 120 n + 24 m, and the header gives it
// at offset 0, the first event at 256 + 120 n and the end of the events at the
// length. A file whose size and header disagree with that is refused.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/battle/BattleEvent.h"
#include "model/battle/BattleFighterRecord.h"
#include "model/battle/BattleHeader.h"
#include "model/battle/BattleResult.h"
#include "model/battle/BattleSide.h"
#include "platform/ByteCodec.h"

class CBattleFile {
public:
    // The header and the two side records.
    static constexpr std::size_t kHeadSize = BattleHeader::kSize + 2 * BattleSide::kSize;
    static constexpr std::size_t kSideAOffset = BattleHeader::kSize;
    static constexpr std::size_t kSideBOffset = BattleHeader::kSize + BattleSide::kSize;

    BattleHeader m_Header;
    BattleSide m_SideA;
    BattleSide m_SideB;
    std::vector<BattleFighterRecord> m_Fighters;
    std::vector<BattleEvent> m_Events;

    // Reads every record. On failure the object is left as it was and *error says why.
    bool Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
    // Reads the header and side records only, after the same checks of the whole
    // file's layout; the fighter and event lists are left empty.
    bool ReadHead(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool ReadHeadFile(const std::filesystem::path& path, std::string* error = nullptr);

    // The file's bytes. The header's length and offsets are those of the records
    // written; its other fields are written as they stand.
    platform::Bytes Write() const;
    // Writes the file whole through a temporary file, so a failure keeps an older one.
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const;

    // The header as Write puts it: length and offsets set from the record counts.
    BattleHeader LaidOutHeader() const;

    static std::size_t FileLength(std::size_t fighters, std::size_t events) {
        return kHeadSize + fighters * BattleFighterRecord::kSize + events * BattleEvent::kSize;
    }
    // Whether a file of fileSize bytes with this header is laid out as a battle file.
    static bool CheckLayout(const BattleHeader& header, std::size_t fileSize, std::string* error = nullptr);

private:
    bool ReadRecords(std::span<const std::uint8_t> bytes, bool withBody, std::string* error);
    bool ReadPath(const std::filesystem::path& path, bool withBody, std::string* error);
};
