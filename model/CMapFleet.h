#pragma once
// The Fleet objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameFleet.h"

class CMapFleet : public CObjectMap<CGameFleet> {};
