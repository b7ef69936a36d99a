#pragma once
// The group-order world with what the orders on units and ships act on:
// items and building material in Rome's stock, a legion of two units in Rome,
// a spy in an army, a fleet of warships with marines aboard, and a building
// type that a known science opens outside the cities.
//
//   abcg9 "Legion" in Rome (10, 4): abcu9 10 people, Sword, 20 experience;
//         abcu10 10 people, speed 2
//   abcg1 at (6, 6) also holds the spy abcn4
//   abcf3 "Warships" at (2, 4): abcs3 and abcs4 armed, crew 60; abcs5 unarmed;
//         abcu11 "Marines", 5 people, aboard abcs3
//   Rome's stock: w1 Sword 6, w2 Spear 6, a1 Mail 10, i1 Timber 50;
//   Rome has 500 money, the nation 4000 people of whom 200 serve in units;
//   type t2 "Tower House" (money 30, 10 Timber), opened by a known science

#include "WorldBuilder.h"

World UnitOrderWorld();
