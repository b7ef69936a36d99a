// The building list of the building pages without widgets: the categories,
// the rows' layout and hit test, the scroll machine, the Ready texts, the
// drawing of a construction and a list that lost a building.

#include <gtest/gtest.h>

#include <algorithm>

#include "CityWorld.h"
#include "model/CGameModel.h"
#include "model/objects/CGameCity.h"
#include "ui/city/CBuildingList.h"

namespace {

// Builds lists in the order the list needs: the layout first, then the visible height measured in
// its rows, then the buildings.
class BuildingListTest : public CityWorldTest {
protected:
    // Rome's science buildings (Lab, University, the unfinished Tower), two rows shown.
    CBuildingList Science() {
        CBuildingList list(CBuildingList::Science);
        list.SetLayout(1.5, 1.625);  // rows 40 apart, the first at (19, 30)
        // The height reaches to y = 110, the end of the second row, so a third row would not fit.
        list.SetVisibleRows(30 + 2 * 40);
        list.Rebuild(model.get(), model->GetCity("abc1"));
        return list;
    }
};

std::vector<std::string> Ids(const CArrayBuilding& buildings) {
    std::vector<std::string> ids;
    for (int i = 0; i < buildings.GetSize(); ++i) ids.push_back(buildings.GetId(i));
    return ids;
}

}  // namespace

TEST_F(BuildingListTest, EachCategoryTakesItsLettersInCollectionOrder) {
    Open();
    const CGameCity* rome = model->GetCity("abc1");
    // One array is reused throughout, which also shows that each Init replaces the former contents
    // instead of adding to them.
    CArrayBuilding b;
    EXPECT_EQ(b.InitScienceBuildings(model.get(), rome), 1);
    EXPECT_EQ(Ids(b), (std::vector<std::string>{"abc102", "abc103", "abc107"}));
    b.InitFoodBuildings(model.get(), rome);
    EXPECT_EQ(Ids(b), std::vector<std::string>{"abc101"});
    b.InitDefenceBuildings(model.get(), rome);
    EXPECT_EQ(Ids(b), (std::vector<std::string>{"abc104", "abc105"}));
    b.InitProductionBuildings(model.get(), rome);
    EXPECT_EQ(Ids(b), std::vector<std::string>{"abc106"});
    b.InitMoneyBuildings(model.get(), rome);
    EXPECT_TRUE(b.IsEmpty());
    b.InitScienceBuildings(model.get(), model->GetCity("abc2"));
    EXPECT_TRUE(b.IsEmpty()) << "another city's buildings";
}

// Products are cut, not rounded: 25 * 1.625 = 40.625 gives 40, and 35 * 1.5 = 52.5 gives 52.
// Rounding up in one place would shift texts against the pictures.
TEST_F(BuildingListTest, LayoutScalesAndTruncates) {
    const CBuildingLayout l = CBuildingLayout::Of(1.5, 1.625);
    EXPECT_EQ(l.rowStep, 40);   // 25 * 1.625
    EXPECT_EQ(l.listX, 19);     // 13 * 1.5
    EXPECT_EQ(l.listY, 30);     // 19 * 1.625
    EXPECT_EQ(l.iconDx, 52);    // 35 * 1.5
    EXPECT_EQ(l.nameDy, 6);
    EXPECT_EQ(l.lineDy, 21);
    EXPECT_EQ(l.peopleDx, 109);
    EXPECT_EQ(l.valueDx, 69);
    EXPECT_EQ(l.clearY, 39);
}

