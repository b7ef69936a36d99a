#pragma once
// The Army objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameArmy.h"

class CMapArmy : public CObjectMap<CGameArmy> {};
