/*
 * Loads the player's unit designs from fixed-size records into the list and saves them again in
 * list order. The two lambdas mirror each other field by field, and their offsets have to stay in
 * step for a saved file to load unchanged.
 */
#include "model/collections/CListUnitType.h"

#include <memory>
#include <vector>

#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"

namespace {

const char* const kFile = "unittps.dat";

}  // namespace

bool CListUnitType::InitListUnitType() {
    return ReadRecords(Reg().m_strGameDir / kFile, kRecordSize, "Error CListUnitType::InitListUnitType().",
                       [this](const platform::ByteReader& record) {
                           auto design = std::make_unique<CGameUnitType>();
                           design->m_strName = record.text(0, 26);
                           // The name fills bytes 0 to 25, so the people start at 26 and, being
                           // two bytes wide, push the three six-byte codes to 28, 34 and 40.
                           design->m_nPeople = record.u16(26);
                           design->m_strWeaponCode = record.text(28, 6);
                           design->m_strArmorCode = record.text(34, 6);
                           design->m_strEquipmentCode = record.text(40, 6);
                           AddTail(std::move(design));
                       });
}

bool CListUnitType::WriteListUnitType() const {
    // Pointers in an array give the writer its access by index; they stay valid because the list
    // is not changed during the write.
    std::vector<const CGameUnitType*> designs(begin(), end());
    return WriteRecords(FindRecordFile(Reg().m_strGameDir / kFile), kRecordSize, designs.size(),
                        "CListUnitType::WriteListUnitType().",
                        [&designs](std::size_t i, platform::ByteWriter& record) {
                            const CGameUnitType& design = *designs[i];
                            record.text(0, 26, design.m_strName);
                            record.u16(26, design.m_nPeople);
                            record.text(28, 6, design.m_strWeaponCode);
                            record.text(34, 6, design.m_strArmorCode);
                            record.text(40, 6, design.m_strEquipmentCode);
                        });
}
