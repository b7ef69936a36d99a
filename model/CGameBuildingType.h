#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameBuildingType : public CGameObject {
public:
    CGameBuildingType() : CGameObject(KIND_BUILDING_TYPE) {}
};
