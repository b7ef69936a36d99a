/*
 * Converts one army of a battle file between its fields and its 78-byte record, with matching
 * offsets in Read and Write.
 */
#include "model/battle/BattleSide.h"

#include "model/battle/BattleRecordSlot.h"

BattleSide BattleSide::Read(const platform::ByteReader& r) {
    BattleSide s;
    s.m_strId = r.text(0, 9);
    s.m_strName = r.text(9, 27);
    s.m_nSpeed = r.i16(36);
    s.m_nX = r.i16(38);
    s.m_nY = r.i16(40);
    // The order is a text field two bytes wide, unlike the single characters in the header.
    s.m_strBattleOrder = r.text(42, 2);
    s.m_nPrisoners = r.u16(44);
    s.m_strSideText = r.text(46, 9);
    return s;
}

void BattleSide::Write(platform::Bytes& out, std::size_t offset) const {
    // Bytes 55 to 77 have no field and stay zero from this call.
    platform::ByteWriter w = BattleRecordSlot(out, offset, kSize);
    w.text(0, 9, m_strId);
    w.text(9, 27, m_strName);
    w.i16(36, m_nSpeed);
    w.i16(38, m_nX);
    w.i16(40, m_nY);
    w.text(42, 2, m_strBattleOrder);
    w.u16(44, m_nPrisoners);
    w.text(46, 9, m_strSideText);
}
