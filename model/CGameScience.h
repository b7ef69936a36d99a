#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameScience : public CGameObject {
public:
    CGameScience() : CGameObject(KIND_SCIENCE) {}
};
