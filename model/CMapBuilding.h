#pragma once
// The Building objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameBuilding.h"

class CMapBuilding : public CObjectMap<CGameBuilding> {};
