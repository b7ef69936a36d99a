#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameCargoRoute : public CGameObject {
public:
    CGameCargoRoute() : CGameObject(KIND_CARGO_ROUTE) {}
};
