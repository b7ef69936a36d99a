#pragma once
// The BuildingType objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameBuildingType.h"

class CMapBuildingType : public CObjectMap<CGameBuildingType> {};
