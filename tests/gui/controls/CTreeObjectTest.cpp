/*
 * Checks the tree of armies, fleets, ships and units, from the rules that place and drop an object
 * up to mouse drags on a shown widget. TreeWorld builds a model that the trees read through the
 * registry; CTreeObjectRules then names the parent, icon and text of an object, and CTreeObject
 * turns that into items. A group's members may wait without items until the group is opened or
 * looked up. A drop is decided by the rules, passed to the installed ITreeDropOrders, and shown in
 * the tree only if the order was given.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "PutObject.h"
#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/COrderSystem.h"
#include "ui/controls/CTreeObject.h"
#include "ui/controls/ITreeDropOrders.h"

namespace {

using Rules = CTreeObjectRules;

// The pointer type follows the map, so the city map yields a city and the unit map a unit without
// a cast in the tests.
template <class Map>
auto* Put(Map& map, const std::string& id, const std::string& name) {
    return PutObject(map, id, name);
}

std::string Text(const QTreeWidgetItem* item) {
    return item ? item->text(0).toStdString() : "<none>";
}

std::vector<std::string> Children(const QTreeWidgetItem* item) {
    std::vector<std::string> texts;
    // Lists direct children only, and a null item gives an empty list.
    for (int i = 0; item && i < item->childCount(); ++i) texts.push_back(Text(item->child(i)));
    return texts;
}

std::vector<std::string> TopLevel(const QTreeWidget& tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) texts.push_back(Text(tree.topLevelItem(i)));
    return texts;
}

// A small world of player "abc": two governments abroad and one of no known
// relation, groups on cell (3, 3) around the player's city.
class TreeWorld : public ::testing::Test {
protected:
    TreeWorld() {
        // The trees take the model and the player's id from the registry, so both are set before a
        // test fills a tree. The ids here start with their owner's three letters: "abcg1" belongs
        // to "abc", "defg1" to "def".
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        model.m_GameMap.SetMapSize(8, 8);
        Gov("abc", "Rome", "1");
        Gov("def", "Gaul", "4");
        Gov("ghi", "Egypt", "2");
        Gov("jkl", "Odd", "7");
        city = Put(model.m_MapCity, "abc1", "Roma");
        city->m_nX = city->m_nY = 3;
        // The city is placed on the cell with AddObject and the groups with AddMoveObject; the
        // cell trees receive only the list of the latter and get the city through m_pCity.
        model.AddObject(3, 3, city);
        navy = Fleet("abcf1", "Navy");  // first, so the cell list walks it last
        legion = Army("abcg1", "legion");
        guard = Army("abcg2", "Guard");
        spies = Army("abcn3", "Eyes");
        gauls = Army("defg1", "Gauls");
        archers = Unit("abcu1", "archers", "abcg1");
        pikes = Unit("abcu2", "Pikes", "abcg2");
        spy = Unit("abcn1", "Spy", "abcn3");
        galley = Put(model.m_MapShip, "abcs1", "Galley");
        galley->m_strFleetId = "abcf1";
        marines = Unit("abcu3", "Marines", "abcs1");
    }
    // The relation decides the branch and icon of a government's groups: with "4" Gaul's stand
    // among the enemies, "2" makes Egypt's an alliance army, and "7" matches no known relation.
    void Gov(const std::string& id, const std::string& name, const std::string& relation) {
        Put(model.m_MapGovernment, id, name)->m_strRelation = relation;
    }
    // Adds the army to the model's map and to the list of cell (3, 3). A test that wants a group
    // known to the model but not standing on the cell calls Put alone.
    CGameArmy* Army(const std::string& id, const std::string& name) {
        CGameArmy* army = Put(model.m_MapArmy, id, name);
        army->m_nX = army->m_nY = 3;
        model.AddMoveObject(3, 3, army);
        return army;
    }
    CGameFleet* Fleet(const std::string& id, const std::string& name) {
        CGameFleet* fleet = Put(model.m_MapFleet, id, name);
        fleet->m_nX = fleet->m_nY = 3;
        model.AddMoveObject(3, 3, fleet);
        return fleet;
    }
    // The carrier may be an army or a ship and is named by id only, so tests can also name one
    // that doesn't exist.
    CGameUnit* Unit(const std::string& id, const std::string& name, const std::string& carrier) {
        CGameUnit* unit = Put(model.m_MapUnit, id, name);
        unit->m_strCarrierId = carrier;
        return unit;
    }

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    CGameCity* city;
    CGameArmy *legion, *guard, *spies, *gauls;
    CGameFleet* navy;
    CGameUnit *archers, *pikes, *spy, *marines;
    CGameShip* galley;
};

TEST_F(TreeWorld, PlacementByKindAndRelation) {
    struct Case {
        const char* what;
        CGameObject* object;
        bool dragDrop;
        Rules::Placement::Parent parent;
        int image;
        std::string text;
    };
    legion->m_nTimeLeft = 7;
    // Readiness alone separates the icons of the two own armies: 10 for the legion and 6 for the
    // guard.
    guard->m_bReady = 0;
    archers->m_nExperience = 0;
    CGameArmy* egypt = Put(model.m_MapArmy, "ghig1", "Nile");
    CGameArmy* odd = Put(model.m_MapArmy, "jklg1", "Odd ones");
    CGameArmy* lost = Put(model.m_MapArmy, "zzzg1", "Lost");
    CGameFleet* gaulFleet = Put(model.m_MapFleet, "deff1", "Keels");
    CGameUnit* trainee = Unit("abcu7", "Trainee", "abcg1");
    trainee->m_bTraining = 1;
    CGameUnit* caravan = Unit("abcc1", "Wagons", "abcg1");
    CGameUnit* orphan = Unit("abcu8", "Orphan", "abcg9");
    using P = Rules::Placement;
    // The legion comes twice to show that the drag-and-drop form adds the remaining time, "legion
    // (left 7)". The enemy army gets no time even in that form. A unit whose carrier can't be
    // found has no place and no text.
    const Case cases[] = {
        {"ready own army", legion, false, P::kOwnRoot, 10, "legion"},
        {"with its time", legion, true, P::kOwnRoot, 10, "legion (left 7)"},
        {"army not ready", guard, false, P::kOwnRoot, 6, "Guard"},
        {"enemy army", gauls, true, P::kGovernment, 13, "Gauls"},
        {"alliance army", egypt, false, P::kGovernment, 11, "Nile"},
        {"unknown relation", odd, false, P::kGovernment, 12, "Odd ones"},
        {"missing government", lost, false, P::kTopLevel, 6, "Lost"},
        {"own fleet", navy, false, P::kOwnRootIfThere, 14, "Navy"},
        {"enemy fleet", gaulFleet, false, P::kGovernment, 17, "Keels"},
        {"unit", archers, false, P::kCarrier, 0, "archers"},
        {"unit in training", trainee, false, P::kCarrier, 18, "Trainee"},
        {"caravan", caravan, false, P::kCarrier, 20, "Wagons"},
        {"unit aboard", marines, false, P::kCarrier, 0, "Marines"},
        {"unit without carrier", orphan, false, P::kNone, 6, ""},
        {"ship", galley, false, P::kCarrier, 0, "Galley"},
        {"city", city, false, P::kTopLevel, 6, ""},
    };
    for (const Case& c : cases) {
        const P place = Rules::PlaceOf(model, c.object, c.dragDrop);
        EXPECT_EQ(place.parent, c.parent) << c.what;
        EXPECT_EQ(place.image, c.image) << c.what;
        EXPECT_EQ(place.text, c.text) << c.what;
    }
    // A unit aboard hangs under its ship, not under the fleet. A foreign army finds its government
    // by the id prefix, "defg1" leading to "def".
    EXPECT_EQ(Rules::PlaceOf(model, marines, false).parentObject, galley);
    EXPECT_EQ(Rules::PlaceOf(model, gauls, false).parentObject, model.GetGovernment("def"));
}

TEST_F(TreeWorld, DragFilterAndDropRows) {
    struct DragCase {
        CGameObject* object;
        bool dragged;
    };
    // What can be dragged isn't the same for a group and its members: the spy army can and the spy
    // in it can't, the ship can and its fleet can't.
    const DragCase drags[] = {{legion, true}, {spies, true},  {archers, true}, {spy, false},
                              {marines, false}, {navy, false}, {galley, true}, {gauls, false},
                              {city, false}};
    for (const DragCase& d : drags) EXPECT_EQ(Rules::CanDrag(d.object), d.dragged) << d.object->GetId();

    struct DropCase {
        CGameObject* dragged;
        CGameObject* target;
        Rules::DropAction action;
    };
    CGameUnit* caravan = Unit("abcc1", "Wagons", "abcg1");
    CGameFleet* other = Fleet("abcf2", "Second");
    // A null target stands for the top level, where a unit or ship leaves its group. Kinds must
    // match: a ship joins a fleet but not an army, and only a caravan among the units may go onto
    // the city.
    const DropCase drops[] = {
        {archers, guard, Rules::kDropJoinArmy},
        {caravan, guard, Rules::kDropJoinArmy},
        {caravan, city, Rules::kDropUnloadCaravan},
        {archers, city, Rules::kDropNothing},
        {galley, other, Rules::kDropJoinFleet},
        {galley, guard, Rules::kDropNothing},
        {legion, city, Rules::kDropArmyToCity},
        {archers, nullptr, Rules::kDropBreakArmy},
        {galley, nullptr, Rules::kDropBreakFleet},
        {legion, nullptr, Rules::kDropArmyToTop},
        {archers, gauls, Rules::kDropNothing},
        {legion, guard, Rules::kDropNothing},
        {archers, model.GetGovernment("def"), Rules::kDropNothing},
    };
    for (const DropCase& d : drops)
        EXPECT_EQ(Rules::DecideDrop(d.dragged, d.target), d.action)
            << d.dragged->GetId() << " on " << (d.target ? d.target->GetId() : "top");
    // The order letter depends on the action and on the army: onto the city the spy army gets 'j'
    // and the legion 'd', back to the top 'k' and 's'.
    EXPECT_EQ(Rules::ArmyOrderOf(Rules::kDropArmyToCity, spies), 'j');
    EXPECT_EQ(Rules::ArmyOrderOf(Rules::kDropArmyToCity, legion), 'd');
    EXPECT_EQ(Rules::ArmyOrderOf(Rules::kDropArmyToTop, spies), 'k');
    EXPECT_EQ(Rules::ArmyOrderOf(Rules::kDropArmyToTop, legion), 's');
}

TEST_F(TreeWorld, GroupTreeSortsSiblingsAndMakesEachGovernmentOnce) {
    Army("abcg4", "Legion");  // equal but for case: after "legion"
    Army("abcg5", "alpha");
    Army("defg2", "Belgae");
    Unit("defu1", "Warband", "defg2");
    CTreeObject tree;
    tree.InitImageList();
    tree.InitGroupTree();
    // Egypt and Odd have governments but no groups in this test, so no root is made for them.
    EXPECT_EQ(TopLevel(tree), (std::vector<std::string>{"Your Armies and Fleets", "Enemy Armies and Fleets"}));
    QTreeWidgetItem* own = tree.GetRoot(Rules::kOwnRoot);
    // Armies and the fleet are sorted together without regard to case, and "legion" stays ahead of
    // "Legion" because it was added first.
    EXPECT_EQ(Children(own), (std::vector<std::string>{"alpha", "Eyes", "Guard", "legion", "Legion", "Navy"}));
    QTreeWidgetItem* enemy = tree.GetRoot(Rules::kEnemyRoot);
    EXPECT_EQ(Children(enemy), (std::vector<std::string>{"Gaul"}));
    EXPECT_EQ(Children(enemy->child(0)), (std::vector<std::string>{"Belgae", "Gauls"}));
    EXPECT_EQ(Children(tree.FindItem(legion)), (std::vector<std::string>{"archers"}));
    EXPECT_EQ(Children(tree.FindItem(galley)), (std::vector<std::string>{"Marines"}));
    EXPECT_EQ(tree.FindItem(galley)->parent(), tree.FindItem(navy));
    EXPECT_EQ(tree.m_bDragDrop, 0);
    // After filling, the first own group is current, and m_pCurObject has to name the same object
    // as the current item.
    EXPECT_EQ(tree.currentItem(), own->child(0));
    EXPECT_EQ(tree.m_pCurObject, CTreeObject::ObjectOf(own->child(0)));

    // A new foreign group joins its government's item.
    CGameArmy* late = Army("defg3", "Arverni");
    tree.AddObject(late);
    // The item of Gaul made during the fill is used again, and the newcomer takes its sorted place
    // in front.
    EXPECT_EQ(Children(enemy->child(0)), (std::vector<std::string>{"Arverni", "Belgae", "Gauls"}));
    tree.ChangeName(late, "Zz");
    EXPECT_EQ(Text(tree.FindItem(late)), "Zz");
}

TEST_F(TreeWorld, DeleteTakesTheBranchAndForgetsTheCurrentObject) {
    CTreeObject tree;
    tree.InitGroupTree();
    const std::size_t before = tree.GetItemMapSize();
    // With 1 as the second argument the selection lands on the fleet's ship, so the current object
    // lies inside the branch that is deleted next.
    tree.SelectObject(navy, 1);
    EXPECT_EQ(tree.currentItem(), tree.FindItem(galley));
    EXPECT_EQ(tree.m_pCurObject, galley);
    tree.DeleteObject(navy);
    EXPECT_EQ(tree.FindItem(navy), nullptr);
    EXPECT_EQ(tree.FindItem(galley), nullptr);
    EXPECT_EQ(tree.FindItem(marines), nullptr);
    // The three are the fleet, its ship and the marines aboard. The earlier size was taken before
    // anything was opened, so the map must count waiting members as well.
    EXPECT_EQ(tree.GetItemMapSize(), before - 3);
    // The current object must not go on naming something whose item is gone.
    EXPECT_NE(tree.m_pCurObject, galley);
    EXPECT_NE(tree.m_pCurObject, navy);
    tree.DeleteObject(navy);  // again: nothing
    EXPECT_EQ(tree.GetItemMapSize(), before - 3);
}

TEST_F(TreeWorld, CellTreeShowsTheCityWithItsDefendersAndTheGroupsWithTheirTime) {
    // Mission "d" moves the guard from the own root to under the city; the other own groups have
    // no such mission and stay with the root.
    guard->m_strMission = "d";
    guard->m_nTimeLeft = 12;
    CTreeObject tree;
    // The city has to be set before the fill, since the cell's list holds only the groups.
    tree.m_pCity = city;
    tree.InitCellObjectTree(model.m_GameMap.GetListMoveObject(3, 3));
    EXPECT_EQ(tree.m_bDragDrop, 1);
    QTreeWidgetItem* cityItem = tree.GetCityItem();
    ASSERT_NE(cityItem, nullptr);
    EXPECT_EQ(Text(cityItem), "Roma");
    EXPECT_EQ(Children(cityItem), (std::vector<std::string>{"Guard (left 12)"}));
    EXPECT_EQ(Children(tree.FindItem(guard)), (std::vector<std::string>{"Pikes"}));
    EXPECT_EQ(Children(tree.GetRoot(Rules::kOwnRoot)),
              (std::vector<std::string>{"Eyes (left 20)", "legion (left 20)", "Navy (left 20)"}));
    EXPECT_EQ(tree.currentItem(), cityItem);
    EXPECT_EQ(tree.m_pCurObject, city);
    EXPECT_TRUE(tree.FindItem(gauls)->parent()->isExpanded());

    // An own fleet met before any own army stays at the top level.
    CListMapObject only;
    only.AddHead(navy);
    // Without a city there is no city item, so the fleet is the only thing left to show.
    tree.m_pCity = nullptr;
    tree.InitCellObjectTree(&only);
    EXPECT_EQ(TopLevel(tree), (std::vector<std::string>{"Navy (left 20)"}));
    EXPECT_EQ(Children(tree.FindItem(navy)), (std::vector<std::string>{"Galley"}));
}

TEST_F(TreeWorld, DefenceTreeFilesSpiesUnderSecurity) {
    guard->m_strMission = "d";
    // Mission "j" files an army under Security and "d" under Defencers. The legion has neither and
    // doesn't appear in this tree.
    spies->m_strMission = "j";
    CTreeObject tree;
    tree.m_pCity = city;
    tree.InitDefenceTree();
    // Roots come as they are first needed: the cell list meets the spies first.
    EXPECT_EQ(TopLevel(tree), (std::vector<std::string>{"Security", "Defencers"}));
    EXPECT_EQ(Children(tree.GetRoot(Rules::kDefenceRoot)), (std::vector<std::string>{"Guard"}));
    EXPECT_EQ(Children(tree.GetRoot(Rules::kSecurityRoot)), (std::vector<std::string>{"Eyes"}));
    EXPECT_EQ(Children(tree.FindItem(spies)), (std::vector<std::string>{"Spy"}));
}

TEST_F(TreeWorld, DefendersReadWithTheTurnStandInTheCityOffTheCellsList) {
    guard->m_strMission = "d";
    spies->m_strMission = "j";
    // The turn's reader keeps a city's defenders off the cell's list.
    model.m_GameMap.DeleteMoveObject(3, 3, guard);
    CTreeObject tree;
    tree.m_pCity = city;
    tree.InitDefenceTree();
    // The guard is no longer on the cell's list, so it can only be found through the model, by its
    // position and mission.
    EXPECT_EQ(Children(tree.GetRoot(Rules::kDefenceRoot)), (std::vector<std::string>{"Guard"}));
    EXPECT_EQ(Children(tree.GetRoot(Rules::kSecurityRoot)), (std::vector<std::string>{"Eyes"}));
    tree.InitCellObjectTree(model.m_GameMap.GetListMoveObject(3, 3));
    // In the cell tree both missions put an army under the city; the split into two roots belongs
    // to the defence tree alone.
    EXPECT_EQ(Children(tree.GetCityItem()), (std::vector<std::string>{"Eyes (left 20)", "Guard (left 20)"}));
}

// Every item, one line each: depth, text, icon, object and whether it is open.
void DumpBranch(const QTreeWidgetItem* item, int depth, std::vector<std::string>& lines) {
    const CGameObject* object = CTreeObject::ObjectOf(item);
    // One line holds everything that must match between two trees. The icon goes in as its cache
    // key, which copies of one QIcon share, so equal keys mean the same picture was set.
    lines.push_back(std::string(std::size_t(depth) * 2, ' ') + Text(item) + " #" +
                    std::to_string(item->icon(0).cacheKey()) + " " + (object ? object->GetId() : "-") +
                    (item->isExpanded() ? " +" : ""));
    // A parent's line comes before those of its children, so equal dumps mean equal structure as
    // well as equal items.
    for (int i = 0; i < item->childCount(); ++i) DumpBranch(item->child(i), depth + 1, lines);
}

std::vector<std::string> Dump(const QTreeWidget& tree) {
    std::vector<std::string> lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) DumpBranch(tree.topLevelItem(i), 0, lines);
    return lines;
}

TEST_F(TreeWorld, OpenedGroupTreeIsTheTreeOfOneInsertionAtATime) {
    // Names that differ only in case show whether members filled in on opening keep the same order
    // as members added singly.
    for (const char* name : {"Bows", "bows", "BOWS", "\xC4pfel", "apfel"})
        Unit("abcu" + std::string(name), name, "abcg1");
    Unit("abcu7", "Trainee", "abcg2")->m_bTraining = 1;
    Unit("abcc1", "Wagons", "abcg2");
    Unit("abcu8", "Veteran", "abcg2")->m_nExperience = 5000;
    Unit("abcu9", "Lost", "abcg9");  // no such army
    Unit("defu1", "Warband", "defg1");
    Put(model.m_MapShip, "abcs2", "raft")->m_strFleetId = "abcf1";
    Unit("abcu10", "Crew", "abcs2");
    Put(model.m_MapShip, "abcs3", "Adrift")->m_strFleetId = "abcf9";  // no such fleet
    Fleet("deff1", "Keels");
    Put(model.m_MapShip, "defs1", "Longship")->m_strFleetId = "deff1";
    Unit("defu2", "Rowers", "defs1");
    Army("zzzg1", "Strays");
    Unit("zzzu1", "Stray", "zzzg1");

    CTreeObject opened;
    opened.InitGroupTree();
    CTreeObject added;
    // Without a model the fill finds no objects, which leaves an empty tree ready for AddObject.
    // The model is put back before the first object is added.
    registry->m_pGameModel = nullptr;
    added.InitGroupTree();
    registry->m_pGameModel = &model;
    // Groups go first, then ships, then units, so that a carrier is in the tree before its
    // members.
    for (CGameArmy* army : model.m_MapArmy) added.AddObject(army);
    for (CGameFleet* fleet : model.m_MapFleet) added.AddObject(fleet);
    for (CGameShip* ship : model.m_MapShip) added.AddObject(ship);
    for (CGameUnit* unit : model.m_MapUnit) added.AddObject(unit);
    // Added again while their members wait: a group, and a ship with a unit aboard.
    for (CTreeObject* tree : {&opened, &added}) {
        tree->AddObject(legion);
        tree->AddObject(galley);
    }
    // Compared before anything is opened, so the filled tree has to count its waiting members to
    // reach the same size.
    EXPECT_EQ(opened.GetItemMapSize(), added.GetItemMapSize());
    // Opening both trees fully brings the waiting members in, and makes the open marks in the
    // dumps comparable.
    opened.expandAll();
    added.expandAll();
    EXPECT_EQ(Dump(opened), Dump(added));
}

TEST_F(TreeWorld, AGroupsMembersComeWhenTheGroupIsOpened) {
    CTreeObject tree;
    tree.resize(300, 600);
    tree.show();
    tree.InitGroupTree();
    QApplication::processEvents();
    // Searches by text and not through FindItem, because FindItem on an unopened group already
    // yields its members and would hide whether the keys do the work.
    auto Child = [](QTreeWidgetItem* parent, const std::string& text) {
        for (int i = 0; i < parent->childCount(); ++i)
            if (Text(parent->child(i)) == text) return parent->child(i);
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    QTreeWidgetItem* own = tree.GetRoot(Rules::kOwnRoot);
    QTreeWidgetItem* legionItem = Child(own, "legion");
    ASSERT_NE(legionItem, nullptr);
    tree.setFocus();
    tree.setCurrentItem(legionItem);
    QTest::keyClick(&tree, Qt::Key_Right);
    EXPECT_TRUE(legionItem->isExpanded());
    EXPECT_EQ(Children(legionItem), (std::vector<std::string>{"archers"}));
    // The item made by opening is the one the lookup returns, so an object has a single item.
    EXPECT_EQ(legionItem->child(0), tree.FindItem(archers));

    // "*" opens the whole branch: the fleet, its ship and the ship's units.
    QTreeWidgetItem* navyItem = Child(own, "Navy");
    ASSERT_NE(navyItem, nullptr);
    tree.setCurrentItem(navyItem);
    QTest::keyClick(&tree, Qt::Key_Asterisk);
    ASSERT_EQ(Children(navyItem), (std::vector<std::string>{"Galley"}));
    EXPECT_TRUE(navyItem->child(0)->isExpanded());
    EXPECT_EQ(Children(navyItem->child(0)), (std::vector<std::string>{"Marines"}));
}

TEST_F(TreeWorld, MembersNotYetShownAreRenamedJoinedAndDeletedWithTheirGroup) {
    Unit("defu1", "Warband", "defg1");
    CTreeObject tree;
    tree.InitGroupTree();
    const std::size_t before = tree.GetItemMapSize();
    // The marines have no item of their own yet, so the new name must last until the item is made
    // for the lookup below.
    tree.ChangeName(marines, "Sailors");
    EXPECT_EQ(Text(tree.FindItem(marines)), "Sailors");
    EXPECT_EQ(tree.FindItem(marines)->parent(), tree.FindItem(galley));

    // A unit joining a group whose members wait goes among them, sorted.
    tree.AddObject(Unit("abcu4", "Axes", "abcg1"));
    // The new unit and the waiting one come out as a single sorted list: "archers" before "Axes",
    // as r comes before x.
    EXPECT_EQ(Children(tree.FindItem(legion)), (std::vector<std::string>{"archers", "Axes"}));

    // The government's branch takes its groups' waiting members along.
    tree.DeleteObject(model.GetGovernment("def"));
    EXPECT_EQ(tree.FindItem(gauls), nullptr);
    EXPECT_EQ(tree.FindItem(model.GetUnit("defu1")), nullptr);
    // One more for "Axes", three less for the government, its army and the army's unit.
    EXPECT_EQ(tree.GetItemMapSize(), before + 1 - 3);
}

// Orders of the drop rows that act on the model as the real commands would.
class StubOrders : public ITreeDropOrders {
public:
    // Takes over as the installed order giver and remembers the previous one, which the destructor
    // puts back. The model is only referred to and must outlive this object.
    explicit StubOrders(CGameModel& model) : m_Model(model), m_pPrevious(InstallTreeDropOrders(this)) {}
    ~StubOrders() override { InstallTreeDropOrders(m_pPrevious); }
    bool GiveOrder(Rules::DropAction action, CGameObject* dragged, CGameObject* target, char armyOrder) override {
        // A line holds the action number, the dragged id, the target id or "-", and the order
        // letter if there is one, as in "4 abcn3 abc1 j". It is written before the refusal below,
        // so refused orders are logged too.
        m_Log.push_back(std::to_string(action) + " " + dragged->GetId() + " " + (target ? target->GetId() : "-") +
                        (armyOrder ? std::string(" ") + armyOrder : ""));
        if (!m_bGive) return false;
        if (action == Rules::kDropJoinArmy || action == Rules::kDropBreakArmy) {
            auto* unit = static_cast<CGameUnit*>(dragged);
            // The old carrier is kept by value, because the next lines overwrite the unit's field
            // and the emptied army is looked up by this id afterwards.
            const std::string old = unit->m_strCarrierId;
            if (action == Rules::kDropJoinArmy) {
                unit->m_strCarrierId = target->GetId();
            } else {
                CGameArmy* made = Put(m_Model.m_MapArmy, "abcg9", "Noname Army");
                unit->m_strCarrierId = made->m_strId;
            }
            // An army that lost its last unit goes, so the tree has to cope with a group that
            // vanishes from the model during a drop.
            if (m_Model.m_MapUnit.GetUnits(old).empty()) m_Model.DeleteArmy(m_Model.GetArmy(old));
        }
        if (action == Rules::kDropArmyToCity) static_cast<CGameArmy*>(dragged)->m_strMission = armyOrder;
        return true;
    }
    CGameModel& m_Model;
    ITreeDropOrders* m_pPrevious;
    std::vector<std::string> m_Log;
    bool m_bGive = true;
};

class TreeDrag : public TreeWorld {
protected:
    TreeDrag() {
        // A second unit in the legion, so that the army survives when the archers are dragged
        // away.
        Unit("abcu4", "Bows", "abcg1");
        tree.resize(300, 600);
        tree.m_pCity = city;
        tree.InitCellObjectTree(model.m_GameMap.GetListMoveObject(3, 3));
        // Items must be open, shown and laid out before a test asks for their positions; a row
        // inside a closed branch has no rectangle to aim at.
        tree.expandAll();
        tree.show();
        QApplication::processEvents();
    }
    QPoint At(const CGameObject* object) { return At(tree.FindItem(object)); }
    QPoint At(QTreeWidgetItem* item) { return tree.visualItemRect(item).center(); }
    // Plays a whole drag on the viewport, whose coordinates visualItemRect uses. The first move of
    // 12 pixels gets the drag started, the second reaches the target, and the release drops.
    void Drag(QPoint from, QPoint to) {
        QWidget* port = tree.viewport();
        QTest::mousePress(port, Qt::LeftButton, {}, from);
        QTest::mouseMove(port, from + QPoint(0, 12));
        QTest::mouseMove(port, to);
        QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    }
    std::string ParentOf(const CGameObject* object) {
        QTreeWidgetItem* item = tree.FindItem(object);
        return item ? Text(item->parent()) : "<gone>";
    }

    // Declared before the tree, so the orders are installed when the tree is built and still there
    // when it is destroyed.
    StubOrders orders{model};
    CTreeObject tree;
};

TEST_F(TreeDrag, UnitJoinsAnotherArmy) {
    Drag(At(archers), At(guard));
    // The leading 1 is the number of kDropJoinArmy, followed by the unit and its new army.
    EXPECT_EQ(orders.m_Log, (std::vector<std::string>{"1 abcu1 abcg2"}));
    EXPECT_EQ(ParentOf(archers), "Guard (left 20)");
    EXPECT_EQ(ParentOf(legion), "Your Armies and Fleets") << "the army keeps a unit";
    EXPECT_FALSE(tree.IsDragging());
}

TEST_F(TreeDrag, TheLastUnitLeavingRemovesItsArmy) {
    // The pikes are the guard's only unit, so the stub deletes that army and its item has to
    // follow.
    Drag(At(pikes), At(legion));
    EXPECT_EQ(orders.m_Log, (std::vector<std::string>{"1 abcu2 abcg1"}));
    EXPECT_EQ(ParentOf(pikes), "legion (left 20)");
    EXPECT_EQ(tree.FindItem(guard), nullptr);
    EXPECT_EQ(model.GetArmy("abcg2"), nullptr);
}

TEST_F(TreeDrag, DropsThatGiveNothing) {
    Drag(At(archers), At(legion));  // its own army
    Drag(At(legion), At(tree.GetRoot(Rules::kOwnRoot)));  // its parent
    Drag(At(legion), At(archers));  // inside its own branch
    Drag(At(spy), At(guard));       // a spy is not dragged
    Drag(At(marines), At(guard));   // nor a unit aboard
    Drag(At(navy), At(city));       // nor a fleet
    Drag(At(gauls), At(city));      // nor a foreign army
    Drag(At(archers), At(gauls));   // a foreign target
    // An empty log shows that these drops end before GiveOrder is called; a refusal by the orders
    // would have left a line.
    EXPECT_TRUE(orders.m_Log.empty());
    EXPECT_EQ(ParentOf(archers), "legion (left 20)");
}

TEST_F(TreeDrag, SpyArmyOntoTheCityGuardsIt) {
    Drag(At(spies), At(city));
    EXPECT_EQ(orders.m_Log, (std::vector<std::string>{"4 abcn3 abc1 j"}));
    // The stub stores 'j' as the army's mission, and the tree reads the new place from that.
    EXPECT_EQ(ParentOf(spies), "Roma");
    EXPECT_EQ(Children(tree.FindItem(spies)), (std::vector<std::string>{"Spy"}));
}

TEST_F(TreeDrag, UnitOntoTheRootFormsANewArmy) {
    Drag(At(archers), At(tree.GetRoot(Rules::kOwnRoot)));
    // Dropping on the root item counts as the top level, so the order carries no target and the
    // log shows "-".
    EXPECT_EQ(orders.m_Log, (std::vector<std::string>{"5 abcu1 -"}));
    EXPECT_EQ(ParentOf(archers), "Noname Army (left 20)");
    EXPECT_EQ(ParentOf(model.GetArmy("abcg9")), "Your Armies and Fleets");
}

TEST_F(TreeDrag, AnOrderNotGivenLeavesTheTree) {
    orders.m_bGive = false;
    Drag(At(archers), At(guard));
    // The single line shows that the order was asked for and refused, not skipped.
    EXPECT_EQ(orders.m_Log.size(), 1u);
    EXPECT_EQ(ParentOf(archers), "legion (left 20)");
}

TEST_F(TreeDrag, CaravanOntoTheCityUnloadsThroughItsCommand) {
    // With the test's orders taken out, the drops below run through the real command, which is why
    // the changes are looked for in the model and in the order list.
    InstallTreeDropOrders(nullptr);
    COrderSystem orderList;
    registry->m_pOrderSystem = &orderList;
    CGameUnit* wagons = Unit("abcc1", "Wagons", "abcg2");  // with the pikes
    CGameArmy* carts = Army("abcg8", "Carts");
    CGameUnit* mules = Unit("abcc2", "Mules", "abcg8");  // alone
    // The new units and army were only put into the model, so the tree is filled again to show
    // them.
    tree.InitCellObjectTree(model.m_GameMap.GetListMoveObject(3, 3));
    tree.expandAll();
    QApplication::processEvents();

    Drag(At(wagons), At(city));
    EXPECT_EQ(model.GetUnit("abcc1"), nullptr);
    EXPECT_EQ(tree.FindItem(wagons), nullptr);
    // The pikes remain in the guard, so only the wagons go. The mules below were alone, and their
    // army goes with them.
    EXPECT_NE(tree.FindItem(guard), nullptr);
    EXPECT_EQ(Children(tree.FindItem(guard)), (std::vector<std::string>{"Pikes"}));

    Drag(At(mules), At(city));
    EXPECT_EQ(model.GetArmy("abcg8"), nullptr);
    EXPECT_EQ(tree.FindItem(carts), nullptr);
    EXPECT_NE(orderList.FindOrder(32, "abcc1"), nullptr);
    EXPECT_NE(orderList.FindOrder(32, "abcc2"), nullptr);

    // Not enabled (not ready): nothing is unloaded and nothing moves.
    CGameUnit* late = Unit("abcc3", "Late", "abcg1");
    late->m_bReady = 0;
    tree.AddObject(late);
    tree.expandAll();
    QApplication::processEvents();
    Drag(At(late), At(city));
    // A refused unload leaves the unit in its army, and the check below shows that no message was
    // raised either.
    EXPECT_EQ(ParentOf(late), "legion (left 20)");
    EXPECT_TRUE(messages.Empty());
    // The order list is local to this test, so the registry must let go of it before it is
    // destroyed.
    registry->m_pOrderSystem = nullptr;
    InstallTreeDropOrders(&orders);
}

TEST_F(TreeDrag, DraggingAtTheLastVisibleRowScrollsOn) {
    // The names run from U10 to U49, always two digits, so they sort in number order. Forty rows
    // are far more than the 160 pixel window can show, which leaves room to scroll.
    for (int i = 0; i < 40; ++i) Unit("abcu" + std::to_string(20 + i), "U" + std::to_string(10 + i), "abcg1");
    tree.InitCellObjectTree(model.m_GameMap.GetListMoveObject(3, 3));
    tree.expandAll();
    tree.resize(300, 160);
    QApplication::processEvents();
    QWidget* port = tree.viewport();
    const QPoint from = At(archers);
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QTest::mouseMove(port, from + QPoint(0, 12));
    ASSERT_TRUE(tree.IsDragging());
    // Noted after the drag has begun, so that only the move to the last row can account for the
    // change.
    const int before = tree.verticalScrollBar()->value();
    QTreeWidgetItem* last = tree.itemAt(QPoint(1, port->height() - 1));
    // The row at the lower edge may be cut off. Its bottom at or beyond the port's height means it
    // isn't whole, and the row above is then the last one fully visible.
    if (tree.visualItemRect(last).bottom() >= port->height()) last = tree.itemAbove(last);
    QTest::mouseMove(port, At(last));
    EXPECT_GT(tree.verticalScrollBar()->value(), before);
    // The position is computed anew, since scrolling has moved the row since the last move.
    QTest::mouseRelease(port, Qt::LeftButton, {}, At(last));
    EXPECT_FALSE(tree.IsDragging());
}

}  // namespace
