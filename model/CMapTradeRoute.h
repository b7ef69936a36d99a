#pragma once
// The TradeRoute objects by id, in file order. Readers and writers arrive with the turn base.

#include "model/CObjectMap.h"
#include "model/CGameTradeRoute.h"

class CMapTradeRoute : public CObjectMap<CGameTradeRoute> {};
