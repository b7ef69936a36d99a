#pragma once
// The Ship objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameShip.h"

class CMapShip : public CObjectMap<CGameShip> {};
