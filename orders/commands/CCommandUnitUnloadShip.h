#pragma once
// "Unload Ship" (code 31): a unit aboard a ship of the player goes ashore on
// a land cell next to its fleet, picked on the tactical map, and forms a new
// army of its own there with the fleet's time left.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameFleet;
class CGameShip;
class CGameUnit;

class CCommandUnitUnloadShip : public CCommand {
public:
    static constexpr std::uint32_t kCode = 31;

    explicit CCommandUnitUnloadShip(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    // Puts the tactical view into its unload mode; nothing is recorded yet.
    void StartCommand() override;
    void SetMapPoint(std::int32_t x, std::int32_t y, bool stepBack) override;
    // Accepts a land cell next to the fleet and ends the point mode with it.
    bool OnMapPoint() override;
    // 0: the pick was abandoned; otherwise records the picked cell.
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    CGameUnit* m_pUnit;
    std::string m_strArmyId;

private:
    // The ship and fleet that carry the unit; false when either is missing.
    static bool FindCarrier(const CGameUnit* unit, CGameShip*& ship, CGameFleet*& fleet);
    // A cell next to the fleet (never its own) where the unit may land.
    static bool IsLandingCell(const CGameFleet& fleet, int x, int y);
};
