#pragma once
// Everything an order can change in a turn, one line per object and field
// group, sorted: the groups, units, ships, cities with their stocks and
// offers, buildings, governments, buy requests, routes, sciences, unit
// designs, what stands on each cell, and the order's lines. Two models that
// give the same text show the player the same turn, whatever order the
// objects were made in.

#include <string>

class CGameModel;
class COrderSystem;

std::string DescribeWholeTurn(const CGameModel& model, const COrderSystem& system);
