/*
 * Moves governments between fixed 196-byte records and objects that are refilled in place, so
 * pointers to them survive a new turn or report. The turn's own file also sets the player's id,
 * which WriteGovernment later uses to leave that government out of the foreign file. A report goes
 * through ReplaceGovernment, which updates the object first and then puts the raw record into the
 * history. The history is read whole, changed in memory by PutIntelligence and written back in one
 * atomic step.
 */
#include "model/collections/CMapGovernment.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"

namespace {

const char* const kOwnFile = "gvrnmnt.dat";
const char* const kForeignFile = "gvrnmnts.dat";
const char* const kHistoryFile = "intgvrn.dat";

const char* const kCantCreateHistory =
    "CMapGovernment::AddAddIntelligenceAboutGovernment() - Error. Can't create intgvrn.dat";
const char* const kDamagedHistory =
    "Error CMapGovernment::AddAddIntelligenceAboutGovernment() - wrong data in intgvrn.dat.";

constexpr std::size_t kIdWidth = 4;

}  // namespace

// The offsets must stay equal to those in EncodeGovernment, or a saved file would be read back
// shifted. Bytes 158 and 159 and those from 172 on are not decoded.
void CMapGovernment::DecodeGovernment(const platform::ByteReader& record, CGameGovernment& government) {
    government.m_strId = record.text(0, kIdWidth);
    government.m_strEMail = record.text(4, 65);
    government.m_strName = record.text(69, 26);
    government.m_strLeader = record.text(95, 26);
    government.m_strRuler = record.text(121, 2);
    government.m_strCapitalId = record.text(123, 9);
    government.m_nCitiesMoney = record.i32(132);
    government.m_nMoney = record.i32(136);
    government.m_nPopulation = record.i32(140);
    government.m_nPeopleInUnits = record.i32(144);
    government.m_strRelation = record.text(148, 2);
    government.m_nCities = record.i16(150);
    government.m_nScienceLevel = record.i16(152);
    government.m_nSpyTrainingCost = record.i16(154);
    government.m_nSpySupportCost = record.i16(156);
    government.m_nRecordValue = record.i32(160);
    government.m_nCaravans = record.i16(164);
    government.m_nShips = record.i16(166);
    government.m_nSpies = record.i16(168);
    government.m_nUnits = record.i16(170);
    // The diplomacy status has no field of its own in the record: it starts as the relation, and
    // SetDiplomacyToAll may change it later without the change being saved.
    government.m_strDiplomacyStatus = government.m_strRelation;
}

void CMapGovernment::EncodeGovernment(const CGameGovernment& government, platform::ByteWriter& record) {
    record.reserve(kRecordSize);
    record.text(0, kIdWidth, government.m_strId);
    record.text(4, 65, government.m_strEMail);
    record.text(69, 26, government.m_strName);
    record.text(95, 26, government.m_strLeader);
    record.text(121, 2, government.m_strRuler);
    record.text(123, 9, government.m_strCapitalId);
    record.i32(132, government.m_nCitiesMoney);
    record.i32(136, government.m_nMoney);
    record.i32(140, government.m_nPopulation);
    record.i32(144, government.m_nPeopleInUnits);
    record.text(148, 2, government.m_strRelation);
    record.i16(150, government.m_nCities);
    record.i16(152, government.m_nScienceLevel);
    record.i16(154, government.m_nSpyTrainingCost);
    record.i16(156, government.m_nSpySupportCost);
    record.i32(160, government.m_nRecordValue);
    record.i16(164, government.m_nCaravans);
    record.i16(166, government.m_nShips);
    record.i16(168, government.m_nSpies);
    record.i16(170, government.m_nUnits);
}

// A known government is decoded over its old values, so a member that the record does not carry
// keeps what it had.
CGameGovernment* CMapGovernment::AddGovernment(const platform::ByteReader& record) {
    std::string id = record.text(0, kIdWidth);
    CGameGovernment* government = Lookup(id);
    if (!government) Put(id, std::make_unique<CGameGovernment>(), &government);
    DecodeGovernment(record, *government);
    return government;
}

bool CMapGovernment::ReadGovernments(const std::filesystem::path& path, const std::string& message,
                                     bool setsPlayer) {
    return ReadRecords(path, kRecordSize, message, [&](const platform::ByteReader& record) {
        CGameGovernment* government = AddGovernment(record);
        // Each record overwrites the id, which is why the last one wins; the foreign file must not
        // come through here with setsPlayer on.
        if (setsPlayer) Reg().m_strIDPlayer = government->m_strId;
    });
}

bool CMapGovernment::InitMapGovernment() {
    return ReadGovernments(Reg().m_strTurnDir / kOwnFile, "Error CMapGovernment::InitMapGovernment().", true);
}

bool CMapGovernment::InitMapGovernments() {
    return ReadGovernments(Reg().m_strGameDir / kForeignFile,
                           "Error CMapGovernment::InitMapGovernment() - wrong data in gvrnmnts.dat.", false);
}

