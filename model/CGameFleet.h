#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameFleet : public CGameObject {
public:
    CGameFleet() : CGameObject(KIND_FLEET) {}
};
