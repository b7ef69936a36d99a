#pragma once
// The City objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameCity.h"

class CMapCity : public CObjectMap<CGameCity> {};
