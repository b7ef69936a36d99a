// The rows of the object selection dialog on the move world: labels and icon
// roles by kind and relation, objects that cannot be listed, and the pick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoveWorld.h"
#include "model/battle/CGameBattle.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGamePathMark.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameUnit.h"
#include "orders/forms/CDlgSelectGroupLogic.h"

namespace {

using Logic = CDlgSelectGroupLogic;

// One row copied out of the logic as it stood after a fill. The defaulted comparison checks label
// and icon by value but the object by address, so a different object with the same name does not
// pass for the expected one.
struct RowSeen {
    std::string label;
    int icon;
    CGameObject* object;
    bool operator==(const RowSeen&) const = default;
};

// The world is opened in the constructor, so each test can look objects up in the model from its
// first line.
class SelectGroupRows : public MoveWorldTest {
protected:
    SelectGroupRows() { Open(); }

    // Every call starts from a fresh logic, so neither rows nor a pick from an earlier list can
    // carry over. The filled logic stays in the member afterwards, which lets a test go on to pick
    // from the same rows.
    std::vector<RowSeen> Rows(const CListMapObject* list, CGameObject* first = nullptr) {
        logic = Logic();
        logic.m_pList = list;
        logic.m_pObject = first;
        logic.OnInitDialog();
        std::vector<RowSeen> rows;
        for (const Logic::Row& row : logic.Rows()) rows.push_back({row.strLabel, row.nIcon, row.pObject});
        return rows;
    }

    Logic logic;
};

// Own groups carry the time left in the label, foreign ones show the bare name and move the icon
// by the owner's relation.
TEST_F(SelectGroupRows, EachKindGetsItsLabelAndIconInListOrder) {
    CGameArmy* own = model->GetArmy("abcg1");
    // Differs from the 20 the own fleet shows, so the label must take its number from the group
    // itself.
    own->m_nTimeLeft = 13;
    CGameArmy* foreign = model->GetArmy("xyzg1");
    CGameFleet* ownFleet = model->GetFleet("abcf1");
    CGameFleet* foreignFleet = model->GetFleet("xyzf1");
    CGameRoute sea;
    sea.m_strName = "Sea way";
    sea.m_nRouteType = 1;
    CGameRoute road;
    road.m_strName = "Road";
    road.m_nRouteType = 0;
    CGameBuilding mill;
    mill.m_strName = "Mill";
    CGameBattle battle;
    battle.m_strTitle = "Battle of Rome";
    // Nine objects go into the list and eight rows come out: the path mark is dropped without a
    // message, unlike the unit in the test on unlistable objects.
    CGamePathMark mark;
    CListMapObject list;
    for (CGameObject* object : std::vector<CGameObject*>{own, foreign, ownFleet, foreignFleet, &sea, &road, &mill,
                                                         &battle, &mark})
        list.AddTail(object);

    EXPECT_EQ(Rows(&list), (std::vector<RowSeen>{{"First (left 13)", Logic::ICON_ARMY, own},
                                                 {"Raiders", Logic::ICON_ARMY + 3, foreign},
                                                 {"Navy (left 20)", Logic::ICON_FLEET, ownFleet},
                                                 {"Pirates", Logic::ICON_FLEET + 3, foreignFleet},
                                                 {"Sea way", Logic::ICON_ROUTE_TYPE1, &sea},
                                                 {"Road", Logic::ICON_ROUTE, &road},
                                                 {"Mill", Logic::ICON_BUILDING, &mill},
                                                 {"Battle of Rome", Logic::ICON_BATTLE, &battle}}));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(SelectGroupRows, AForeignGroupShowsItsOwnersRelation) {
    CGameGovernment* far = model->GetGovernment("xyz");
    CGameArmy* army = model->GetArmy("xyzg1");
    CGameFleet* fleet = model->GetFleet("xyzf1");
    CListMapObject list;
    list.AddTail(army);
    list.AddTail(fleet);
    // Relations "1" to "4" give the digit less one, so "4" turns ICON_ARMY into ICON_ARMY + 3. An
    // empty or unknown relation falls back to 2, the same icon as "3".
    const struct {
        const char* relation;
        int offset;
    } cases[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"", 2}, {"9", 2}};
    for (const auto& c : cases) {
        // The relation belongs to the owner's government, not to the group, so one change moves
        // the icons of both the army and the fleet at the next fill.
        far->m_strRelation = c.relation;
        EXPECT_EQ(Rows(&list), (std::vector<RowSeen>{{"Raiders", Logic::ICON_ARMY + c.offset, army},
                                                     {"Pirates", Logic::ICON_FLEET + c.offset, fleet}}))
            << c.relation;
    }
}

TEST_F(SelectGroupRows, ObjectsThatCannotBeListedAreReportedOnceAndLeftOut) {
    CGameArmy stranger;
    // The other groups' ids begin with abc or xyz, the codes their governments are looked up by.
    // No owner is found for qqq, which is what makes these two groups unlistable.
    stranger.m_strId = "qqqg1";
    stranger.m_strName = "Ghosts";
    CGameFleet strangers;
    strangers.m_strId = "qqqf1";
    CGameUnit* unit = model->GetUnit("abcu1");
    CGameArmy* own = model->GetArmy("abcg1");
    CListMapObject list;
    for (CGameObject* object : std::vector<CGameObject*>{&stranger, own, &strangers, unit}) list.AddTail(object);

    // The own army stands between the two strangers and still gets its row, so a reported object
    // must not end the fill.
    EXPECT_EQ(Rows(&list), (std::vector<RowSeen>{{"First (left 20)", Logic::ICON_ARMY, own}}));
    // One message per refused object, in list order. The texts are compared exactly, including the
    // missing space after the comma in the last one.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Error, Unknown Owner Army, CDlgSelectGroup::OnInitDialog()",
                                    "Error, Unknown Owner Fleet, CDlgSelectGroup::OnInitDialog()",
                                    "Error,CDlgSelectGroup::OnInitDialog() - unknown object"}));
}