TEST_F(BuildingListTest, HitTestCoversThePictureRowsOnly) {
    Open();
    CBuildingList list = Science();
    // Two rows are shown but the value is 1: it is the distance from the first visible row to the
    // last one, not a count.
    EXPECT_EQ(list.VisibleRows(), 1);
    EXPECT_EQ(list.LastVisible(), 1);
    // A row can be hit over 248 by 36 pixels: x from 19 to 266 and y from 30 to 65 for the first.
    // The 4 pixels up to the next row at 70 belong to neither.
    const struct {
        int x, y, row;
    } cases[] = {{19, 30, 0}, {19 + 247, 30 + 35, 0}, {19 + 248, 30, -1}, {18, 30, -1},
                 {19, 30 + 36, -1}, {19, 70, 1}, {19, 110, -1} /* the third row is not shown */};
    for (const auto& c : cases) EXPECT_EQ(list.HitRow(c.x, c.y), c.row) << c.x << "," << c.y;
    EXPECT_FALSE(list.Select(0)) << "already selected";
    EXPECT_TRUE(list.Select(1));
    // Scroll positions count from 1, so row 1 is position 2.
    EXPECT_EQ(list.ScrollPos(), 2);
    EXPECT_EQ(list.Framed(), 1);
    // The frame lies 2 pixels outside the 48 by 36 picture at (19, 70): left 17, top 68, right 19
    // + 48 + 2 = 69, bottom 70 + 36 + 2 = 108.
    EXPECT_EQ(list.SelectionFrame(1), (CityFrame{17, 68, 69, 108}));
}

TEST_F(BuildingListTest, ScrollMachineMovesTheFrameAndScrollsPastTheLastVisibleRow) {
    Open();
    CBuildingList list = Science();
    using S = CBuildingList;
    // The steps build on each other, starting with row 0 selected. A step reports true when the
    // first visible row changes: going down from row 1 to 2 scrolls, while going up from 2 to 1
    // moves just the frame, as row 1 is still in view.
    const struct {
        S::ScrollCode code;
        int position;
        bool scrolled;
        int selected, first;
    } steps[] = {
        {S::LineDown, 0, false, 1, 0},     {S::LineDown, 0, true, 2, 1},  {S::LineDown, 0, false, 2, 1},
        {S::LineUp, 0, false, 1, 1},       {S::LineUp, 0, true, 0, 0},    {S::LineUp, 0, false, 0, 0},
        {S::ThumbPosition, 3, true, 2, 1}, {S::Other, 1, false, 2, 1},    {S::ThumbPosition, 1, true, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.code) + " " + std::to_string(s.position));
        // A thumb position counts from 1, so 3 selects row 2. With the code Other the position is
        // ignored.
        EXPECT_EQ(list.OnScroll(s.code, s.position), s.scrolled);
        EXPECT_EQ(list.Selected(), s.selected);
        EXPECT_EQ(list.FirstVisible(), s.first);
        EXPECT_EQ(list.Framed(), s.selected);
        EXPECT_EQ(list.ScrollPos(), s.selected + 1);
    }
}

TEST_F(BuildingListTest, OneBuildingAndNoneStayPut) {
    Open();
    CBuildingList food(CBuildingList::Food);
    food.SetLayout(1.5, 1.625);
    food.SetVisibleRows(110);
    food.Rebuild(model.get(), model->GetCity("abc1"));
    EXPECT_EQ(food.ScrollPos(), 1);
    // The single row is first and last at once, so there is nowhere to move.
    EXPECT_FALSE(food.OnScroll(CBuildingList::LineDown, 0));
    EXPECT_EQ(food.Selected(), 0);

    CBuildingList money(CBuildingList::Money);
    money.SetLayout(1.5, 1.625);
    money.Rebuild(model.get(), model->GetCity("abc1"));
    // An empty list has no selection, written as -1. The scroll position stays one above it, at 0.
    EXPECT_EQ(money.Selected(), -1);
    EXPECT_EQ(money.FirstVisible(), -1);
    EXPECT_EQ(money.ScrollPos(), 0);
    EXPECT_EQ(money.HitRow(19, 30), -1);
    // There are no rows to ask about, so the callback for the page's line can be null. The given
    // text is drawn instead.
    const CityDrawing d = money.Draw(model.get(), nullptr, "No Money Buildings.");
    EXPECT_EQ(d.texts, (std::vector<CityText>{{30, 100, "No Money Buildings."}}));
    EXPECT_TRUE(d.frames.empty());
}

// The turns are the work left divided by the people, rounded up: 10 / 3 gives 4, and 11 people
// still need one turn for 10. Zero people get a text of their own, which avoids the division.
TEST_F(BuildingListTest, ReadyTextsRoundUpTheTurns) {
    const struct {
        std::uint32_t people;
        std::int32_t left;
        const char* text;
    } cases[] = {{3, 10, "Ready: 4 turns"}, {10, 10, "Ready: 1 turn"}, {11, 10, "Ready: 1 turn"},
                 {0, 10, "Build stopped"},  {1, 2, "Ready: 2 turns"}};
    for (const auto& c : cases) EXPECT_EQ(CBuildingList::ReadyText(c.people, c.left), c.text) << c.people;
}

