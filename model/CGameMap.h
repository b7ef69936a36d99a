#pragma once
// Placeholder until the map grid arrives.

class CGameMap {};
