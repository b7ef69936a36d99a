#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameShip : public CGameObject {
public:
    CGameShip() : CGameObject(KIND_SHIP) {}
};
