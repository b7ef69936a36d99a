#pragma once
// The move world with what the orders on groups and routes act on: a second
// city of the player, a foreign city, buildings outside the cities, an army
// holding prisoners, city guards, a cargo route and trade routes.
//
//   abc2 "Ostia" at (12, 8), 120 people    xyz1 "Far City" at (14, 14), foreign
//   abcg7 "Captors", 7 prisoners, in Ostia  abcg8 "Guards" on Defence city in Rome
//   abcn1 "Eyes", spies on Security in Rome abc51 "Mill" at (6, 8) beside abcg2
//   abc52 "Tower", abc53 "Well" at (9, 4) beside abcg3
//   abc54 "Ferry House" at (6, 10) on route 1 beside abcg5
//   abc55 "Gate", no city building, on Rome's cell (10, 4)
//   cargo route abc7 Rome -> Ostia; trade routes abc5 Rome -> Far City (state 1),
//   xyz4 Far City -> Ostia (state 3)

#include "WorldBuilder.h"

World GroupOrderWorld();
