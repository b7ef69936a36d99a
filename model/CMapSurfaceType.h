#pragma once
// The SurfaceType objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameSurfaceType.h"

class CMapSurfaceType : public CObjectMap<CGameSurfaceType> {};