bool CMapGovernment::ReplaceGovernment(const platform::ByteReader& record) {
    std::string id = record.text(0, kIdWidth);
    CGameGovernment* government = Lookup(id);
    // Assigning a fresh government clears the members that decoding does not set, which
    // AddGovernment alone would leave from earlier.
    if (government) {
        *government = CGameGovernment();
        DecodeGovernment(record, *government);
    } else {
        government = AddGovernment(record);
    }
    // A population of zero or less counts as success without touching the history. When the
    // history fails, the government has already been replaced and stays so.
    return government->m_nPopulation <= 0 || AddAddIntelligenceAboutGovernment(record);
}

bool CMapGovernment::WriteGovernment() const {
    // With no government or just one held, the existing foreign file is left as it is instead of
    // being rewritten empty.
    if (GetCount() < 2) return true;
    const std::string player = GetIDPlayer();
    std::vector<const CGameGovernment*> foreign;
    // With three governments held, one of them the player's, two records are written, in
    // collection order.
    for (const CGameGovernment* government : *this) {
        if (government->m_strId != player) foreign.push_back(government);
    }
    return WriteRecords(
        FindRecordFile(Reg().m_strGameDir / kForeignFile), kRecordSize, foreign.size(),
        "CMapGovernment::WriteGovernment() - Error. Can't open gvrnmnts.dat",
        [&foreign](std::size_t i, platform::ByteWriter& record) { EncodeGovernment(*foreign[i], record); });
}

bool CMapGovernment::AddAddIntelligenceAboutGovernment(const platform::ByteReader& record) const {
    const std::filesystem::path path = FindRecordFile(Reg().m_strGameDir / kHistoryFile);
    platform::Bytes history;
    const platform::FileStatus status = platform::ReadWholeFile(path, history);
    // A failed read starts from an empty history, which then holds just the new entry. That is why
    // the write below must not replace an existing file in this case: all earlier turns would be
    // lost.
    if (status != platform::FileStatus::Ok) history.clear();
    // PutIntelligence has shown its own message by now, and the file on disk is still unchanged.
    if (!PutIntelligence(history, Reg().m_nTurnNumber, std::span<const platform::ByteReader>(&record, 1)))
        return false;
    // Only a history that does not exist yet is made; one that cannot be read is kept.
    bool existed = false;
    const bool written =
        status == platform::FileStatus::Ok
            ? platform::WriteFileAtomic(path, std::span<const std::uint8_t>(history))
            : platform::CreateFileAtomic(path, std::span<const std::uint8_t>(history), &existed);
    if (!written) platform::ShowMessage(kCantCreateHistory);
    return written;
}

bool CMapGovernment::PutIntelligence(platform::Bytes& history, std::uint32_t turn,
                                     std::span<const platform::ByteReader> records) {
    // The end of a whole entry is the end of the history; a part of an entry is damage.
    if (history.size() % kIntelligenceSize != 0) {
        platform::ShowMessage(kDamagedHistory);
        return false;
    }
    // The first entry of each id under this turn, the one a record goes over.
    std::unordered_map<std::string, std::size_t> entries;
    {
        // The reader is confined to this block because the reserve and inserts below may move the
        // buffer it looks at.
        const platform::ByteReader file(history);
        for (std::size_t offset = 0; offset < history.size(); offset += kIntelligenceSize) {
            // try_emplace keeps the offset already stored, so the first of several entries with
            // the same id is the one that gets overwritten.
            if (file.u32(offset) == turn) entries.try_emplace(file.text(offset + 4, kIdWidth), offset);
        }
    }
    history.reserve(history.size() + records.size() * kIntelligenceSize);
    for (const platform::ByteReader& record : records) {
        // The zero fill covers the tail when a record is shorter than 196 bytes; a longer one is
        // cut to that size.
        platform::Bytes entry(kIntelligenceSize, 0);
        platform::ByteWriter(entry).u32(0, turn);
        std::copy_n(record.data(), std::min(record.size(), kRecordSize), entry.begin() + 4);
        // The current size is the offset the entry gets if it is appended, for example 400 after
        // two entries. Remembering it makes a later record of the same id in this batch go over
        // the new entry instead of adding another.
        const auto [found, added] = entries.try_emplace(record.text(0, kIdWidth), history.size());
        if (added) {
            history.insert(history.end(), entry.begin(), entry.end());
        } else {
            // The first 8 bytes, turn and id, already match and are skipped; the other 192 are
            // replaced.
            std::copy(entry.begin() + 8, entry.end(),
                      history.begin() + static_cast<std::ptrdiff_t>(found->second) + 8);
        }
    }
    return true;
}

// An unknown id and a government without an address give the same empty answer.
std::string CMapGovernment::GetEMail(const std::string& id) const {
    const CGameGovernment* government = Lookup(id);
    return government ? government->m_strEMail : std::string();
}

// An unknown id is ignored; no government is made for it.
void CMapGovernment::SetEMail(const std::string& id, const std::string& address) {
    if (CGameGovernment* government = Lookup(id)) government->m_strEMail = address;
}

// The player's own government is changed too when it is held.
void CMapGovernment::SetDiplomacyToAll(const std::string& status) {
    for (CGameGovernment* government : *this) government->m_strDiplomacyStatus = status;
}
