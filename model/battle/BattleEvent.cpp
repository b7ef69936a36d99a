/*
 * Converts one battle action between its fields and its 24-byte record; Read and Write must keep
 * the same offsets and widths.
 */
#include "model/battle/BattleEvent.h"

#include "model/battle/BattleRecordSlot.h"

BattleEvent BattleEvent::Read(const platform::ByteReader& r) {
    BattleEvent e;
    e.m_cType = static_cast<char>(r.u8(0));
    // Byte 1 belongs to no field: it is not read, and Write leaves it zero.
    e.m_strActorId = r.text(2, 9);
    e.m_strTargetId = r.text(11, 9);
    e.m_nValueA = r.u16(20);
    e.m_nValueB = r.u16(22);
    return e;
}

void BattleEvent::Write(platform::Bytes& out, std::size_t offset) const {
    platform::ByteWriter w = BattleRecordSlot(out, offset, kSize);
    w.u8(0, static_cast<std::uint8_t>(m_cType));
    w.text(2, 9, m_strActorId);
    w.text(11, 9, m_strTargetId);
    w.u16(20, m_nValueA);
    w.u16(22, m_nValueB);
}
