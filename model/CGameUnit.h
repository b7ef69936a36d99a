#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameUnit : public CGameObject {
public:
    CGameUnit() : CGameObject(KIND_UNIT) {}
};