TEST_F(SelectGroupRows, TheCallersObjectComesFirstACapitalMarkedAsSuch) {
    CGameCity* rome = model->GetCity("abc1");
    CGameArmy* army = model->GetArmy("abcg3");
    CListMapObject list;
    list.AddTail(army);
    // The caller's object takes ICON_FIRST whatever its kind, and the list's rows follow it.
    const std::vector<RowSeen> withArmy{{"Rome (Capital)", Logic::ICON_FIRST, rome},
                                        {"Third (left 20)", Logic::ICON_ARMY, army}};
    EXPECT_EQ(Rows(&list, rome), withArmy);
    // With another city's id as the capital, Rome loses its suffix: the mark comes from comparing
    // ids at fill time.
    model->GetGovernment("abc")->m_strCapitalId = "abc9";
    EXPECT_EQ(Rows(nullptr, rome), (std::vector<RowSeen>{{"Rome", Logic::ICON_FIRST, rome}}));
    // As the caller's object the army is shown without its time left: "Third" here, "Third (left
    // 20)" as a list row above.
    EXPECT_EQ(Rows(nullptr, army), (std::vector<RowSeen>{{"Third", Logic::ICON_FIRST, army}}));
    EXPECT_TRUE(Rows(nullptr).empty());
}

TEST_F(SelectGroupRows, APickStoresTheRowsObjectAndNoRowKeepsTheCallersObject) {
    CGameCity* rome = model->GetCity("abc1");
    CGameArmy* army = model->GetArmy("abcg3");
    CListMapObject list;
    list.AddTail(army);
    Rows(&list, rome);
    // Row 0 is Rome and row 1 the army, so -1 and 2 are the nearest indexes outside the range.
    // They are tried before the valid pick, while m_pObject still holds the caller's object and a
    // wrong store would show.
    EXPECT_FALSE(logic.Pick(-1));
    EXPECT_FALSE(logic.Pick(2));
    EXPECT_EQ(logic.m_pObject, rome);
    EXPECT_TRUE(logic.Pick(1));
    EXPECT_EQ(logic.m_pObject, army);
}

}  // namespace
