#pragma once
// The group-order world with what the orders on single units and ships act
// on: ships in shared fleets, units aboard, caravans for sale, stocks of
// hulls, weapons and food, and coasts of every shape.
//
//   abcf1 "Navy" (1, 6): abcs1 speed 2 (carries abcu9, abcn9), abcs3 speed 4
//   abcf3 "Squadron" (1, 6): abcs4 speed 6
//   abcf4 (1, 10): abcs5 with abcu10; land only on its south-west cell
//   abcf5 (1, 13), a port: its own cell is land, every neighbour sea; abcs6 with abcu11
//   abcf6 "Transport" (3, 6): abcs7 free cargo 100, abcs8 free cargo 50
//   abcf7 (2, 6), two cells from abcg9 "Shore" (4, 6) with abcu12 (10 people, weight 60)
//   abcg10 "Second" (6, 6) beside abcg1: abcu13 speed 3
//   caravans for sale in abcg6 (10, 6): abcc6 at 2.50; qqqc1 (neutral) 50 at 3.00 in qqqg1;
//   xyzc2 of the enemy in xyzg1; abcc8 money; abcc9 aboard abcs7
//   Rome: 50 stone, 2 hulls "v1" (capacity 30), 10 weapons "w1" (weight 3), 60 food, 20 money

#include <string>

#include "MoveWorld.h"

World UnitShipWorld();

class UnitShipTest : public MoveWorldTest {
protected:
    UnitShipTest() { Open(UnitShipWorld()); }

    // Describe with the units, ships, stocks, government counts and buy requests.
    std::string DescribeAll() const;
    // Saves the order, rolls the turn back and replays it: the whole
    // description stays, with "Order loaded." only.
    void ExpectReplayKeepsAll();
    std::vector<std::string> Lines() const;
};
