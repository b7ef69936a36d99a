#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameUnitType : public CGameObject {
public:
    CGameUnitType() : CGameObject(KIND_UNIT_TYPE) {}
};
