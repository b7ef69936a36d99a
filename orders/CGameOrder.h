#pragma once
// One order of the player: what a command recorded, and what one line of the
// order file holds. Owned by the order system once it is in one of its lists.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameOrder : public CGameObject {
public:
    CGameOrder() : CGameObject(KIND_ORDER) {}
    explicit CGameOrder(std::uint32_t code) : CGameObject(KIND_ORDER), m_nCode(code) {}

    std::uint32_t m_nCode = 0;
    std::int16_t m_nTime = -1;  // -1: the order has no time stamp
    std::uint16_t m_nRoute = 0;
    std::int32_t m_nValue1 = 0;
    std::int32_t m_nValue2 = 0;
    std::int32_t m_nStep = 0;  // the replay step handed to Apply (0..21)
    std::string m_strParam0;   // the id of the object acted on
    std::string m_strParam1;
    std::string m_strParam2;
    std::string m_strParam3;
    std::string m_strParam4;
    std::string m_strParam5;
    std::string m_strParam6;
};
