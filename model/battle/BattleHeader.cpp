/*
 * Converts the head of a battle file between its fields and its 100-byte record. The values pass
 * through unchecked in both directions: CBattleFile tests the length and offsets after reading and
 * computes them before writing.
 */
#include "model/battle/BattleHeader.h"

#include "model/battle/BattleRecordSlot.h"

BattleHeader BattleHeader::Read(const platform::ByteReader& r) {
    BattleHeader h;
    h.m_nFileLength = r.u32(0);
    h.m_nResult = r.u32(4);
    h.m_strArmyIdA = r.text(8, 9);
    h.m_strArmyIdB = r.text(17, 9);
    h.m_nX = r.i16(26);
    h.m_nY = r.i16(28);
    // Bytes 30 and 31 are skipped, so the 32-bit counters start at 32, each side A value followed
    // by its side B value.
    h.m_nCombatPeopleA = r.i32(32);
    h.m_nCombatPeopleB = r.i32(36);
    h.m_nOtherPeopleA = r.i32(40);
    h.m_nOtherPeopleB = r.i32(44);
    h.m_nLossesA = r.i32(48);
    h.m_nLossesB = r.i32(52);
    h.m_nPrisonersA = r.i32(56);
    h.m_nPrisonersB = r.i32(60);
    h.m_nFirstEventOffset = r.u32(64);
    h.m_nEndOffset = r.u32(68);
    // Each order letter takes one byte, at 76 and 78; the bytes 72 to 75, 77 and 79 belong to no
    // field.
    h.m_cOrderA = static_cast<char>(r.u8(76));
    h.m_cOrderB = static_cast<char>(r.u8(78));
    h.m_nTurnTime = r.u16(80);
    h.m_nBonusA = r.u16(82);
    h.m_nBonusB = r.u16(84);
    return h;
}

void BattleHeader::Write(platform::Bytes& out, std::size_t offset) const {
    // Zeroes the whole record first, which covers those gaps and the tail from byte 86 to 99.
    platform::ByteWriter w = BattleRecordSlot(out, offset, kSize);
    w.u32(0, m_nFileLength);
    w.u32(4, m_nResult);
    w.text(8, 9, m_strArmyIdA);
    w.text(17, 9, m_strArmyIdB);
    w.i16(26, m_nX);
    w.i16(28, m_nY);
    w.i32(32, m_nCombatPeopleA);
    w.i32(36, m_nCombatPeopleB);
    w.i32(40, m_nOtherPeopleA);
    w.i32(44, m_nOtherPeopleB);
    w.i32(48, m_nLossesA);
    w.i32(52, m_nLossesB);
    w.i32(56, m_nPrisonersA);
    w.i32(60, m_nPrisonersB);
    w.u32(64, m_nFirstEventOffset);
    w.u32(68, m_nEndOffset);
    w.u8(76, static_cast<std::uint8_t>(m_cOrderA));
    w.u8(78, static_cast<std::uint8_t>(m_cOrderB));
    w.u16(80, m_nTurnTime);
    w.u16(82, m_nBonusA);
    w.u16(84, m_nBonusB);
}
