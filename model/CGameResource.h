#pragma once
// Placeholder until the object's fields arrive.

#include "model/CGameObject.h"

class CGameResource : public CGameObject {
public:
    CGameResource() : CGameObject(KIND_RESOURCE) {}
};
