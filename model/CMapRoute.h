#pragma once
// The game's path routes by route number (1..511), in file order.

#include <cstdint>

#include "model/CGameRoute.h"
#include "model/CObjectMap.h"

class CMapRoute : public CObjectMap<CGameRoute, std::uint16_t> {};
