/*
 * Loads the player's ship designs from fixed-size records into the list and writes the list back
 * in the same order. Reader and writer address the same byte offsets, so a field moved in one has
 * to move in the other, or saved designs come back garbled.
 */
#include "model/collections/CListShipType.h"

#include <memory>
#include <vector>

#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

const char* const kFile = "shiptps.dat";

}  // namespace

bool CListShipType::InitListShipType() {
    return ReadRecords(Reg().m_strGameDir / kFile, kRecordSize, "Error CListShipType::InitListShipType().",
                       [this](const platform::ByteReader& record) {
                           auto design = std::make_unique<CGameShipType>();
                           design->m_strName = record.text(0, 26);
                           design->m_strHullCode = record.text(26, 6);
                           design->m_nWeaponCount = record.u16(32);
                           design->m_strWeaponCode = record.text(34, 6);
                           // Loading appends to what is there, so a second load into a filled list
                           // would hold the designs twice.
                           AddTail(std::move(design));
                       });
}

bool CListShipType::WriteListShipType() const {
    // The writer asks for records by index, so the list is first laid out as an array of pointers;
    // the list keeps the designs.
    std::vector<const CGameShipType*> designs(begin(), end());
    return WriteRecords(FindRecordFile(Reg().m_strGameDir / kFile), kRecordSize, designs.size(),
                        "CListShipType::WriteListShipType().",
                        [&designs](std::size_t i, platform::ByteWriter& record) {
                            const CGameShipType& design = *designs[i];
                            record.text(0, 26, design.m_strName);
                            record.text(26, 6, design.m_strHullCode);
                            record.u16(32, design.m_nWeaponCount);
                            record.text(34, 6, design.m_strWeaponCode);
                        });
}
