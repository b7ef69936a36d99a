/*
 * Converts a fighter between its fields and its 120-byte record. Read and Write list the same
 * offsets and widths, so a change to one needs the same change in the other.
 */
#include "model/battle/BattleFighterRecord.h"

#include "model/battle/BattleRecordSlot.h"

BattleFighterRecord BattleFighterRecord::Read(const platform::ByteReader& r) {
    BattleFighterRecord f;
    f.m_strId = r.text(0, 9);
    f.m_strOwnerId = r.text(9, 9);
    f.m_strBuildingId = r.text(18, 9);
    f.m_strSupportCityId = r.text(27, 9);
    f.m_strName = r.text(36, 26);
    // The nine numbers are signed 16-bit values, packed without gaps from byte 62 to byte 79.
    f.m_nPeople = r.i16(62);
    f.m_nAttack = r.i16(64);
    f.m_nDefence = r.i16(66);
    f.m_nRange = r.i16(68);
    f.m_nAmmo = r.i16(70);
    f.m_nSupport = r.i16(72);
    f.m_nProductivity = r.i16(74);
    f.m_nSpeed = r.i16(76);
    f.m_nExperience = r.i16(78);
    f.m_strWeapon = r.text(80, 6);
    f.m_strArmor = r.text(86, 6);
    // The last field ends at byte 97; bytes 98 to 119 are not read, so they do not survive a read
    // and a write.
    f.m_strEquipment = r.text(92, 6);
    return f;
}

void BattleFighterRecord::Write(platform::Bytes& out, std::size_t offset) const {
    // This comes before the fields because it grows the buffer and zeroes all 120 bytes.
    platform::ByteWriter w = BattleRecordSlot(out, offset, kSize);
    w.text(0, 9, m_strId);
    w.text(9, 9, m_strOwnerId);
    w.text(18, 9, m_strBuildingId);
    w.text(27, 9, m_strSupportCityId);
    w.text(36, 26, m_strName);
    w.i16(62, m_nPeople);
    w.i16(64, m_nAttack);
    w.i16(66, m_nDefence);
    w.i16(68, m_nRange);
    w.i16(70, m_nAmmo);
    w.i16(72, m_nSupport);
    w.i16(74, m_nProductivity);
    w.i16(76, m_nSpeed);
    w.i16(78, m_nExperience);
    w.text(80, 6, m_strWeapon);
    w.text(86, 6, m_strArmor);
    w.text(92, 6, m_strEquipment);
}
