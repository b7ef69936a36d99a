#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameSurfaceType : public CGameObject {
public:
    CGameSurfaceType() : CGameObject(KIND_SURFACE_TYPE) {}
};
