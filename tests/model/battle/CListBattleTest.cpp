/*
 * Checks the model's list of battles against files written into a turn folder. Adding a battle by
 * number reads its file, makes a titled object, appends it to the list and hangs it on the map
 * cell given in the file, so list and cell share one pointer. The tests follow that path, then the
 * refusals, which must leave both untouched, and finally the removal, where battles have to leave
 * their cells before they are deleted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "TurnFolderFixture.h"
#include "model/battle/CListBattle.h"
#include "model/map/CListMapObject.h"

namespace {

const char* const kAddBattleError = "Error CListBattle::AddBattle()";

using BattleListTest = TurnFolderFixture;

TEST_F(BattleListTest, BattleIsReadFromItsTurnFolderTitledAndHungOnItsCell) {
    // The path is spelled out here, not taken from TurnFile, so that the folder and file name
    // derived from number 3 are checked as well.
    Battle("P", "Q", 7, 4, 9).WriteTo(dir / "G" / "Turn12" / "GB3.btl");

    CGameBattle* battle = model.m_ListBattle.AddBattle(3);

    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(battle->m_nKind, KIND_BATTLE);
    EXPECT_EQ(battle->m_nBattleNumber, 3u);
    EXPECT_EQ(battle->m_strFilePath, dir / "G" / "Turn12" / "GB3.btl");
    EXPECT_EQ(battle->GetName(), "Battle P vs Q (turn time 7)");
    EXPECT_EQ(battle->GetX(), 4);
    EXPECT_EQ(battle->GetY(), 9);
    EXPECT_EQ(battle->GetId(), "");
    EXPECT_EQ(battle->GetOwnerId(), "");
    ASSERT_EQ(model.m_ListBattle.GetCount(), 1u);
    EXPECT_EQ(model.m_ListBattle.GetAt(0), battle);
    const CListMapObject* cell = model.m_GameMap.GetListMoveObject(4, 9);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetBattle(), battle);
}

TEST_F(BattleListTest, BattlesKeepTheOrderTheyWereAddedInWithSideAFirst) {
    // The turn times 0 and 65535 are the ends of an unsigned 16-bit value; a signed reading would
    // print -1 in the title. The cells 0, 0 and 19, 19 are corners of the grid and must be
    // accepted, as 20 is the first x refused.
    Battle("North Army", "South Army", 65535, 0, 0).WriteTo(TurnFile("GB1.btl"));
    Battle("South Army", "North Army", 0, 19, 19).WriteTo(TurnFile("GB2.btl"));

    // Added as 2 and then 1, so a list sorted by number would fail.
    ASSERT_NE(model.m_ListBattle.AddBattle(2), nullptr);
    ASSERT_NE(model.m_ListBattle.AddBattle(1), nullptr);

    std::vector<std::string> titles;
    for (CGameBattle* battle : model.m_ListBattle) titles.push_back(battle->GetName());
    EXPECT_EQ(titles, (std::vector<std::string>{"Battle South Army vs North Army (turn time 0)",
                                                "Battle North Army vs South Army (turn time 65535)"}));
}

// Files that are no battle file of the grid: nothing is listed or hung anywhere.
TEST_F(BattleListTest, BadBattleFileIsRefusedWithItsMessage) {
    // Each case writes its own kind of bad file, or none, to the same path. All of them must give
    // the same single message.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> write;
    };
    const Case cases[] = {
        {"no file", [](const std::filesystem::path&) {}},
        {"shorter than the head",
         [](const std::filesystem::path& path) {
             std::vector<std::uint8_t> bytes = Battle("P", "Q", 7, 4, 9).Bytes();
             bytes.resize(255);
             WriteBytes(path, bytes);
         }},
        {"length in the header is not the file's",
         [](const std::filesystem::path& path) {
             BattleFileBuilder b = Battle("P", "Q", 7, 4, 9);
             b.header.length = 10000;
             b.WriteTo(path);
         }},
        {"a fighter record cut short",
         [](const std::filesystem::path& path) {
             std::vector<std::uint8_t> bytes = Battle("P", "Q", 7, 4, 9).Bytes();
             bytes.resize(bytes.size() - 1);
             WriteBytes(path, bytes);
         }},
        {"x past the grid",
         [](const std::filesystem::path& path) { Battle("P", "Q", 7, 20, 9).WriteTo(path); }},
        {"y before the grid",
         [](const std::filesystem::path& path) { Battle("P", "Q", 7, 4, -1).WriteTo(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first so that no case can be met by the file of the one before. Removing a file
        // that does not exist is not an error.
        std::filesystem::remove(TurnFile("GB5.btl"));
        c.write(TurnFile("GB5.btl"));
        messages.Clear();

        EXPECT_EQ(model.m_ListBattle.AddBattle(5), nullptr);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kAddBattleError});
        EXPECT_TRUE(model.m_ListBattle.IsEmpty());
        // A cell nobody stands on has no list at all, hence null and not an empty list.
        EXPECT_EQ(model.m_GameMap.GetListMoveObject(4, 9), nullptr);
    }
}

TEST_F(BattleListTest, BattlesLeaveTheirCellsBeforeTheyAreDeleted) {
    Battle("P", "Q", 1, 2, 3).WriteTo(TurnFile("GB1.btl"));
    Battle("R", "S", 2, 2, 3).WriteTo(TurnFile("GB2.btl"));
    // The army lives on the stack and the map holds just its address. It keeps the cell in use
    // once the battles are gone, which shows that only they were taken off.
    CGameObject army(KIND_ARMY);
    model.m_GameMap.AddMoveObject(2, 3, &army);
    ASSERT_NE(model.m_ListBattle.AddBattle(1), nullptr);
    ASSERT_NE(model.m_ListBattle.AddBattle(2), nullptr);
    ASSERT_EQ(model.m_GameMap.GetListMoveObject(2, 3)->GetCount(), 3u);

    model.m_ListBattle.RemoveBattlesFromMap();
    EXPECT_EQ(model.m_ListBattle.GetCount(), 2u) << "the list keeps its battles";
    ASSERT_NE(model.m_GameMap.GetListMoveObject(2, 3), nullptr);
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(2, 3)->GetBattle(), nullptr);
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(2, 3)->GetHead(), &army);

    // Clearing without taking them off first leaves no battle in a cell either.
    model.m_GameMap.DeleteMoveObject(2, 3, &army);
    // The cell is empty again at this point, so this battle is its only object. The list now holds
    // three, two of them already off the map, and Clear must cope with both kinds. A null cell
    // afterwards proves that no pointer to a deleted battle remains there.
    ASSERT_NE(model.m_ListBattle.AddBattle(1), nullptr);
    model.m_ListBattle.Clear();
    EXPECT_TRUE(model.m_ListBattle.IsEmpty());
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(2, 3), nullptr);
}

}  // namespace
