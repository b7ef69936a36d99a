#pragma once
// How the object tree gives the order of a drop. The program's commands stand
// behind the default; tests put their own in front.

#include "ui/controls/CTreeObjectRules.h"

class CGameObject;

class ITreeDropOrders {
public:
    virtual ~ITreeDropOrders() = default;
    // False when no order was given (not enabled, cancelled, or not there yet);
    // armyOrder is the letter of the two army-order rows.
    virtual bool GiveOrder(CTreeObjectRules::DropAction action, CGameObject* dragged, CGameObject* target,
                           char armyOrder) = 0;
};

// The orders in force (never null) and the ones that replace them; null restores the default.
ITreeDropOrders& TreeDropOrders();
ITreeDropOrders* InstallTreeDropOrders(ITreeDropOrders* orders);
