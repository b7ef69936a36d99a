// The demo world opens as the program opens it: the settings name the game and
// turn, the game and turn 1 read without a message, the reports of turns 2 and
// 3 import in order, and the pictures have the cells the views cut from them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DemoPictures.h"
#include "DemoWorld.h"
#include "DemoWorldSuite.h"
#include "FakeHost.h"
#include "FrameWorld.h"
#include "MakeDemoWorld.h"
#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/battle/CGameBattle.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "model/report/CReportSystem.h"
#include "orders/forms/CDlgBuyResourcesLogic.h"
#include "platform/IniProfile.h"
#include "ui/battle/CBattleReplay.h"
#include "ui/frame/CMainFrame.h"
#include "ui/views/CViewGlobal.h"

namespace fs = std::filesystem;

namespace {

class DemoWorldTest : public DemoWorldSuite {
protected:
    // The folders as the main frame builds them from teloni.ini.
    void OpenSettings() {
        registry->m_pGameModel = &model;
        UseDemoFolders(*registry, folder->path());
    }

    void OpenGame() {
        OpenSettings();
        ASSERT_TRUE(model.InitGameBase());
        ASSERT_TRUE(model.InitTurnBase());
    }

    static QImage Sheet(const std::string& name) {
        return QImage(
            QString::fromStdString((folder->path() / "DEMO" / "Bitmaps" / (name + ".bmp")).string()));
    }

    CScopedRegistry registry;
    CGameModel model;
    FakeHost host{*registry};
    ScriptedMessages messages;
};

// The codes of the types that the turn's buildings, units, ships and deposits
// use and that the turn does not describe: a type known only by its name from
// the game's list has no costs.
std::set<std::string> TypesWithoutFigures(const CGameModel& model) {
    std::set<std::string> missing;
    const auto building = [&](const std::string& code) {
        const CGameBuildingType* type = model.GetBuildingType(code);
        if (!type || type->m_nMoneyCost == 0) missing.insert(code);
    };
    const auto resource = [&](const std::string& code) {
        const CGameResource* type = code.empty() ? nullptr : model.GetResource(code);
        if (!code.empty() && (!type || type->m_nMoneyCost == 0)) missing.insert(code);
    };
    for (const CGameBuilding* b : model.m_MapBuilding) {
        building(b->m_strType);
        // A science building works on a science, no resource.
        if (b->m_strType[0] != 's') resource(b->m_strProductionItem);
    }
    for (const CGameUnit* u : model.m_MapUnit)
        for (const CText* code : {&u->m_strWeaponCode, &u->m_strArmorCode, &u->m_strEquipmentCode})
            resource(*code);
    for (const CGameShip* s : model.m_MapShip)
        for (const CText* code : {&s->m_strHullCode, &s->m_strWeaponCode}) resource(*code);
    for (int x = 0; x < int(kDemoMapWidth); ++x)
        for (int y = 0; y < int(kDemoMapHeight); ++y) {
            const CGameMapPoint* point = model.GetMapPoint(x, y);
            if (point && point->m_pMineral) resource(point->m_pMineral->GetCode());
        }
    return missing;
}

TEST_F(DemoWorldTest, SettingsOpenTheDemoGameAtTurnOne) {
    OpenSettings();
    EXPECT_EQ(registry->m_strGameName, "DEMO");
    EXPECT_EQ(registry->m_nTurnNumber, 1u);
    EXPECT_EQ(registry->m_strIDPlayer, "tel");
    const fs::path ini = folder->path() / "teloni.ini";
    EXPECT_EQ(platform::GetProfileInt(ini, "DEMO", "StartTurn", 0), 1);
    EXPECT_EQ(platform::GetProfileInt(ini, "DEMO", "LastTurn", 0), 1);
    EXPECT_EQ(platform::GetProfileInt(ini, "Settings", "StartupEvents", 1), 0);
}

TEST_F(DemoWorldTest, GameRulesFindsAPageInTheProgramFolder) {
    std::ifstream page(folder->path() / "help.htm", std::ios::binary);
    ASSERT_TRUE(page) << "Game > Game Rules opens help.htm of the program folder";
    const std::string text((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<title>Teloni Varnu Pbem - the demo game</title>"), std::string::npos);
    EXPECT_NE(text.find("Game &gt; Load Report"), std::string::npos);
}

TEST_F(DemoWorldTest, TurnOneReadsWithoutAMessage) {
    OpenGame();

    EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
    EXPECT_EQ(registry->m_nMapWidth, 64);
    EXPECT_EQ(registry->m_nMapHeight, 128);
    ASSERT_NE(model.GetGovernment("tel"), nullptr);
    EXPECT_EQ(model.m_MapGovernment.GetCount(), 4u);
    EXPECT_GE(model.m_MapCity.GetCount(), 6u);
    EXPECT_GE(model.m_MapArmy.GetCount(), 8u);
    EXPECT_GE(model.m_MapFleet.GetCount(), 3u);
    EXPECT_FALSE(model.m_MapCargoRoute.IsEmpty());
    EXPECT_FALSE(model.m_MapTradeRoute.IsEmpty());
    EXPECT_EQ(model.m_MapRoute.GetCount(), 4u);  // with the grain road back
    EXPECT_EQ(model.m_ListBattle.GetCount(), 1u);
    EXPECT_GE(model.m_ListEvent.GetCount(), 5u);

    // Each kind of group has its sprite row: armed, caravans, civil, builders, spies.
    const std::pair<const char*, std::int32_t> rows[] = {
        {"telg1", 0}, {"telg5", 36}, {"telg3", 108}, {"telg4", 144}, {"teln6", 252}};
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE(id);
        ASSERT_NE(model.GetArmy(id), nullptr);
        EXPECT_EQ(model.GetArmy(id)->m_nPictureY, row);
    }

    // Every relation is on the map: own, allied, neutral and enemy groups.
    std::set<std::uint32_t> colours;
    for (CGameArmy* army : model.m_MapArmy) colours.insert(army->m_nBannerColour);
    for (CGameFleet* fleet : model.m_MapFleet) colours.insert(fleet->m_nBannerColour);
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0xFFFF00, 0x00FFFF, 0x00FF00}));

    // Land, sea, rivers, deposits, seen and remembered cells, and cells never seen.
    int land = 0, sea = 0, rivers = 0, minerals = 0, seen = 0, unseen = 0, unknown = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 128; ++y) {
            const CGameMapPoint* point = model.GetMapPoint(x, y);
            if (!point) {
                ++unknown;
                continue;
            }
            (point->m_nTerrainType == 3 ? sea : land)++;
            rivers += point->m_bRiver;
            minerals += point->m_pMineral != nullptr;
            (point->m_bVisible ? seen : unseen)++;
        }
    EXPECT_GT(land, 500);
    EXPECT_GT(sea, 500);
    EXPECT_GT(rivers, 20);
    EXPECT_GT(minerals, 20);
    EXPECT_GT(seen, 300);
    EXPECT_GT(unseen, 300);
    EXPECT_GT(unknown, 300);
}

