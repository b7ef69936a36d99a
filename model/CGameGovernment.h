#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameGovernment : public CGameObject {
public:
    CGameGovernment() : CGameObject(KIND_GOVERNMENT) {}
};
