#pragma once
// A small world for the moves and the turn roll-back, opened by the model as
// the program opens a turn, with the order system, a host that replays through
// it, scripted questions and recorded view calls. 16 x 16 cells: sea (ground
// impassable, sea cost 4) in the columns 0..3, grass (ground 12) elsewhere,
// hills (ground 10) in row 12; the player's city "abc1" at (10, 4).
//
//   abcg1  speed 5 at (6, 6)        abcg2  speed 0 at (6, 8)
//   abcg3  speed 3 at (9, 4)        abcg4  a lone caravan at (12, 4), route 2 home "WW"
//   abcg5  speed 4 on route 1 at (6, 10) "EEE"; xyzg1 foreign, with route 1
//   abcg6  two caravans at (10, 6)  abcf1  speed 2 at (1, 6)
//   abcf2  speed 1 on route 3 at (0, 2) "EEE"; xyzf1 foreign, with route 3

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "OrderHost.h"
#include "RecordingViewSink.h"
#include "ScriptedMessages.h"
#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/COrderSystem.h"

class CCommandGroupMove;

World MoveWorld();
// What the player's orders made of the turn, as MoveWorldTest::Describe gives it.
std::string DescribeTurn(const CGameModel& model, const COrderSystem& system);

class MoveWorldTest : public ::testing::Test {
protected:
    MoveWorldTest();

    // Writes the world, reads its game and turn and points the registry at them.
    CGameModel& Open(const World& world = MoveWorld());
    // The neighbour of a cell along a direction letter.
    static std::pair<int, int> Next(int x, int y, char letter);
    // One click of the point mode: forward onto the cell, or back on the group's own cell.
    static bool Click(CCommandGroupMove& command, int x, int y, bool back = false);
    // A click forward along the letter from the cell the command's group stands on.
    static bool Step(CCommandGroupMove& command, int x, int y, char letter);
    // How many marks A (or B) the cell's moving-object list holds.
    int Marks(int x, int y, bool second = false) const;
    // What the player's orders made of the turn, one line per thing: his
    // groups (place, time, route, label, picture, name, mission, battle order,
    // prisoners, whether on the map), the units, the cities, the buildings,
    // the cargo and trade routes, the path marks and the order (sorted, as a
    // replay records items in the order they complete). Foreign groups lose
    // their route numbers to the route moves of a turn read, which a replay of
    // an order file does not repeat.
    std::string Describe() const;
    // Saves the order, rolls the turn back and replays the saved file: the
    // turn must be described as before, with "Order loaded." only.
    void ExpectReplayKeepsTheTurn();
    std::filesystem::path OrderPath() { return reg->m_strGameDir / "Order" / "Order.txt"; }

    CScopedRegistry reg;
    OrderHost host{*reg};
    COrderSystem system;
    ScriptedMessages messages;
    ScriptedPrompt prompt;
    RecordingViewSink views;
    TempDir tmp;
    std::unique_ptr<CGameModel> model;
};
