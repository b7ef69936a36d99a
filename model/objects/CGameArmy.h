#pragma once
// A group of units on a map cell: it moves within the turn's time, may follow a
// path route, carries a mission and a battle order, and shows a banner and a
// short label on the map. The units name their army by id; the army keeps no list.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameCity;

// What armies and fleets share.
// The map label of a group: "R" while it follows a route, else its time left.
std::string GroupLabel(std::uint16_t routeNumber, std::int16_t timeLeft);
// The name of a battle-order letter 'a'..'e'; null for any other letter.
const char* BattleOrderName(char letter);
// Sets a group's banner from the relation of its owner's government; when the
// model holds no such government, shows the message and changes nothing.
void SetGroupBanner(const std::string& ownerId, const char* message, std::int32_t& offset,
                    std::uint32_t& colour);

class CGameArmy : public CGameObject {
public:
    CGameArmy() : CGameObject(KIND_ARMY) {}

    std::string GetId() const override { return m_strId; }
    std::string GetOwnerId() const override { return OwnerOfId(m_strId); }
    std::string GetName() const override { return m_strName; }
    short GetX() const override { return m_nX; }
    short GetY() const override { return m_nY; }

    bool IsSpyGroup() const { return m_strId.size() > 3 && m_strId[3] == 'n'; }

    void SetLabel();
    // Banner offset and colour from the relation of the owner's government.
    void SetBunnerBitBuf();
    // The radius, in cells, of the army's view zone.
    std::int32_t GetMoveRadius() const;
    // The mission letter, or 0 when the army has none it may carry out.
    char GetMission() const;
    std::string GetMissionName() const;
    bool IsSecurity() const { return GetMission() == 'j'; }
    // 'a' Defence, 'b' Advance, 'c' Attack; 0 for anything else.
    char GetBattleOrder() const;
    std::string GetBattleOrderName() const;
    // Whether the army guards the city: an own spy group on Security, or an own
    // army (not spies) on Defence city.
    bool IsCityDefender(const CGameCity* city) const;
    // The mission part of that: a spy group on Security, another army on Defence city.
    bool HasDefenceMission() const;

    // The texts first and the numbers packed after them: a turn holds armies by the ten thousand.
    CText m_strId;
    CText m_strName;
    CText m_strMission = "s";
    CText m_strBattleOrder = "b";
    CText m_strSide;  // carried into battle files, never interpreted
    std::string m_strLabel;
    std::int16_t m_nSpeed = 0;  // the slowest unit's speed; -1 without units
    std::int16_t m_nX = -1;
    std::int16_t m_nY = -1;
    std::uint16_t m_nPrisoners = 0;  // a spy group formed from a spy: the spy's experience
    std::uint16_t m_nRouteNumber = 0;
    std::int16_t m_nTimeLeft = 20;
    std::int32_t m_nBannerOffset = 0;
    std::int32_t m_nPictureX = 0;  // column and row in the army picture strip
    std::int32_t m_nPictureY = 0;
    // Orders act only on ready groups; one formed this turn takes its unit's flag.
    std::int32_t m_bReady = 1;
    std::uint32_t m_nBannerColour = 0xFFFF00;
};
