#pragma once
// One event of the turn's report (a record of events_t.dat), with the names
// and the game object it was bound to when it was read.

#include <cstdint>
#include <string>

class CGameObject;

struct TurnEvent {
    std::uint32_t m_nCode = 0;
    std::string m_strId1;  // the main object of the event
    std::string m_strId2;
    std::string m_strId3;
    std::uint16_t m_nNumber1 = 0;  // a battle event's battle number
    std::uint16_t m_nNumber2 = 0;
    std::string m_strName1;
    std::string m_strName2;
    CGameObject* m_pObject = nullptr;  // not owned; null when the event binds none
    // The event's cell; -1 (0xFFFF in the file) when it has no place.
    std::int16_t m_nX = -1;
    std::int16_t m_nY = -1;
};
