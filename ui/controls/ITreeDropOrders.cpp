/*
 * Carries out a drop by building a short-lived command over the dragged object, asking whether it
 * is enabled and then running it. Callers reach this through TreeDropOrders, which follows a
 * pointer that InstallTreeDropOrders can redirect. The action must come from DecideDrop or agree
 * with it, because the dragged object is cast to the action's kind without a check.
 */
#include "ui/controls/ITreeDropOrders.h"

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/commands/CCommandArmyOrder.h"
#include "orders/commands/CCommandShipBreakFleet.h"
#include "orders/commands/CCommandShipJoinFleet.h"
#include "orders/commands/CCommandUnitBreakArmy.h"
#include "orders/commands/CCommandUnitJoinArmy.h"
#include "orders/commands/CCommandUnitUnloadCaravan.h"

namespace {

// The commands of the drop rows. Those whose command is not there yet say so
// and give nothing.
class CCommandDropOrders : public ITreeDropOrders {
public:
    bool GiveOrder(CTreeObjectRules::DropAction action, CGameObject* dragged, CGameObject* target,
                   char armyOrder) override {
        switch (action) {
            case CTreeObjectRules::kDropUnloadCaravan: {
                CCommandUnitUnloadCaravan command(static_cast<CGameUnit*>(dragged));
                if (!command.IsEnabled()) return false;
                command.StartCommand();
                return true;
            }
            case CTreeObjectRules::kDropBreakArmy: {
                CCommandUnitBreakArmy command(static_cast<CGameUnit*>(dragged));
                // The command starts only when enabled, and its own result decides whether an
                // order counts as given.
                return command.IsEnabled() && command.StartCommandFromTree();
            }
            case CTreeObjectRules::kDropArmyToCity:
            case CTreeObjectRules::kDropArmyToTop: {
                CCommandArmyOrder command(static_cast<CGameArmy*>(dragged));
                if (!command.IsEnabled()) return false;
                // The letter from ArmyOrderOf becomes a one-character string, such as "d", and is
                // set before AddOrder uses the command.
                command.SetOrder(std::string(1, armyOrder));
                command.AddOrder(0);
                return true;
            }
            case CTreeObjectRules::kDropBreakFleet: {
                CCommandShipBreakFleet command(static_cast<CGameShip*>(dragged));
                return command.IsEnabled() && command.StartCommandFromTree();
            }
            case CTreeObjectRules::kDropJoinFleet: {
                CCommandShipJoinFleet command(static_cast<CGameShip*>(dragged));
                // The target's kind is tested before the cast to a fleet below; a null target
                // gives no order.
                if (!command.IsEnabled() || target == nullptr || target->m_nKind != KIND_FLEET) return false;
                command.AddOrderTo(static_cast<CGameFleet*>(target));
                return true;
            }
            case CTreeObjectRules::kDropJoinArmy: {
                CCommandUnitJoinArmy command(static_cast<CGameUnit*>(dragged));
                if (!command.IsEnabled() || target == nullptr || target->m_nKind != KIND_ARMY) return false;
                command.AddOrderTo(static_cast<CGameArmy*>(target));
                return true;
            }
            case CTreeObjectRules::kDropNothing:
                return false;
        }
        // Reached only by a value outside the enum.
        return false;
    }
};

CCommandDropOrders g_DefaultOrders;
ITreeDropOrders* g_pOrders = &g_DefaultOrders;

}  // namespace

ITreeDropOrders& TreeDropOrders() {
    return *g_pOrders;
}

// Returns the previous orders so that the caller can put them back. Nothing is deleted here: the
// caller keeps ownership, and its object must live as long as it is installed.
ITreeDropOrders* InstallTreeDropOrders(ITreeDropOrders* orders) {
    ITreeDropOrders* previous = g_pOrders;
    g_pOrders = orders ? orders : &g_DefaultOrders;
    return previous;
}
