#pragma once
// A group of ships on a map cell; it moves like an army, may follow a path
// route and carries a battle order. The ships name their fleet by id.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameFleet : public CGameObject {
public:
    CGameFleet() : CGameObject(KIND_FLEET) {}

    std::string GetId() const override { return m_strId; }
    std::string GetOwnerId() const override { return OwnerOfId(m_strId); }
    std::string GetName() const override { return m_strName; }
    short GetX() const override { return m_nX; }
    short GetY() const override { return m_nY; }

    void SetLabel();
    // Banner offset and colour from the relation of the owner's government.
    void SetBunnerBitBuf();
    // The radius, in cells, of the fleet's view zone.
    std::int32_t GetMoveRadius() const;
    // 'a' Defence, 'b' Advance, 'c' Attack, 'd' Boarding, 'e' Run; 0 for anything else.
    char GetBattleOrder() const;
    std::string GetBattleOrderName() const;

    CText m_strId;
    CText m_strName;
    std::int16_t m_nSpeed = 0;  // the slowest ship's speed; -1 without ships
    std::int16_t m_nX = -1;
    std::int16_t m_nY = -1;
    CText m_strBattleOrder = "a";
    std::uint16_t m_nRouteNumber = 0;
    std::string m_strLabel;
    std::int16_t m_nTimeLeft = 20;
    std::int32_t m_nBannerOffset = 0;
    std::int32_t m_nPictureX = 0;  // column and row in the fleet picture strip
    std::int32_t m_nPictureY = 180;
    // Orders act only on ready groups; one formed this turn takes its ship's flag.
    std::int32_t m_bReady = 1;
    std::uint32_t m_nBannerColour = 0xFFFF00;
};
