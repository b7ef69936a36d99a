#pragma once
// The Government objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameGovernment.h"

class CMapGovernment : public CObjectMap<CGameGovernment> {};
