#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameCity : public CGameObject {
public:
    CGameCity() : CGameObject(KIND_CITY) {}
};
