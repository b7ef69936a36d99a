#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameTradeRoute : public CGameObject {
public:
    CGameTradeRoute() : CGameObject(KIND_TRADE_ROUTE) {}
};
