#pragma once
// A small world for the city, building, research, trade and government
// commands, opened as the program opens a turn, with the order system, scripted
// questions, messages and recorded view calls. 16 x 16 cells of grass (ground
// 12), a coast column x = 15 (ground 6, sea 4), sea in x = 0..1.
//
// The player "abc" (nation "Home", leader "Boss", treasury 900, spy training 100):
//   abc1 "Rome" (8, 4) capital, 1000 people, 5000 money, tax 33, ration 2,
//        zone science 10; stock: wa9 iron 40, food 500; offers iron 10 at 2.50
//        abc101 Farm "pa1" 10 people   abc102 Lab "sn1" 5 people (natural)
//        abc103 University "sa1" 4 people, studies "ss000"
//        abc104 Palace "ja1"           abc105 Wall "fa1" (finished)
//        abc106 Smithy "wa1" 6 people, makes nothing yet
//        abc107 Tower "sn1" unfinished, build cost 7, 2 people
//   abc2 "Ostia" (5, 8) 80 people, 300 money
// "xyz" (nation "Far", peace, far@example.org): xyz1 "Carthage" (12, 10),
//        offers wa9 iron 30 at 4.00 and food 100 at 1.00
// "qqq" (nation "Foe", war): qqq1 "Sparta" (12, 2), offers iron 5 at 9.00
// ***1 a ruin at (3, 12).
// Sciences: sn001 "Optics" and sn002 "Physics" to research (natural), ss001
// "Law" to research (social), se001 "Trade" known (economic); si001 known
// opens wa001 "Sword" (money cost 50, needs 5 wa9), si002 known opens wa002 "Axe";
// si003 known opens building type ba1 "Bridge", si004 opens ra1 "Road",
// si005 opens ha1 "Hut", si006 opens xa1 "Odd".

#include <string>
#include <vector>

#include "MoveWorld.h"

World CityWorld();

// The move world's fixture on the city world.
class CityWorldTest : public MoveWorldTest {
protected:
    // Opens the world and recalculates the player's cities, government and research.
    CGameModel& Open(const World& world = CityWorld());
    // Writes the order, rolls the turn back and replays the file, as the main
    // frame's rebuild of the turn does. True when the file was written and read.
    bool SaveAndReplay();
    // The order file's lines after its header.
    std::vector<std::string> OrderLines();
};
