#pragma once
// The Science objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameScience.h"

class CMapScience : public CObjectMap<CGameScience> {};
