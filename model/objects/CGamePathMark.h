#pragma once
// A marker hung into the cells along a planned path; it has no fields of its own.

#include "model/objects/CGameObject.h"

class CGamePathMark : public CGameObject {
public:
    CGamePathMark() : CGameObject(KIND_PATH_MARK) {}
};