TEST_F(DemoWorldTest, ReportsOfTurnsTwoAndThreeImportInOrder) {
    OpenGame();
    for (std::uint32_t turn = 2; turn <= kDemoLastTurn; ++turn) {
        SCOPED_TRACE(turn);
        CReportSystem importer;
        ASSERT_TRUE(importer.OpenReport(DemoReportPath(folder->path(), turn)));
        ASSERT_TRUE(importer.CreateTurnBase());
        EXPECT_EQ(registry->m_nTurnNumber, turn);
        model.ClearTurnBase();
        ASSERT_TRUE(model.InitTurnBase());
        EXPECT_TRUE(model.WriteGameBase());
        EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
        EXPECT_NE(model.GetCity("tel4"), nullptr);
        EXPECT_EQ(TypesWithoutFigures(model), std::set<std::string>{});
        // The codes the program names itself: food and money of the trade and caravan dialogs.
        for (const char* code : {kResourcePeople, kResourceMoney}) EXPECT_NE(model.GetResource(code), nullptr) << code;
        ASSERT_EQ(model.m_ListBattle.GetCount(), 1u);
        // The simulator fought it: eight fighters a side and every kind of event.
        CBattleReplay replay;
        ASSERT_TRUE(replay.OpenBattleFile((*model.m_ListBattle.begin())->m_strFilePath));
        ASSERT_TRUE(replay.ReInitDialog());
        int sideA = 0;
        for (const auto& fighter : replay.Fighters()) sideA += fighter->m_nSide;
        EXPECT_GE(sideA, 8);
        EXPECT_GE(int(replay.Fighters().size()) - sideA, 8);
        std::set<char> types;
        while (replay.ReadNextEvent() == CBattleReplay::ReadResult::Applied) types.insert(replay.CurrentEvent().m_cType);
        EXPECT_EQ(types.size(), 7u);
        EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
    }
    // War in turn 3: the Horde's groups carry the enemy's colour.
    ASSERT_NE(model.GetArmy("khag1"), nullptr);
    EXPECT_EQ(model.GetArmy("khag1")->m_nBannerColour, 0x0000FFu);
}

TEST_F(DemoWorldTest, EveryListedPictureLoads) {
    const rec::Bytes list = ReadBytes(folder->path() / "DEMO" / "bitmaps.dat");
    ASSERT_EQ(list.size() % rec::Bitmap::kRecordSize, 0u);
    ASSERT_GT(list.size(), 9 * rec::Bitmap::kRecordSize);
    for (std::size_t at = 0; at < list.size(); at += rec::Bitmap::kRecordSize) {
        const std::string file(reinterpret_cast<const char*>(list.data() + at + 6));
        SCOPED_TRACE(file);
        const QImage image = Sheet(file);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 48);
    }
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "sys" + std::to_string(i);
        SCOPED_TRACE(name);
        const QImage sheet = Sheet(name);
        ASSERT_FALSE(sheet.isNull());
        // The field badges of sys2 are drawn opaque; every other sheet is keyed.
        if (i != 2) {
            EXPECT_EQ(sheet.pixel(0, 0), DemoPictures::kKey);
        }
        EXPECT_TRUE(fs::exists(folder->path() / "Template" / "Bitmaps" / (name + ".bmp")));
    }
}