TEST_F(BuildingListTest, RowsShowNamePeopleAndTheConstructionOrThePagesLine) {
    Open();
    CBuildingList list = Science();
    // Position 3 selects the last row, which scrolls the Lab out of view. University is then drawn
    // at y = 30 and Tower at y = 70.
    list.OnScroll(CBuildingList::ThumbPosition, 3);  // University and Tower shown
    auto line = [](const CGameBuilding&) { return CBuildingLine{28, "Science", "12"}; };
    const CityDrawing d = list.Draw(model.get(), line, "none");
    const CBuildingLayout& l = list.Layout();
    // Text offsets count from the right edge of the picture, which is 48 wide and starts at x =
    // 19.
    const int X = 19 + 48, y0 = 30, y1 = 70;
    // Gives a readable word for a missing text, so that a wrong position fails with a message
    // instead of a null pointer.
    auto text = [&d](int x, int y) {
        const CityText* t = d.FindText(x, y);
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(text(X + l.textDx, y0 + l.nameDy), "University");
    EXPECT_EQ(text(X + l.peopleDx, y0 + l.nameDy), "People: 4");
    EXPECT_EQ(text(X + l.textDx, y0 + l.lineDy), "Science");
    EXPECT_EQ(text(X + l.valueDx, y0 + l.lineDy), "12");
    EXPECT_EQ(text(X + l.textDx, y1 + l.nameDy), "Tower");
    // An unfinished building shows its construction in place of the line from the callback. The 7
    // left and 4 turns fit 2 people, as 7 / 2 is rounded up.
    EXPECT_EQ(text(X + l.textDx, y1 + l.lineDy), "Left");
    EXPECT_EQ(text(X + l.valueDx, y1 + l.lineDy), "7");
    EXPECT_EQ(text(X + l.peopleDx, y1 + l.lineDy), "Ready: 4 turns");
    // Has the size and place of the building's picture, so it covers that picture in Tower's row.
    const CityPicture overlay{"sys4", 0, 72, 48, 36, 19, y1, true};
    EXPECT_NE(std::find(d.pictures.begin(), d.pictures.end(), overlay), d.pictures.end());
    const CityPicture construction{"sys1", 56, 0, 14, 14, X + l.iconDx, y1 + l.lineDy, true};
    EXPECT_NE(std::find(d.pictures.begin(), d.pictures.end(), construction), d.pictures.end());
    // Takes the index in the list, not the row on screen: Tower is index 2 but is drawn second.
    EXPECT_EQ(d.frames, std::vector<CityFrame>{list.SelectionFrame(2)});

    // The last argument hides the people of finished buildings. Tower keeps its count, because its
    // people are the builders.
    const CityDrawing defence = list.Draw(model.get(), line, "none", true);
    EXPECT_EQ(defence.FindText(X + l.peopleDx, y0 + l.nameDy), nullptr) << "finished: no people";
    EXPECT_NE(defence.FindText(X + l.peopleDx, y1 + l.nameDy), nullptr);
}

TEST_F(BuildingListTest, ABuildingGoneFromTheModelRebuildsTheList) {
    Open();
    CBuildingList list = Science();
    // Selects the very building that is removed next, so the selection has to move too.
    list.OnScroll(CBuildingList::ThumbPosition, 3);
    ASSERT_TRUE(model->m_MapBuilding.Remove("abc107"));
    // The list keeps ids and looks the building up in the model on access. A removed one gives
    // null until the list is rebuilt, so callers must expect that.
    EXPECT_EQ(list.Buildings().GetAt(2, model.get()), nullptr);
    EXPECT_TRUE(list.Revalidate(model.get(), model->GetCity("abc1")));
    EXPECT_EQ(list.Count(), 2);
    // The selection was 2 and is drawn back to the new last row.
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(list.FirstVisible(), 1);
    // Nothing is missing any more, so the list is left as it is and false is returned.
    EXPECT_FALSE(list.Revalidate(model.get(), model->GetCity("abc1")));
}
