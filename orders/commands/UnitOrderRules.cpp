/*
 * Gives the unit and ship orders their common tests, the split of a member into a new group, and
 * the parsing of order fields. A split takes two calls: MoveUnitToNewArmy or MoveShipToNewFleet
 * first, then the matching refresh on the old group, whose speed and picture the move does not
 * update itself.
 */
#include "orders/commands/UnitOrderRules.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"

namespace orders {

char KindLetter(const std::string& id) {
    // The kind is the fourth character of an id; a shorter id, an empty one included, gives 0 and
    // so matches no kind.
    return id.size() > 3 ? id[3] : 0;
}

bool IsAboardShip(const CGameUnit& unit) {
    return KindLetter(unit.m_strCarrierId) == 's';
}

bool IsInLandArmy(const CGameUnit& unit) {
    return KindLetter(unit.m_strCarrierId) == 'g';
}

bool IsPlayersObject(const CGameUnit* unit) {
    return unit != nullptr && unit->GetOwnerId() == GetIDPlayer();
}

bool IsPlayersReadyUnit(const CGameUnit* unit) {
    return IsPlayersObject(unit) && unit->m_bReady != 0;
}

bool IsPlayersObject(const CGameShip* ship) {
    return ship != nullptr && ship->GetOwnerId() == GetIDPlayer();
}

CGameGovernment* PlayersGovernmentWithCapital() {
    CGameModel* model = TheModel();
    CGameGovernment* government = model != nullptr ? model->GetGovernment(GetIDPlayer()) : nullptr;
    return government != nullptr && government->HasCapital() ? government : nullptr;
}

CGameArmy* MoveUnitToNewArmy(CGameModel& model, CGameUnit& unit, CGameArmy& army, const std::string& newId) {
    const std::string oldId = unit.m_strCarrierId;
    ViewSink().DeleteObject(&unit);
    unit.m_strCarrierId = newId;
    CGameArmy* made = model.CreateArmy(&unit, army.m_nX, army.m_nY);
    if (made == nullptr) {
        // Failure undoes the move: the unit gets its old carrier id back and returns to the view,
        // so the caller can simply refuse the order.
        unit.m_strCarrierId = oldId;
        ViewSink().AddObject(&unit);
        return nullptr;
    }
    ViewSink().AddObject(made);
    ViewSink().AddObject(&unit);
    return made;
}

CGameFleet* MoveShipToNewFleet(CGameModel& model, CGameShip& ship, CGameFleet& fleet, const std::string& newId) {
    const std::string oldId = ship.m_strFleetId;
    ViewSink().DeleteObject(&ship);
    ship.m_strFleetId = newId;
    CGameFleet* made = model.CreateFleet(&ship, fleet.m_nX, fleet.m_nY);
    if (made == nullptr) {
        ship.m_strFleetId = oldId;
        ViewSink().AddObject(&ship);
        return nullptr;
    }
    ViewSink().AddObject(made);
    ViewSink().AddObject(&ship);
    return made;
}

void RefreshArmyAfterLoss(CGameModel& model, CGameArmy* army) {
    if (army == nullptr) return;
    army->m_nSpeed = model.GetArmySpeed(army);
    // The army may be deleted here, so callers must not use the pointer afterwards.
    if (army->m_nSpeed == -1) {
        ViewSink().DeleteObject(army);
        model.DeleteArmy(army);
    } else {
        model.SetArmyPicture(army);
    }
}

void RefreshFleetAfterLoss(CGameModel& model, CGameFleet* fleet) {
    if (fleet == nullptr) return;
    fleet->m_nSpeed = model.GetFleetSpeed(fleet);
    // As with armies, a speed of -1 means no members remain, and the pointer is dead after this.
    if (fleet->m_nSpeed == -1) {
        ViewSink().DeleteObject(fleet);
        model.DeleteFleet(fleet);
    } else {
        model.SetFleetPicture(fleet);
    }
}

std::int16_t StampOf(std::int32_t timeLeft) {
    // Clamping before the narrowing keeps the stamp within 0 to 20: 25 left gives 0 used, 7 gives
    // 13, -3 gives 20.
    return TimeUsed(static_cast<std::int16_t>(std::clamp<std::int32_t>(timeLeft, 0, kTurnTime)));
}

bool IsNewIdField(std::string_view field) {
    return !field.empty() && IsValidId(field);
}

bool ParseCount(std::string_view field, std::uint16_t& count) {
    const std::int32_t value = ParseNumber(field);
    // Zero and anything above 65535 fail, so the cast below loses nothing; count is left untouched
    // on failure.
    if (value < 1 || value > 65535) return false;
    count = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace orders
