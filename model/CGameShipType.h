#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameShipType : public CGameObject {
public:
    CGameShipType() : CGameObject(KIND_SHIP_TYPE) {}
};
