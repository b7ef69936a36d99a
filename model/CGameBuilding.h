#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameBuilding : public CGameObject {
public:
    CGameBuilding() : CGameObject(KIND_BUILDING) {}
};
