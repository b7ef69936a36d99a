#pragma once
// The Unit objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameUnit.h"

class CMapUnit : public CObjectMap<CGameUnit> {};
