#pragma once
// "Army Move" (code 2): an army moved cell by cell on the tactical map, one
// item with the whole path when the point mode ends; also the codec and the
// replay of army move lines, and the automatic moves along path routes.

#include <cstdint>
#include <string>

#include "orders/commands/CCommandGroupMove.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameCity;

class CCommandArmyMove : public CCommandGroupMove {
public:
    static constexpr std::uint32_t kCode = 2;

    explicit CCommandArmyMove(CGameArmy* army = nullptr);

    // The automatic move of the army along a path route from its cell: an item
    // of the remaining steps in the loaded list, not applied yet.
    static void AddRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps);

    CGameArmy* m_pArmy;

protected:
    Group Subject() override;
    Group Find(const std::string& id) override;
    int MoveCost(int x, int y) const override;
    void RefreshPicture(const Group& group) override;
    bool AfterForwardStep(const Group& group) override;
    bool ReplayOtherLetter(const Group& group, CGameOrder& order, char letter, bool& done) override;
    void AfterMapStep(const Group& group) override;

    static Group View(CGameArmy* army);
    // The caravans of the army unloaded straight into the city, without orders
    // of their own; the army goes when nothing is left of it. True when it went.
    static bool UnloadAllCaravans(CGameArmy* army, CGameCity* city, bool tellViews);
    // The army's caravans may unload into a city on its cell.
    static CGameCity* UnloadCity(CGameArmy* army);
};
