#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameArmy : public CGameObject {
public:
    CGameArmy() : CGameObject(KIND_ARMY) {}
};
