/*
 * Checks the texts of the map tip for cities, buildings, groups, battles and the surface, and the
 * window that paints them. The fixture describes a world, writes it as program files to a
 * temporary directory and lets the model load it, so the tips are made from objects that went
 * through the real loading. A test then takes the fixed or the moving objects of a cell and
 * compares the lines made from them. Battles are put into a list by hand, as the world has none.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/battle/CGameBattle.h"
#include "model/map/CListMapObject.h"
#include "ui/views/CTacticTip.h"
#include "ui/views/CTacticTipLines.h"

namespace {

using Lines = std::vector<std::string>;

// A turn 14 of player "abc" (the Romans) read from a builder world: own,
// foreign, ruined and remembered cities, buildings finished and not, groups of
// every kind on shared cells.
class TacticTip : public ::testing::Test {
protected:
    TacticTip() {
        World w;
        w.turn = 14;
        w.player = "abc";
        w.surfaces = {{.code = "g1", .name = "Grass"}, {.code = "s0", .name = "Sea"}};
        w.map = {.width = 12, .height = 12};
        // Cell 11,11 is left out on purpose and later gives the unknown surface. Column 9 is sea,
        // and the fleets are placed there.
        for (short y = 0; y < 12; ++y)
            for (short x = 0; x < 12; ++x)
                if (!(x == 11 && y == 11))
                    w.map.cells.push_back({.x = x, .y = y, .surface = x == 9 ? "s0" : "g1"});
        // The copy has to be taken after the map is filled; the two remembered cells are then
        // removed from the copy alone and remain on the map.
        w.visible = w.map;
        // Cells 2,2 and 8,8 are known but not seen this turn: the memory shows there.
        std::erase_if(w.visible.cells,
                      [](const rec::MapCell& c) { return (c.x == 2 && c.y == 2) || (c.x == 8 && c.y == 8); });
        // No government is entered for qqq, so its city and groups show how a tip reads when the
        // nation cannot be found.
        w.turnGovernments = {{.id = "abc", .nation = "Romans", .relation = "1"}};
        w.governments = {{.id = "xyz", .nation = "Gauls", .relation = "4"}};
        w.buildingTypes = {{.code = "t1", .name = "Tower"}, {.code = "r1", .name = "Road"}};
        w.cities = {
            {.id = "abc1", .name = "Rome", .x = 3, .y = 3, .population = 1200, .defence = 2},
            {.id = "***2", .name = "Ruins", .x = 6, .y = 6, .population = 40},
            {.id = "qqq1", .name = "Nowhere", .x = 7, .y = 7, .population = 10, .defence = 1},
            {.id = "abc3", .name = "Minus", .x = 1, .y = 5, .population = -5, .defence = -1},
        };
        w.cityMemory = {{.infoTurn = 12,
                         .id = "xyz1",
                         .name = "Alesia",
                         .x = 2,
                         .y = 2,
                         .population = 500,
                         .defence = 3}};
        // Each building covers a different source of the text: its own name, the name of its type
        // when it has none, and a type y9 that is not in the list.
        w.buildings = {
            {.id = "abc6", .type = "r1", .name = "Via Appia", .x = 3, .y = 3, .finished = 1},
            {.id = "abc5", .type = "t1", .x = 4, .y = 4, .finished = 0, .buildCost = 3},
            {.id = "abc7", .type = "y9", .x = 5, .y = 5, .finished = 1},
        };
        w.buildingMemory = {
            {.infoTurn = 11, .building = {.type = "t1", .name = "Old Tower", .x = 8, .y = 8, .finished = 1}}};
        // Cell 4,4 holds one army and one spy group, cell 5,5 two of each. That separates the text
        // for a single group from the text with a count.
        w.armies = {{.id = "abcg1", .name = "Legion", .x = 4, .y = 4},
                    {.id = "xyzg2", .name = "Horde", .x = 5, .y = 5},
                    {.id = "abcg3", .name = "Cohort", .x = 5, .y = 5},
                    {.id = "abcn1", .name = "Eyes", .x = 4, .y = 4},
                    {.id = "abcn2", .name = "Ears", .x = 5, .y = 5},
                    {.id = "abcn3", .name = "Nose", .x = 5, .y = 5},
                    {.id = "qqqg1", .name = "Stray", .x = 6, .y = 6}};
        // The fourth character of the id splits the totals: abcc1 counts as cargo, so Legion reads
        // p:100c:7 and not p:107.
        w.units = {{.id = "abcu1", .carrier = "abcg1", .name = "Archers", .people = 100},
                   {.id = "abcc1", .carrier = "abcg1", .name = "Caravan", .people = 7},
                   {.id = "xyzu1", .carrier = "xyzg2", .name = "Axes", .people = 30},
                   {.id = "abcu2", .carrier = "abcg3", .name = "Spears", .people = 20}};
        w.fleets = {{.id = "xyzf1", .name = "Raiders", .x = 9, .y = 4},
                    {.id = "abcf1", .name = "Navy", .x = 9, .y = 6},
                    {.id = "abcf2", .name = "Reserve", .x = 9, .y = 6},
                    {.id = "qqqf1", .name = "Ghost", .x = 9, .y = 8}};
        w.ships = {{.id = "xyzs1", .fleet = "xyzf1", .name = "Longboat", .crew = 25},
                   {.id = "abcs1", .fleet = "abcf1", .name = "Galley", .crew = 40},
                   {.id = "abcs2", .fleet = "abcf2", .name = "Trireme", .crew = 60}};
        // The files must exist before the registry is pointed at them, and the model must be
        // registered before it loads. The game base is loaded before the turn.
        const ProgramPaths paths = WriteProgram(w, dir.path());
        UseProgram(*registry, w, paths);
        registry->m_pGameModel = &model;
        EXPECT_TRUE(model.InitGameBase());
        model.InitTurnBase();
        // Messages from loading are dropped, so a later check for silence concerns the tip alone.
        messages.Clear();
    }

    // With the group texts left blank, the result holds just the lines of the city and the
    // building on the cell.
    Lines FixedLines(int x, int y) {
        CTacticTipLines lines;
        lines.SetTexts(model.m_GameMap.GetListObject(x, y), "", "", "", "");
        return lines.GetLines();
    }
    CTacticTipLines::GroupTexts Groups(int x, int y) {
        return CTacticTipLines::MakeGroupTexts(model.m_GameMap.GetListMoveObject(x, y));
    }

    CScopedRegistry registry;
    // Built from the registry and therefore declared after it; members are created in this order.
    FakeHost host{*registry};
    ScriptedMessages messages;
    TempDir dir;
    CGameModel model;
};

TEST_F(TacticTip, CityLines) {
    const struct {
        int x, y;
        Lines lines;
    } cases[] = {
        {3, 3, {"*Rome(pop:1200 def:2)Romans", "Via Appia"}},
        // Remembered from turn 12, the owner's government known.
        {2, 2, {"*Alesia(pop:500 def:3)Gauls-info 12 turn"}},
        {7, 7, {"*Nowhere(pop:10 def:1)"}},  // no such government
        {6, 6, {"Ruins"}},                   // a city of nobody shows its name
        {1, 5, {"*Minus(pop:-5 def:-1)Romans"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedLines(c.x, c.y), c.lines) << c.x << "," << c.y;
}

TEST_F(TacticTip, BuildingLines) {
    // An unfinished building adds the build cost that is left, here 3.
    EXPECT_EQ(FixedLines(4, 4), Lines{"Tower(build left 3)"});  // no name: its type's
    EXPECT_EQ(FixedLines(5, 5), Lines{"error"});                // type unknown
    EXPECT_EQ(FixedLines(8, 8), Lines{"Old Tower-info 11 turn"});
}

TEST_F(TacticTip, GroupTextsOfOneAndOfSeveral) {
    const CTacticTipLines::GroupTexts one = Groups(4, 4);
    EXPECT_EQ(one.armies, "Legion(p:100c:7) Romans");
    EXPECT_EQ(one.spies, "Eyes");
    EXPECT_EQ(one.fleets, "");
    EXPECT_EQ(one.battles, "");

    const CTacticTipLines::GroupTexts several = Groups(5, 5);
    // The two armies belong to different nations, so the text gives their number and the sum 30 +
    // 20 = 50 and names no owner. The two fleets at 9,6 add up their crews in the same way: 40 +
    // 60 = 100.
    EXPECT_EQ(several.armies, "2 Armies(p:50)");
    EXPECT_EQ(several.spies, "2 Spies");

    EXPECT_EQ(Groups(6, 6).armies, "Stray()");  // no people, no cargo, no government
    EXPECT_EQ(Groups(9, 4).fleets, "Raiders(25) Gauls");
    EXPECT_EQ(Groups(9, 6).fleets, "2 Fleets(100)");
    EXPECT_EQ(Groups(9, 8).fleets, "Ghost(0)");
    EXPECT_FALSE(Groups(0, 0).Any());
}

TEST_F(TacticTip, BattleTexts) {
    CGameBattle first, second;
    first.m_strTitle = "Battle of Rome";
    second.m_strTitle = "Battle of Veii";
    // Declared after the battles it refers to, so it is destroyed before them.
    CListMapObject list;
    list.AddHead(&first);
    EXPECT_EQ(CTacticTipLines::MakeGroupTexts(&list).battles, "Battle of Rome");
    list.AddHead(&second);
    EXPECT_EQ(CTacticTipLines::MakeGroupTexts(&list).battles, "2 Battles");
}

TEST_F(TacticTip, LinesInTheirOrderWithTheSurfaceLast) {
    CTacticTipLines lines;
    lines.SetTexts(model.m_GameMap.GetListObject(4, 4), Groups(4, 4));
    lines.AddSurfaceLine(4, 4);
    EXPECT_EQ(lines.GetLines(),
              (Lines{"Tower(build left 3)", "Legion(p:100c:7) Romans", "Eyes", "Grass (4,4)"}));

    // A battle alone with the surface tip on: two lines.
    lines.SetTexts(nullptr, "", "", "", "Battle of Rome");
    lines.AddSurfaceLine(11, 11);
    EXPECT_EQ(lines.GetLines(), (Lines{"Battle of Rome", "Unknown surface (11,11)"}));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(TacticTip, HoldsAtMost512Lines) {
    CTacticTipLines lines;
    lines.SetTexts(nullptr, "a", "b", "c", "d");
    // Four texts and 600 surface lines make 604, well over the limit. The surplus is dropped at
    // the end, so the first line is still there.
    for (int i = 0; i < 600; ++i) lines.AddSurfaceLine(0, 0);
    EXPECT_EQ(lines.GetLineCount(), CTacticTipLines::kMaxLines);
    EXPECT_EQ(lines.GetLines().front(), "a");
}

TEST_F(TacticTip, WindowIsSizedToItsLinesAndPaintsThemOnWhite) {
    QWidget owner;
    auto* tip = new CTacticTip;
    tip->CreateTip(&owner);
    // A new tip has no last cell. Cell 0,0 is the telling one to ask for, because a position that
    // merely started at zero would match it.
    EXPECT_FALSE(tip->IsLastCell(0, 0));
    tip->SetTexts(model.m_GameMap.GetListObject(3, 3), "", "", "", "");
    const QSize size = tip->Measure();
    ASSERT_GT(tip->GetLineHeight(), 0);
    // Rome and its road make two lines, and two pixels are added to the height of the text.
    EXPECT_EQ(size.height(), 2 * tip->GetLineHeight() + 2);
    EXPECT_GT(size.width(), 4);

    // The measured size is applied by the caller; the image can match it only after this call.
    tip->resize(size);
    const QImage image = tip->grab().toImage();
    ASSERT_EQ(image.size(), size);
    int dark = 0;
    // Counts pixels darker than mid grey, which proves that text was painted without depending on
    // a font. The bottom right corner lies outside the text and must be pure white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 0) << "the text is drawn";
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));
    EXPECT_FALSE(tip->hasFocus());
}

}  // namespace
