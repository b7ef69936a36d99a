#pragma once
// The CargoRoute objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameCargoRoute.h"

class CMapCargoRoute : public CObjectMap<CGameCargoRoute> {};
