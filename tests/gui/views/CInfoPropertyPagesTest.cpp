/*
 * Drives the city, group and event pages and the info band on a small model, with real clicks and
 * keys where the input matters. The fixtures put the model and the player into the registry, and a
 * test adds its objects before it creates a page. Selections on a page post centring messages to a
 * recording widget, which the tests empty with Take after each step. Popups go through a hook that
 * notes them and closes them at once, so no menu waits for input. The band tests need no page:
 * they compare the lines and pictures computed for an object.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "PutObject.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "model/objects/CGameUnitType.h"
#include "ui/UserMessages.h"
#include "ui/controls/CTreeEvent.h"
#include "ui/controls/CTreeObject.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/PopupRun.h"
#include "ui/views/CInfoBand.h"
#include "ui/views/CInfoPropertyPageCity.h"
#include "ui/views/CInfoPropertyPageEvent.h"
#include "ui/views/CInfoPropertyPageGroup.h"

namespace {

// Returns the stored object with its concrete type, so that a caller can go on to set its fields.
template <class Map>
auto* Put(Map& map, const std::string& id, const std::string& name) {
    return PutObject(map, id, name);
}

// Records the centring messages the pages post to the overview map.
class Overview : public QObject {
public:
    // The map column travels in WParam and the row in LParam. Returning true marks the message as
    // handled; other events keep the normal QObject treatment.
    bool event(QEvent* event) override {
        if (const CUserMessageEvent* m = AsUserMessage(event, UWM_GLOBAL_CENTERON)) {
            centred.push_back({int(m->WParam()), int(m->LParam())});
            return true;
        }
        return QObject::event(event);
    }
    // The messages are posted, not sent, so they are delivered here before the list is read. The
    // exchange leaves the list empty, so a call reports just what came since the last one, and a
    // late message cannot spill into the next check.
    std::vector<std::pair<int, int>> Take() {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(centred, {});
    }
    std::vector<std::pair<int, int>> centred;
};

// A null item gives an empty list, so a missing tree node shows up as a failed comparison and not
// as a crash.
std::vector<std::string> Children(const QTreeWidgetItem* item) {
    std::vector<std::string> texts;
    for (int i = 0; item && i < item->childCount(); ++i) texts.push_back(item->child(i)->text(0).toStdString());
    return texts;
}

using Centres = std::vector<std::pair<int, int>>;

// A popup of the main frame as a right click opened it: its first entry, the
// point and what the frame remembered for its commands.
struct ShownPopup {
    std::string first;
    QPoint at;
    const CGameObject* object;
    const CGameObject* subObject;
    const QWidget* notify;
    // Compares the object and window pointers by identity: an equal copy of a city would not
    // match.
    bool operator==(const ShownPopup&) const = default;
};

// GoogleTest finds this by argument lookup and prints a readable popup when a comparison fails,
// where it would otherwise dump bytes.
void PrintTo(const ShownPopup& p, std::ostream* os) {
    *os << p.first << " at " << p.at.x() << "," << p.at.y() << " object " << p.object << " sub " << p.subObject
        << " notify " << p.notify;
}

// A main frame whose popups are recorded and dismissed. The frame takes the
// registry's player and model over; the test's own are put back.
class FramePopups {
public:
    explicit FramePopups(CGameModel& model)
        : m_Frame(std::make_unique<CMainFrame>(m_Dir.path())),
          m_Hook([this](QMenu& menu, const QPoint& at) -> QAction* {
              // The hook runs while the frame still holds the selection for this popup, so the
              // three frame members are copied now. An empty menu is recorded with an empty first
              // entry.
              const QList<QAction*> entries = menu.actions();
              shown.push_back({entries.isEmpty() ? "" : entries.front()->text().toStdString(), at,
                               m_Frame->m_pSelObject, m_Frame->m_pSelSubObject, m_Frame->m_pNotifyWnd.data()});
              // No action is chosen, so none of the frame's commands runs.
              return nullptr;
          }) {
        // The body runs after the frame has been constructed, so these values replace what its
        // constructor put there. Setting them earlier would lose them.
        Reg().m_pGameModel = &model;
        Reg().m_strIDPlayer = "abc";
    }
    std::vector<ShownPopup> shown;

private:
    // The order of these members matters: the frame is built from the directory's path and the
    // hook reads the frame. Destruction runs backwards, so the hook goes before the frame and the
    // frame before its directory.
    TempDir m_Dir;
    std::unique_ptr<CMainFrame> m_Frame;
    CScopedPopupHook m_Hook;
};

class Pages : public ::testing::Test {
protected:
    // The first three characters of an id tie an object to its government: abc1 belongs to abc.
    // The relations place the governments in the city tree, with "4" under the enemies and "2"
    // under the alliance.
    Pages() {
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        registry->m_nTurnNumber = 4;
        Gov("abc", "Rome", "1");
        Gov("def", "Gaul", "4");
        Gov("ghi", "Egypt", "2");
    }
    void Gov(const std::string& id, const std::string& name, const std::string& relation) {
        Put(model.m_MapGovernment, id, name)->m_strRelation = relation;
    }
    // The default turn equals the registry's turn 4, which makes the city a current one. The tree
    // test passes 3 to get a city that is out of date.
    CGameCity* City(const std::string& id, const std::string& name, int x, int y, int turn = 4) {
        CGameCity* city = Put(model.m_MapCity, id, name);
        city->m_nX = short(x);
        city->m_nY = short(y);
        city->m_nInfoTurn = turn;
        return city;
    }
    template <class Page>
    void Show(Page& page) {
        // The receiver is set before the page is shown, and the final Take throws away any
        // centring caused by the first selection. What a test reads later comes from its own
        // actions.
        page.SetOverviewWindow(&overview);
        page.resize(240, 400);
        page.show();
        QApplication::processEvents();
        overview.Take();
    }

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    Overview overview;
};

// Seven cities go in and five come out: the one with the *** id and the one last seen in turn 3
// are not listed. Stray has no government in the model and sits directly under the neutral root,
// while the foreign cities with a government hang one level lower, below its name.
TEST_F(Pages, CityTreeFilesCitiesByOwnerAndRelation) {
    City("abc1", "Roma", 1, 1);
    City("def1", "Lutetia", 2, 2);
    City("def2", "Alesia", 3, 3);
    City("ghi1", "Thebes", 4, 4);
    City("***1", "Ruins", 5, 5);
    City("ghi2", "Old", 6, 6, 3);
    City("zzz1", "Stray", 7, 7);
    CInfoPropertyPageCity page(240, 400);
    Show(page);
    QTreeWidget* tree = page.GetTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Your Cities");
    EXPECT_EQ(tree->topLevelItem(3)->text(0), "Enemy Cities");
    using T = CInfoPropertyPageCity;
    EXPECT_EQ(Children(page.GetRoot(T::kOwnRoot)), (std::vector<std::string>{"Roma"}));
    EXPECT_EQ(Children(page.GetRoot(T::kEnemyRoot)), (std::vector<std::string>{"Gaul"}));
    // Lutetia was added before Alesia, so this order shows that the names are sorted.
    EXPECT_EQ(Children(page.GetRoot(T::kEnemyRoot)->child(0)), (std::vector<std::string>{"Alesia", "Lutetia"}));
    EXPECT_EQ(Children(page.GetRoot(T::kAllianceRoot)->child(0)), (std::vector<std::string>{"Thebes"}));
    EXPECT_EQ(Children(page.GetRoot(T::kNeutralRoot)), (std::vector<std::string>{"Stray"}));
    EXPECT_EQ(page.GetCurrentCity(), model.GetCity("abc1"));

    // An army does not belong on this page: the page reports an error and the tree stays usable
    // for the steps that follow.
    page.AddObject(Put(model.m_MapArmy, "abcg1", "Legion"));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CInfoPropertyPageCity::AddObject()"}));
    page.ChangeName(model.GetCity("def1"), "Paris");
    EXPECT_EQ(Children(page.GetRoot(T::kEnemyRoot)->child(0)), (std::vector<std::string>{"Alesia", "Paris"}));
    CGameCity* roma = model.GetCity("abc1");
    // From here on roma serves only as an address to compare with and is not dereferenced.
    page.DeleteObject(roma);
    EXPECT_NE(page.GetCurrentCity(), roma);
    EXPECT_EQ(page.FindItem(model.GetCity("abc1")), nullptr);
}

TEST_F(Pages, CitySelectionRecentresOnlyWithTheFlagAndRightClickOpensTheOwnCitysPopup) {
    CGameCity* roma = City("abc1", "Roma", 1, 2);
    CGameCity* lutetia = City("def1", "Lutetia", 8, 9);
    CInfoPropertyPageCity page(240, 400);
    Show(page);
    // An item below a closed parent has no visible rectangle, so a click aimed at its centre would
    // miss. The pending events are run so that the layout is up to date before positions are
    // taken.
    page.GetTree()->expandAll();
    QApplication::processEvents();
    // The flag has not been touched yet, so this also shows that the city page starts out
    // recentring the map.
    page.GetTree()->setCurrentItem(page.FindItem(lutetia));
    EXPECT_EQ(overview.Take(), (Centres{{8, 9}}));
    EXPECT_EQ(page.GetCurrentCity(), lutetia);

    // The view's selection: no move of the map.
    page.SetSelectionFlag(0);
    page.SelectObject(roma, 0);
    page.SetSelectionFlag(1);
    EXPECT_TRUE(overview.Take().empty());
    EXPECT_EQ(page.GetTree()->currentItem(), page.FindItem(roma));

    FramePopups popups(model);
    QWidget* port = page.GetTree()->viewport();
    // Taken once and used twice: as the place to click and, in global coordinates, as the place
    // where the popup must open.
    const QPoint romaAt = page.GetTree()->visualItemRect(page.FindItem(roma)).center();
    QTest::mouseClick(port, Qt::RightButton, {}, page.GetTree()->visualItemRect(page.FindItem(lutetia)).center());
    EXPECT_EQ(page.GetCurrentCity(), lutetia);
    EXPECT_TRUE(popups.shown.empty()) << "a foreign city has no popup";
    QTest::mouseClick(port, Qt::RightButton, {}, romaAt);
    EXPECT_EQ(page.GetCurrentCity(), roma);
    // A city popup carries no second object and names the page as the window to notify, unlike the
    // popups of the group page.
    EXPECT_EQ(popups.shown, (std::vector<ShownPopup>{{"Open city", port->mapToGlobal(romaAt), roma, nullptr, &page}}));
    EXPECT_EQ(page.GetTree()->currentItem(), page.FindItem(roma)) << "a right click selects nothing in the tree";
    popups.shown.clear();
    // A government's row is not a city: the click clears the current city and opens nothing.
    QTest::mouseClick(port, Qt::RightButton, {},
                      page.GetTree()->visualItemRect(page.FindItem(model.GetGovernment("def"))).center());
    EXPECT_EQ(page.GetCurrentCity(), nullptr);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_TRUE(overview.Take().empty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(Pages, CityBandLines) {
    CGameCity* roma = City("abc1", "Roma", 1, 2);
    roma->m_nPopulation = 1200;
    roma->m_nDefence = 3;
    CGameCity* stray = City("zzz1", "Stray", 1, 2);
    // The positions follow the last argument. With 300 the name lies at 296, four above it, and
    // the next lines at 312 and 326, while both pictures start at 300 itself.
    const InfoBand band = CInfoBand::OfCity(&model, roma, 300);
    EXPECT_EQ(band.lines, (std::vector<BandLine>{{62, 296, "Roma"}, {62, 312, "pop:1200 def:3"}, {62, 326, "Rome"}}));
    EXPECT_EQ(band.pictures, (std::vector<BandPicture>{{"sys9", false, false, 12, 300, 0, 288, 48, 36},
                                                       {"sys8", true, false, 12, 300, 0, 48, 48, 24}}));
    // No government has the id zzz, so the owner's line falls back to a fixed text instead of
    // being left out.
    EXPECT_EQ(CInfoBand::OfCity(&model, stray, 300).lines.back().text, "Unknown owner");
    EXPECT_TRUE(CInfoBand::OfCity(&model, nullptr, 300).lines.empty());
}

class GroupWorld : public Pages {
protected:
    // The page shown with every group of its tree opened.
    CTreeObject* ShowOpened(CInfoPropertyPageGroup& page) {
        Show(page);
        CTreeObject* tree = page.GetTree();
        // Units and ships lie below their groups, so the tree is opened to give each of them a
        // rectangle that can be clicked.
        tree->expandAll();
        QApplication::processEvents();
        return tree;
    }

    // Only the groups get a place; members are located through their carriers. Marines are aboard
    // abcs1, that ship belongs to fleet abcf1, and the fleet is at 7,8. Archers need one step:
    // their carrier is the army at 4,5. A carrier id may name either an army or a ship.
    GroupWorld() {
        legion = Put(model.m_MapArmy, "abcg1", "Legion");
        legion->m_nX = 4;
        legion->m_nY = 5;
        navy = Put(model.m_MapFleet, "abcf1", "Navy");
        navy->m_nX = 7;
        navy->m_nY = 8;
        galley = Put(model.m_MapShip, "abcs1", "Galley");
        galley->m_strFleetId = "abcf1";
        archers = Put(model.m_MapUnit, "abcu1", "Archers");
        archers->m_strCarrierId = "abcg1";
        marines = Put(model.m_MapUnit, "abcu2", "Marines");
        marines->m_strCarrierId = "abcs1";
    }
    CGameArmy* legion;
    CGameFleet* navy;
    CGameShip* galley;
    CGameUnit *archers, *marines;
};

TEST_F(GroupWorld, ClicksRecentreOnTheGroupAndKeysDoNot) {
    CInfoPropertyPageGroup page(240, 400);
    CTreeObject* tree = ShowOpened(page);
    QWidget* port = tree->viewport();
    struct Case {
        CGameObject* object;
        Centres centre;
    };
    // The targets of neighbouring cases differ, so a message left over from the case before would
    // be noticed. Legion comes last because the key press below starts from it and must move away.
    const Case cases[] = {{marines, {{7, 8}}}, {archers, {{4, 5}}}, {galley, {{7, 8}}}, {legion, {{4, 5}}}};
    for (const Case& c : cases) {
        QTest::mouseClick(port, Qt::LeftButton, {}, tree->visualItemRect(tree->FindItem(c.object)).center());
        EXPECT_EQ(overview.Take(), c.centre) << c.object->GetId();
        EXPECT_EQ(page.GetCurObject(), c.object);
        EXPECT_EQ(page.GetSelectionFlag(), 0);
    }
    tree->setFocus();
    // The arrow key changes the current object just as a click does, but posts no centring
    // message, since the flag is 0 after the clicks.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_NE(page.GetCurObject(), legion);
    EXPECT_TRUE(overview.Take().empty());

    // A unit whose ship the model lost moves nothing.
    marines->m_strCarrierId = "abcs9";
    tree->setCurrentItem(tree->FindItem(marines));
    page.OnSelchangedTree(true);
    EXPECT_TRUE(overview.Take().empty());

    // The view selects with the flag set: the map follows.
    page.SetSelectionFlag(1);
    page.SelectObject(navy, 0);
    page.SetSelectionFlag(0);
    EXPECT_EQ(overview.Take(), (Centres{{7, 8}}));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GroupWorld, RightClickOnEmptySpaceLeavesTheFlagSetAndDeletingClearsTheBand) {
    CInfoPropertyPageGroup page(240, 400);
    Show(page);
    CTreeObject* tree = page.GetTree();
    // Three pixels above the bottom edge is below the last row, as long as the tree is short
    // enough for the 400 pixel page. More objects in the fixture could put a row there.
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, QPoint(5, tree->viewport()->height() - 3));
    EXPECT_EQ(page.GetCurObject(), nullptr);
    EXPECT_EQ(page.GetSelectionFlag(), 1);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(tree->FindItem(legion)).center());
    EXPECT_EQ(page.GetCurObject(), legion);
    EXPECT_EQ(page.GetSelectionFlag(), 0);
    // The army takes its unit with it: afterwards neither may be current, and the page and its
    // tree must agree on what is. Archers has lost its item although just the army was deleted.
    page.DeleteObject(legion);
    EXPECT_NE(page.GetCurObject(), legion);
    EXPECT_NE(page.GetCurObject(), archers);
    EXPECT_EQ(page.GetCurObject(), tree->m_pCurObject);
    EXPECT_EQ(tree->FindItem(archers), nullptr);
}

TEST_F(GroupWorld, RightClickOpensTheObjectsPopupAtTheCursor) {
    CInfoPropertyPageGroup page(240, 400);
    CTreeObject* tree = ShowOpened(page);
    QWidget* port = tree->viewport();
    FramePopups popups(model);
    struct Case {
        CGameObject* clicked;
        ShownPopup popup;
    };
    // The group popups remember the group and its first member, the unit and
    // ship popups only the member and no window to notify.
    const Case cases[] = {
        {legion, {"Move Army", {}, legion, archers, nullptr}},
        {archers, {"Join Army", {}, legion, archers, nullptr}},
        {navy, {"Move Fleet", {}, navy, galley, nullptr}},
        {marines, {"Unload Ship", {}, navy, marines, nullptr}},
        {galley, {"Join Fleet", {}, navy, galley, nullptr}},
    };
    for (const Case& c : cases) {
        const QPoint at = tree->visualItemRect(tree->FindItem(c.clicked)).center();
        QTest::mouseClick(port, Qt::RightButton, {}, at);
        ShownPopup expected = c.popup;
        expected.at = port->mapToGlobal(at);
        EXPECT_EQ(popups.shown, (std::vector<ShownPopup>{expected})) << c.clicked->GetId();
        EXPECT_EQ(page.GetCurObject(), c.clicked);
        // Cleared after each case so that the comparison with a list of one also catches a popup
        // that opened twice.
        popups.shown.clear();
    }
    QTest::mouseClick(port, Qt::RightButton, {}, QPoint(5, port->height() - 3));
    EXPECT_TRUE(popups.shown.empty()) << "no object, no popup";
}

TEST_F(GroupWorld, GroupBandRowsByKind) {
    const int y0 = 300;
    auto Lines = [&](const CGameObject* object) {
        std::vector<std::string> texts;
        for (const BandLine& line : CInfoBand::OfGroup(&model, object, y0).lines) texts.push_back(line.text);
        return texts;
    };
    // A whole picture is written as its name alone, a cut-out as name@x,y of its source corner. So
    // sys4@48,0 below is the banner at offset 48 and sys9@96,72 the army's own picture.
    auto Pictures = [&](const CGameObject* object) {
        std::vector<std::string> names;
        for (const BandPicture& picture : CInfoBand::OfGroup(&model, object, y0).pictures)
            names.push_back(picture.name + (picture.whole ? "" : "@" + std::to_string(picture.srcX) + "," +
                                                                     std::to_string(picture.srcY)));
        return names;
    };
    legion->m_nSpeed = 3;
    legion->m_nTimeLeft = 12;
    // The third line joins the texts of both codes: order a gives Defence and mission d gives
    // Defence city.
    legion->m_strBattleOrder = "a";
    legion->m_strMission = "d";
    legion->m_nPictureX = 96;
    legion->m_nPictureY = 72;
    legion->m_nBannerOffset = 48;
    EXPECT_EQ(Lines(legion), (std::vector<std::string>{"Legion", "s:3 t:12 Rome", "Defence/Defence city"}));
    EXPECT_EQ(Pictures(legion), (std::vector<std::string>{"sys9@0,288", "sys4@48,0", "sys9@96,72"}));
    const InfoBand armyBand = CInfoBand::OfGroup(&model, legion, y0);
    EXPECT_EQ(armyBand.lines[1].y, y0 + 11);
    EXPECT_EQ(armyBand.pictures[1].y, y0 - 2);

    // An army with n as the fourth character of its id shows its mission name alone on the last
    // line, with no battle order before it.
    CGameArmy* spies = Put(model.m_MapArmy, "abcn1", "Eyes");
    spies->m_strMission = "j";
    EXPECT_EQ(Lines(spies).back(), spies->GetMissionName());
    // Neither speed nor time is set here, so s:0 and t:20 are the defaults of a new army.
    CGameArmy* wagons = Put(model.m_MapArmy, "defg1", "Wagons");
    wagons->m_nPictureY = 36;
    EXPECT_EQ(Lines(wagons), (std::vector<std::string>{"Wagons", "s:0 t:20 Gaul", "Caravan"}));
    // Two fallbacks at once: the missing government reads Unknown, and an order and mission
    // without a text drop the third line instead of leaving it blank.
    CGameArmy* lost = Put(model.m_MapArmy, "zzzg1", "Lost");
    lost->m_strMission = "z";
    EXPECT_EQ(Lines(lost), (std::vector<std::string>{"Lost", "s:0 t:20 Unknown"}));

    // Colonists replace the attack and defence values with their kind, and the weapon they carry
    // is not drawn. Once an equipment code is set, its picture takes the place of the cut-out.
    CGameUnit* settlers = Put(model.m_MapUnit, "abcu5", "Settlers");
    settlers->m_strArmorCode = "ppppp";
    settlers->m_strWeaponCode = "wsw";
    settlers->m_nSpeed = 2;
    settlers->m_nPeople = 100;
    EXPECT_EQ(Lines(settlers), (std::vector<std::string>{"Settlers", "s:2  Colonists", "p:100 No support city"}));
    EXPECT_EQ(Pictures(settlers), (std::vector<std::string>{"sys9@0,288", "sys9@0,216"}));
    settlers->m_strEquipmentCode = "eho";
    EXPECT_EQ(Pictures(settlers), (std::vector<std::string>{"sys9@0,288", "eho"}));

    // An ordinary unit shows its values, and its armour and weapon are drawn after the cut-out, in
    // that order. The last line stops at p:30, where the player's own settlers go on to their
    // support city.
    CGameUnit* soldier = Put(model.m_MapUnit, "defu1", "Warband");
    soldier->m_strArmorCode = "aleather";
    soldier->m_strWeaponCode = "wsw";
    soldier->m_nAttack = 4;
    soldier->m_nDefence = 2;
    soldier->m_nSpeed = 1;
    soldier->m_nPeople = 30;
    EXPECT_EQ(Lines(soldier), (std::vector<std::string>{"Warband", "a:4 d:2 s:1", "p:30"}));
    EXPECT_EQ(Pictures(soldier), (std::vector<std::string>{"sys9@0,288", "sys9@0,216", "aleather", "wsw"}));

    // The city and the resource are added so that the caravan below has something to resolve: its
    // armour code is the key of its cargo, and its people count is shown as the amount, c:40.
    City("abc1", "Roma", 1, 1);
    auto iron = std::make_unique<CGameResource>();
    iron->m_strCode = "miron";
    iron->m_strName = "Iron";
    model.m_MapResource.Put("miron", std::move(iron));
    CGameUnit* caravan = Put(model.m_MapUnit, "abcc1", "Carts");
    caravan->m_strArmorCode = "miron";
    caravan->m_nPeople = 40;
    caravan->m_nSpeed = 2;
    // The same field can hold the id of a government or of a city. The three values cover both and
    // an id that finds nothing: abc gives Government, abc1 the name Roma and abc9 the error text.
    caravan->m_strSupportCityId = "abc";
    EXPECT_EQ(Lines(caravan), (std::vector<std::string>{"Carts", "s:2 c:40 Iron", "Government"}));
    caravan->m_strSupportCityId = "abc1";
    EXPECT_EQ(Lines(caravan).back(), "City owner - Roma");
    caravan->m_strSupportCityId = "abc9";
    EXPECT_EQ(Lines(caravan).back(), "City owner - Error!!!");
    caravan->m_strArmorCode = "mgold";
    EXPECT_EQ(Lines(caravan)[1], "s:2 c:40 Unknown Cargo");
    // A foreign caravan names its owner and not a city, and the lookup of zzz fails.
    CGameUnit* theirs = Put(model.m_MapUnit, "zzzc1", "Mules");
    EXPECT_EQ(Lines(theirs).back(), "Owner - Error!!!");

    CGameUnit* spy = Put(model.m_MapUnit, "zzzn1", "Mole");
    EXPECT_EQ(Lines(spy)[1], "Unknown,Error");
    EXPECT_EQ(Pictures(spy), (std::vector<std::string>{"sys9@0,288", "sys9@0,252"}));

    // An order without a text removes the third line of a fleet too. Its picture sits four above
    // the base line, where that of an army sits two above.
    navy->m_strBattleOrder = "z";
    EXPECT_EQ(Lines(navy), (std::vector<std::string>{"Navy", "s:0 t:20 Rome"}));
    EXPECT_EQ(CInfoBand::OfGroup(&model, navy, y0).pictures[1].y, y0 - 4);
    // A ship uses the rows of a unit with its own sources: hull strength 9 appears as d:9 and the
    // crew of 50 as p:50.
    galley->m_strHullCode = "htrireme";
    galley->m_nHullStrength = 9;
    galley->m_nCrew = 50;
    EXPECT_EQ(Lines(galley), (std::vector<std::string>{"Galley", "a:0 d:9 s:0", "p:50 No support city"}));
    EXPECT_EQ(Pictures(galley), (std::vector<std::string>{"sys9@0,288", "htrireme"}));

    // A unit type is none of the kinds the band describes, so just the first cut-out remains, the
    // one that also opens the other picture lists here.
    CGameUnitType type;
    EXPECT_EQ(Pictures(&type), (std::vector<std::string>{"sys9@0,288"}));
    EXPECT_TRUE(Lines(&type).empty());
}

class EventWorld : public Pages {
protected:
    // The list takes the event over and hands back a plain pointer, which the tests use to
    // recognise the event's item in the tree.
    TurnEvent* Add(unsigned code, int x, int y) {
        auto event = std::make_unique<TurnEvent>();
        event->m_nCode = code;
        event->m_nX = short(x);
        event->m_nY = short(y);
        return model.m_ListEvent.AddTail(std::move(event));
    }
};

// The placeholder stands at the top level and not below a root, and the details button is not
// created at all.
TEST_F(EventWorld, NoEventsShowsOneItemAndNoDetails) {
    CInfoPropertyPageEvent page(240, 400);
    Show(page);
    ASSERT_EQ(page.GetTree()->topLevelItemCount(), 1);
    EXPECT_EQ(page.GetTree()->topLevelItem(0)->text(0), "No events");
    EXPECT_EQ(page.GetDetailsButton(), nullptr);
}

TEST_F(EventWorld, SelectingAnEventRecentresWhenItHasAPlace) {
    TurnEvent* placed = Add(201, 3, 4);
    // One negative coordinate is enough to leave an event without a place, even though the row is
    // valid.
    TurnEvent* nowhere = Add(202, -1, 4);
    CInfoPropertyPageEvent page(240, 400);
    Show(page);
    QPushButton* details = page.GetDetailsButton();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->text(), "Details");
    // The page is 240 wide, so a middle of 120 means that the button is centred.
    EXPECT_EQ(details->geometry().center().x(), 120);
    CTreeEvent* tree = page.GetTree();
    QTreeWidgetItem* root = tree->topLevelItem(0);
    // Looks through the children of the single root. The cast gives both return statements the
    // same type, which the lambda's deduced result requires.
    auto ItemOf = [&](const TurnEvent* e) {
        for (int i = 0; i < root->childCount(); ++i)
            if (CTreeEvent::EventOf(root->child(i)) == e) return root->child(i);
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    tree->setCurrentItem(ItemOf(placed));
    EXPECT_TRUE(details->isEnabled());
    EXPECT_EQ(overview.Take(), (Centres{{3, 4}}));
    tree->setCurrentItem(ItemOf(nowhere));
    EXPECT_TRUE(overview.Take().empty());
    // The root stands for no event, so there is nothing the button could show details of.
    tree->setCurrentItem(root);
    EXPECT_FALSE(details->isEnabled());
}

}  // namespace
