#pragma once
// The Resource objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameResource.h"

class CMapResource : public CObjectMap<CGameResource> {};
