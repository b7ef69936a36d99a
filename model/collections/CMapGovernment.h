#pragma once
// The governments of every nation by their 3-character id. They live across
// turns: the game folder keeps what is known of the foreign ones, each turn
// brings the player's own, and each report replaces foreign ones and adds
// their figures to the history of the game (intgvrn.dat).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "model/objects/CGameGovernment.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapGovernment : public CObjectMap<CGameGovernment> {
public:
    static constexpr std::size_t kRecordSize = 196;
    // A history entry: the turn, then a government record.
    static constexpr std::size_t kIntelligenceSize = 4 + kRecordSize;

    // The player's own government from gvrnmnt.dat of the turn; the last
    // record of the file is the player's id.
    bool InitMapGovernment();
    // What is known of the foreign governments, from gvrnmnts.dat of the game.
    bool InitMapGovernments();
    // Sets every field of the record into the government of its id, made when missing.
    CGameGovernment* AddGovernment(const platform::ByteReader& record);
    // A report's government replaces what was known of it: the object stays the
    // same (events and other holders keep pointing at it) and takes only what
    // the record says. A record with population is added to the history; false
    // when that failed.
    bool ReplaceGovernment(const platform::ByteReader& record);
    static void EncodeGovernment(const CGameGovernment& government, platform::ByteWriter& record);
    // Rewrites gvrnmnts.dat with every government but the player's, once more
    // than the player's own is known.
    bool WriteGovernment() const;
    // Stores the record in the history under the current turn: over the entry
    // of the same turn and id, else at the end.
    bool AddAddIntelligenceAboutGovernment(const platform::ByteReader& record) const;
    // Stores the records, in their order, under the turn into the bytes of a
    // history, as many AddAddIntelligenceAboutGovernment calls would; false with
    // the message when the history is damaged.
    static bool PutIntelligence(platform::Bytes& history, std::uint32_t turn,
                                std::span<const platform::ByteReader> records);

    std::string GetEMail(const std::string& id) const;
    void SetEMail(const std::string& id, const std::string& address);
    void SetDiplomacyToAll(const std::string& status);
    void Clear() { RemoveAll(); }

private:
    bool ReadGovernments(const std::filesystem::path& path, const std::string& message, bool setsPlayer);
    static void DecodeGovernment(const platform::ByteReader& record, CGameGovernment& government);
};