// The centre of each 48 x 24 terrain tile of sys8, where the surface's second
// code letter puts it: every surface its own colour, the sea blue.
TEST_F(DemoWorldTest, TerrainTilesHaveColoursOfTheirOwn) {
    const QImage sys8 = Sheet("sys8");
    ASSERT_FALSE(sys8.isNull());
    const struct {
        char letter;
        int x, y;
    } tiles[] = {{'2', 0, 0},   {'1', 48, 0},  {'a', 96, 0}, {'4', 144, 0}, {'3', 192, 0}, {'5', 240, 0},
                 {'6', 288, 0}, {'7', 336, 0}, {'8', 0, 24}, {'9', 48, 24}, {'0', 96, 24}, {'u', 0, 96}};
    std::set<QRgb> colours;
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.letter);
        // The tile's colour is the most common one of its middle row.
        std::map<QRgb, int> counts;
        for (int c = 4; c < 44; ++c) ++counts[sys8.pixel(t.x + c, t.y + 12)];
        const QRgb colour = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
        EXPECT_NE(colour, DemoPictures::kKey);
        colours.insert(colour);
        if (t.letter == '0') {
            EXPECT_GT(qBlue(colour), 2 * qRed(colour));
        }
        if (t.letter == 'u') {
            EXPECT_EQ(colour, qRgb(0, 0, 0));
        }
    }
    EXPECT_EQ(colours.size(), std::size(tiles));
    // The corners outside the diamond let the terrain beneath show.
    EXPECT_EQ(sys8.pixel(1, 1), DemoPictures::kKey);
}

// Relations at a glance: the four banner cells of sys4 differ in colour.
TEST_F(DemoWorldTest, BannerCellsDifferByRelation) {
    const QImage sys4 = Sheet("sys4");
    ASSERT_FALSE(sys4.isNull());
    std::set<QRgb> colours;
    for (int offset : {0, 48, 96, 144}) colours.insert(sys4.pixel(offset + 24, 31));
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_FALSE(colours.contains(DemoPictures::kKey));
}

// The program itself on the demo world: it opens turn 1 and loads the two
// reports as a series.
using DemoWorldFrame = FrameWorld;

TEST_F(DemoWorldFrame, TheProgramOpensTurnOneAndLoadsBothReports) {
    MakeDemoWorld(dir.path());
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    EXPECT_TRUE(messages.Texts().empty()) << ::testing::PrintToString(messages.Texts());
    EXPECT_EQ(frame->windowTitle().toStdString(), "Teloni   DEMO turn 1  -  Telonia");
    EXPECT_TRUE(frame->HasFullMenu());

    dialogs->files.push_back(DemoReportPath(dir.path(), kDemoLastTurn));
    dialogs->quantities.push_back(2);
    frame->OnGameLoadallreports();

    EXPECT_TRUE(messages.Texts().empty()) << ::testing::PrintToString(messages.Texts());
    EXPECT_EQ(Reg().m_nTurnNumber, kDemoLastTurn);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Teloni   DEMO turn 3  -  Telonia");
    EXPECT_EQ(Ini("DEMO", "LastTurn"), "3");
}

// Whether the overview's last paint left any cell of a world in its picture.
bool OverviewShowsCells(const CViewGlobal& overview) {
    const QImage& picture = overview.BackBuffer();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFFu) != 0) return true;
    return false;
}

TEST_F(DemoWorldFrame, TheOverviewIsDrawnAnewWhenAnEmptyGameIsOpened) {
    MakeDemoWorld(dir.path());
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    frame->resize(1000, 700);
    frame->show();
    QApplication::processEvents();
    ASSERT_TRUE(OverviewShowsCells(*frame->GetViewGlobal()));

    dialogs->newGames.push_back(CFrameDialogs::NewGame{true, "EMPTY", "tel", "secret12"});
    dialogs->gameBaseAnswers.push_back(true);
    frame->OnGameNewgame();
    EXPECT_EQ(frame->windowTitle().toStdString(), "Teloni   EMPTY turn 0");
    QApplication::processEvents();
    EXPECT_FALSE(OverviewShowsCells(*frame->GetViewGlobal())) << "the overview still shows the demo world";
}

}  // namespace

namespace {

TEST_F(DemoWorldTest, ANeighbourAtPeaceSellsOnTheMarket) {
    OpenGame();
    model.RecalcMyCities();
    CDlgBuyResourcesLogic market;
    market.Fill();
    std::set<std::string> peaceful;
    for (const auto& entry : market.m_Sellers) {
        const auto* city = static_cast<const CGameCity*>(entry.object);
        if (city && model.GetRelation(city->GetOwnerId()) == "3") peaceful.insert(city->m_strId);
    }
    std::string cities;
    for (const CGameCity* city : model.m_MapCity)
        cities += city->m_strId + ":" + model.GetRelation(city->GetOwnerId()) + ":" +
                  std::to_string(city->m_ListCityTrade.GetCount()) + " ";
    EXPECT_FALSE(peaceful.empty()) << cities;
}

}  // namespace
