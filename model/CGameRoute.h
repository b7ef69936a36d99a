#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameRoute : public CGameObject {
public:
    CGameRoute() : CGameObject(KIND_ROUTE) {}
};
