// The object popups of the main frame: their entries, separators and enabled
// states for the remembered objects, the units submenu that acts on the unit
// under the mouse, and the commands the chosen entries start.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "RecordBuilder.h"
#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/COrderSystem.h"
#include "orders/IViewSink.h"
#include "ui/ModalRun.h"
#include "ui/battle/CDlgGroundBattleSimulation.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CTabRows.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/CObjectMenu.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/PopupCommands.h"
#include "ui/frame/PopupRun.h"
#include "ui/reports/AdvisorReports.h"
#include "ui/reports/CDlgSortedReport.h"
#include "ui/views/CViewTactic.h"

namespace {

// One line per entry: its text, "(text)" when disabled, "-" for a separator,
// "text >" for a submenu.
std::vector<std::string> Describe(const QMenu& menu) {
    // The lines follow the order of the menu's actions, so a line's index equals its action's
    // index. Tests use this to read one entry by position, such as spy[3] or foreign[11].
    std::vector<std::string> lines;
    for (const QAction* action : menu.actions()) {
        // A separator is an action too, so it is handled first. Its text and enabled state do not
        // enter the result.
        if (action->isSeparator()) {
            lines.push_back("-");
            continue;
        }
        std::string text = action->text().toStdString();
        // The arrow goes on before the brackets, so a disabled submenu would read "(text >)" and
        // not "(text) >".
        if (action->menu()) text += " >";
        lines.push_back(action->isEnabled() ? text : "(" + text + ")");
    }
    return lines;
}

// Compares with the bare text, without the brackets and the arrow that Describe adds, so a
// disabled entry is found as well. The first match wins, submenus are not searched, and null means
// that no entry has this text.
QAction* Find(const QMenu& menu, const std::string& text) {
    for (QAction* action : menu.actions())
        if (action->text().toStdString() == text) return action;
    return nullptr;
}

// Adds groups and units to the world that TacticWorld provides. They are pushed in the constructor
// because Open() comes later, at the start of the test body; a test that needs more records pushes
// them before its own Open().
class FramePopups : public TacticWorld {
protected:
    FramePopups() {
        // An army of a recruit, a caravan, an elite and a caravan; a spy group;
        // an army without units.
        world.armies.push_back({.id = "abcg8", .name = "Mixed", .speed = 3, .x = 8, .y = 8});
        // The three groups stand at different places, at y 8, 10 and 12, so none of them has
        // another of the three beside it that its units could join.
        world.armies.push_back({.id = "abcn1", .name = "Eyes", .speed = 3, .x = 8, .y = 10});
        world.armies.push_back({.id = "abcg9", .name = "Empty", .speed = 3, .x = 8, .y = 12});
        // The carrier ties a unit to its army by id. The push order matters too: the submenu is
        // expected to list Recruits, Cart, Guards, Wagon.
        world.units.push_back({.id = "abcu8", .carrier = "abcg8", .name = "Recruits", .people = 5, .speed = 3});
        world.units.push_back({.id = "abcc8", .carrier = "abcg8", .name = "Cart", .people = 1, .speed = 3});
        // Guards differ from Recruits in having an attack of 2 and an experience of 40, and the
        // icon check expects index 4 for them against 0 for Recruits.
        world.units.push_back(
            {.id = "abcu9", .carrier = "abcg8", .name = "Guards", .people = 5, .attack = 2, .speed = 3, .experience = 40});
        world.units.push_back({.id = "abcc9", .carrier = "abcg8", .name = "Wagon", .people = 1, .speed = 3});
        world.units.push_back({.id = "abcn2", .carrier = "abcn1", .name = "Shadow", .people = 1, .speed = 3});
    }

    // Shows a popup through show; the hook describes it and chooses the entry
    // of that text (none: dismissed).
    std::vector<std::string> Popup(const std::function<void()>& show, const std::string& choose = {}) {
        // Filled by the hook while show runs, so it is complete when show returns. An empty result
        // means that no popup came up or that it had no entries, which is what the cargo route
        // case expects.
        std::vector<std::string> lines;
        CScopedPopupHook hook([&](QMenu& menu, const QPoint&) -> QAction* {
            lines = Describe(menu);
            // The menu has been described before the choice is returned, so the lines show the
            // states before the chosen command changes something. A text that Find does not know
            // gives null, which counts as a dismissal: a misspelt entry shows up as a missing
            // effect, not as an error here.
            return choose.empty() ? nullptr : Find(menu, choose);
        });
        show();
        return lines;
    }

    // Asks the frame again at each call instead of keeping a reference, so it follows a change of
    // model. It dereferences without a check and therefore needs a frame with a loaded model.
    CGameModel& Model() { return *frame->GetGameModel(); }
};

TEST_F(FramePopups, AnArmysPopupListsItsEntriesAndItsUnitsInCollectionOrder) {
    Open();
    CGameArmy* army = Model().GetArmy("abcg8");
    QMenu* units = nullptr;
    std::vector<std::string> lines;
    {
        // Uses its own hook instead of Popup() because the submenu has to be picked up while the
        // popup is still there.
        CScopedPopupHook hook([&](QMenu& menu, const QPoint&) -> QAction* {
            lines = Describe(menu);
            // The units submenu hangs on the last entry. The pointer is used long after the popup
            // is gone, which works because the frame holds the submenu in m_pObjectMenu.
            units = menu.actions().back()->menu();
            return nullptr;
        });
        frame->ShowArmyMenu(army, 10, 10);
    }
    // Fifteen lines, counted from 0 with the separators: the order entry is at 3, the enemy view
    // at 11 and the submenu at 14. The next test relies on the first two positions.
    EXPECT_EQ(lines, (std::vector<std::string>{"Move Army", "(Send Army)", "-", "Set Army Order", "Set Battle Order",
                                               "Training Experience", "Change Name", "-",
                                               "(Add Prisoners in City)",
                                               "(Change Building Name)", "-", "(Enemy View)", "Army Info", "-",
                                               "Units of Army >"}));
    // The popup was dismissed, yet both selections are set: showing it is enough to remember the
    // army and its first unit, no entry has to be chosen.
    EXPECT_EQ(frame->m_pSelObject, army);
    EXPECT_EQ(frame->m_pNotifyWnd, nullptr);
    EXPECT_EQ(frame->m_pSelSubObject, Model().GetUnit("abcu8")) << "the first unit";

    // The lines below dereference the submenu, so a null pointer has to end the test here.
    ASSERT_NE(units, nullptr);
    ASSERT_EQ(units, frame->m_pObjectMenu.get()) << "the submenu stays until the next group popup";
    // The caravans stand between the land units just as they were pushed; the list is not grouped
    // by kind.
    EXPECT_EQ(Describe(*units), (std::vector<std::string>{"Recruits >", "Cart >", "Guards >", "Wagon >"}));
    const QList<QAction*> entries = units->actions();
    // ObjectOf gives back the object that an entry stands for, and IconIndex turns it into a
    // picture number. Both caravans get 6, while the two land units differ, 0 for Recruits and 4
    // for Guards.
    std::vector<int> icons;
    for (const QAction* entry : entries) icons.push_back(CObjectMenu::IconIndex(CObjectMenu::ObjectOf(entry)));
    EXPECT_EQ(icons, (std::vector<int>{0, 6, 4, 6}));
    EXPECT_FALSE(entries[0]->icon().isNull());

    // Hovering the second entry makes its caravan the unit the entries act
    // on; its submenu holds the caravan's entries, the third the land unit's.
    emit units->hovered(entries[1]);
    // The hover alone moves the secondary selection from the first unit to the caravan; its
    // submenu has not been opened yet.
    EXPECT_EQ(frame->m_pSelSubObject, Model().GetUnit("abcc8"));
    QMenu* caravan = entries[1]->menu();
    // Sent by hand in place of Qt, which emits this signal just before a menu appears. The entries
    // are read after it, so a submenu may be filled as late as that.
    emit caravan->aboutToShow();
    EXPECT_EQ(Describe(*caravan),
              (std::vector<std::string>{"(Join Army)", "Break Army", "-", "(Load Ship)", "(Unload Caravan)", "-",
                                        "Set Sell Price", "Buy Goods from this Caravan", "-", "Change Name", "-",
                                        "Disband", "-", "Unit Info"}))
        << "a caravan away from a city has nothing to unload, no army to join and no fleet to board";
    QMenu* land = entries[2]->menu();
    // No hover on the third entry comes first, so opening the submenu has to select Guards by
    // itself.
    emit land->aboutToShow();
    EXPECT_EQ(frame->m_pSelSubObject, Model().GetUnit("abcu9"));
    // Away from a city, with one city and nothing to build, the unit's own commands say no.
    EXPECT_EQ(Describe(*land), (std::vector<std::string>{"(Join Army)", "Break Army", "-", "(Load Ship)",
                                                         "(Add to City)", "-", "Establish City", "(Build)", "-",
                                                         "Change Name", "(Support City)", "(Upgrade)", "-",
                                                         "Disband", "-", "Unit Info"}));

    // An army without units: an empty submenu, the secondary object as it was.
    lines = Popup([&] { frame->ShowArmyMenu(Model().GetArmy("abcg9"), 0, 0); });
    EXPECT_EQ(lines.back(), "Units of Army >");
    // The popup of the empty army has replaced the former submenu, so the pointers taken from that
    // one, units and its entries, must not be used from here on.
    EXPECT_TRUE(frame->m_pObjectMenu->isEmpty());
    EXPECT_EQ(frame->m_pSelSubObject, Model().GetUnit("abcu9"));
}

TEST_F(FramePopups, ASpyGroupReadsSetSpyMissionAndOnlyForeignArmiesHaveAnEnemyView) {
    Open();
    std::vector<std::string> spy = Popup([&] { frame->ShowArmyMenu(Model().GetArmy("abcn1"), 0, 0); });
    // Position 3 is the order entry, whose text depends on the kind of group: "Set Army Order" for
    // the mixed army, "Set Spy Mission" for this one. Position 11 is the enemy view.
    EXPECT_EQ(spy[3], "Set Spy Mission");
    EXPECT_EQ(spy[11], "(Enemy View)");
    // The same two positions with the states turned round: for a foreign army the order entry is
    // disabled and the enemy view enabled.
    std::vector<std::string> foreign = Popup([&] { frame->ShowArmyMenu(Model().GetArmy("xyzg2"), 0, 0); });
    EXPECT_EQ(foreign[3], "(Set Army Order)") << "a foreign army takes no orders of the player";
    EXPECT_EQ(foreign[11], "Enemy View");
    EXPECT_EQ(foreign[0], "(Move Army)") << "a foreign army does not move for the player";

    // The enemy view reaches the tactical map with the army.
    MessageRecorder tactic(view);
    Popup([&] { frame->ShowArmyMenu(Model().GetArmy("xyzg2"), 0, 0); }, "Enemy View");
    Deliver();
    EXPECT_TRUE(view->State().m_bEnemyView);
    EXPECT_EQ(view->State().m_pSelected, Model().GetArmy("xyzg2"));
}

TEST_F(FramePopups, AFleetAndAShipShowTheirEntriesWithRepairNeverEnabled) {
    Open();
    std::vector<std::string> fleet = Popup([&] { frame->ShowFleetMenu(Model().GetFleet("abcf1"), 0, 0); });
    // Its boat carries no weapons: nothing to train.
    EXPECT_EQ(fleet, (std::vector<std::string>{"Move Fleet", "(Send Fleet)", "-", "Set Battle Order",
                                               "(Training Experience)", "Change Name", "-", "Enemy View",
                                               "Fleet Info", "-", "Ships of Fleet >"}));
    // As with an army, showing the popup selects the first member of the group, here the boat.
    EXPECT_EQ(frame->m_pSelSubObject, Model().GetShip("abcs1"));
    EXPECT_EQ(Describe(*frame->m_pObjectMenu), std::vector<std::string>{"Boat >"});

    // The last argument is the window to notify, null here since the popup does not come from a
    // report.
    std::vector<std::string> ship = Popup([&] { frame->ShowShipMenu(Model().GetShip("abcs1"), 0, 0, nullptr); });
    // A lone ship of a lone fleet, and one city of the player.
    EXPECT_EQ(ship, (std::vector<std::string>{"(Join Fleet)", "(Break Fleet)", "-", "(Repair/Upgrade Ship)",
                                              "(Support City)", "Change Name", "-", "Disband", "-", "Ship Info"}));
    // The entry is enabled for the fleet, but choosing it brings up a message instead of a view.
    Popup([&] { frame->ShowFleetMenu(Model().GetFleet("abcf1"), 0, 0); }, "Enemy View");
    // Compares the whole list, so it also shows that the two popups before raised no message. The
    // spelling counts: this text has a small c, whereas "Under Construction" elsewhere has a
    // capital one.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Under construction"});
}

TEST_F(FramePopups, TheResourcePopupsShowTheirEntries) {
    Open();
    CGameCity* city = Model().GetCity("abc1");
    CGameUnit* unit = Model().GetUnit("abcu1");
    CGameArmy* army = Model().GetArmy("abcg1");
    CGameShip* ship = Model().GetShip("abcs1");
    using Lines = std::vector<std::string>;
    // A row holds a closure, not a finished menu, so the popup is built when the loop reaches the
    // row and reflects the selections and the model at that moment.
    struct Case {
        const char* name;
        std::function<void()> show;
        Lines lines;
    };
    // The rows share one frame and run from top to bottom. The popups are dismissed, so no command
    // runs between them, but the remembered objects pass from row to row.
    const Case cases[] = {
        {"support", [&] { frame->ShowSupportMenu(unit, 0, 0, nullptr); },
         {"(Support city)", "-", "Disband", "-", "Info"}},  // one city only
        {"city", [&] { frame->ShowCityMenu(city, 0, 0, nullptr); },
         {"Open city", "-", "Rename city", "(Remove city)"}},  // a city of more than 100 people
        // No economic science left to research.
        {"science field 3", [&] { frame->ShowScienceMenu(city, 3, 0, 0, nullptr); }, {"(Set research)"}},
        {"science field 0", [&] { frame->ShowScienceMenu(city, 0, 0, 0, nullptr); }, {"(Set research)"}},
        {"science field 7", [&] { frame->ShowScienceMenu(city, 7, 0, 0, nullptr); }, {"(Set research)"}},
        {"resource", [&] { frame->ShowResourceMenu(city, nullptr, 0, 0, nullptr); },
         {"Keep resources", "-", "Info"}},
        {"defencer", [&] { frame->ShowDefencerMenu(army, 0, 0, nullptr); }, {"Set order", "-", "Info"}},
        {"security of a spy group", [&] { frame->ShowSecurityMenu(Model().GetArmy("abcn1"), 0, 0, nullptr); },
         {"Set spy order", "-", "(Disband)", "-", "Info"}},
        {"security of a spy", [&] { frame->ShowSecurityMenu(Model().GetUnit("abcn2"), 0, 0, nullptr); },
         {"Set spy order", "-", "Disband", "-", "Info"}},
        {"cargo route", [&] { frame->ShowCargoRouteMenu(nullptr, 0, 0, nullptr); }, {}},
        {"government", [&] { frame->ShowGovernmentMenu(Model().GetGovernment("abc"), 0, 0); }, {"Copy"}},
        {"ship info", [&] { frame->ShowShipInfoMenu(ship, 0, 0); }, {"Ship info"}},
        {"unit info", [&] { frame->ShowUnitInfoMenu(unit, 0, 0); }, {"Unit info"}},
        {"spy unit", [&] { frame->ShowUnitMenu(Model().GetUnit("abcn2"), 0, 0, nullptr); },
         {"(Load Ship)", "-", "Change Name", "-", "Disband", "-", "Unit Info"}},
    };
    for (const Case& c : cases) {
        // The comparison below sits on one line for the whole table, so the row's name is what
        // tells a failure's origin.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Popup(c.show), c.lines);
    }
    // The last row showed the popup of this spy, so it must be the secondary object left behind. A
    // row added at the end of the table changes the expected object.
    EXPECT_EQ(frame->m_pSelSubObject, Model().GetUnit("abcn2"));
}

TEST_F(FramePopups, InformationEntriesOpenTheDialogOfTheirObject) {
    // The code decides which dialog "Info" opens: v1 leads to the ship hull dialog, the stone's
    // xa1 to the resource dialog.
    world.resources.push_back({.code = "v1", .name = "Galley"});
    // Five types whose codes begin with different letters. Among the rows below q1 opens the
    // wonders dialog, while d1, a1, v2 and s1 open the building dialog. Like the buildings, they
    // have to be in the world before Open().
    world.buildingTypes = {{.code = "q1", .name = "Colossus"}, {.code = "d1", .name = "Market"},
                           {.code = "a1", .name = "Mill"},     {.code = "v2", .name = "Dock"},
                           {.code = "s1", .name = "Academy"}};
    world.buildings = {{.id = "abcb1", .type = "q1", .name = "Colossus", .city = "abc1"},
                       {.id = "abcb2", .type = "d1", .name = "Market", .city = "abc1"},
                       {.id = "abcb3", .type = "a1", .name = "Mill", .city = "abc1"},
                       {.id = "abcb4", .type = "v2", .name = "Dock", .city = "abc1"},
                       {.id = "abcb5", .type = "s1", .name = "Academy", .city = "abc1"}};
    Open();
    // Described resources: their dialogs take the caption.
    std::vector<std::uint8_t> descriptions;
    // A record is a head of 12 bytes, with the code at offset 0 and a 32-bit 1 at offset 8,
    // followed by one byte of text. Two records make 2 * 13 = 26 bytes.
    for (const char* code : {"xa1", "v1"}) {
        RecordBuilder head(12);
        head.Record().Text(0, code).U32(8, 1);
        descriptions.insert(descriptions.end(), head.Bytes().begin(), head.Bytes().end());
        descriptions.push_back('.');
    }
    // The folder is taken from the registry once the game is open, and the file has to be there
    // before the loop below shows the first resource dialog.
    WriteBytes(registry->m_strTurnDir / "descrpt.dat", descriptions);
    CGameModel& model = Model();
    CGameUnit* unit = model.GetUnit("abcu1");
    CGameShip* ship = model.GetShip("abcs1");
    CGameCity* city = model.GetCity("abc1");
    const auto building = [&](const char* id) { return model.GetBuilding(id); };
    CGameResource* stone = model.GetResource("xa1");
    CGameResource* galley = model.GetResource("v1");
    // Stops early if a looked-up object is missing; otherwise the rows would show popups for null
    // objects, and one row does that on purpose.
    ASSERT_TRUE(stone && galley && building("abcb5"));
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* entry;
        // An empty text means that the entry must not open a dialog, as for "Info" on a null
        // resource.
        std::string shown;  // dialog class and caption
    };
    const Case cases[] = {
        {"unit", [&] { frame->ShowUnitMenu(unit, 0, 0, nullptr); }, "Unit Info", "CDlgInfoUnit   Unit Info"},
        {"ship", [&] { frame->ShowShipMenu(ship, 0, 0, nullptr); }, "Ship Info", "CDlgInfoShip   Ship Info"},
        {"unit info", [&] { frame->ShowUnitInfoMenu(unit, 0, 0); }, "Unit info", "CDlgInfoUnit   Unit Info"},
        {"ship info", [&] { frame->ShowShipInfoMenu(ship, 0, 0); }, "Ship info", "CDlgInfoShip   Ship Info"},
        {"support of a unit", [&] { frame->ShowSupportMenu(unit, 0, 0, nullptr); }, "Info",
         "CDlgInfoUnit   Unit Info"},
        {"support of a ship", [&] { frame->ShowSupportMenu(ship, 0, 0, nullptr); }, "Info",
         "CDlgInfoShip   Ship Info"},
        {"defencer", [&] { frame->ShowDefencerMenu(model.GetArmy("abcg1"), 0, 0, nullptr); }, "Info",
         "CDlgInfoArmy   Army Info"},
        {"resource", [&] { frame->ShowResourceMenu(city, stone, 0, 0, nullptr); }, "Info",
         "CDlgInfoResource   Resource - Stone"},
        {"ship hull", [&] { frame->ShowResourceMenu(city, galley, 0, 0, nullptr); }, "Info",
         "CDlgInfoShipHull   Ship Hull - Galley"},
        {"no resource", [&] { frame->ShowResourceMenu(city, nullptr, 0, 0, nullptr); }, "Info", ""},
        {"wonder", [&] { frame->ShowBuildingMenu(building("abcb1"), 0, 0, nullptr, false); }, "Building info",
         "CDlgInfoWonders   City Building Type - Colossus"},
        {"building", [&] { frame->ShowBuildingMenu(building("abcb2"), 0, 0, nullptr, false); }, "Building info",
         "CDlgInfoBuilding   City Building Type - Market"},
        {"production", [&] { frame->ShowBuildingMenu(building("abcb3"), 0, 0, nullptr, false); }, "Building info",
         "CDlgInfoBuilding   City Building Type - Mill"},
        {"hull production", [&] { frame->ShowProductionMenu(building("abcb4"), 0, 0, nullptr, false); },
         "Building info", "CDlgInfoBuilding   City Building Type - Dock"},
        {"type science", [&] { frame->ShowTypeScienceMenu(building("abcb5"), 0, 0, nullptr, false); },
         "Building info", "CDlgInfoBuilding   City Building Type - Academy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> shown;
        // Takes the place of the modal run: notes the class name, a blank and the caption, then
        // rejects. The captions of the object dialogs begin with two blanks, so "CDlgInfoUnit" + "
        // " + "  Unit Info" gives the three blanks seen in the table.
        CScopedModalHook modal([&](QDialog& d) {
            shown.push_back(std::string(d.metaObject()->className()) + " " + d.windowTitle().toStdString());
            return int(QDialog::Rejected);
        });
        Popup(c.show, c.entry);
        // Comparing the whole list catches a second dialog as well as a missing one.
        EXPECT_EQ(shown, c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    }
    // The ships submenu's entries act on the ship under the mouse.
    std::vector<std::string> shown;
    // The hooks of the loop ended with their rows, so this part needs one of its own. It notes
    // just the caption, hence the expected text without a class name.
    CScopedModalHook modal([&](QDialog& d) {
        shown.push_back(d.windowTitle().toStdString());
        return int(QDialog::Rejected);
    });
    // Dismissed on purpose: what counts is the ship it leaves as the secondary object, on which
    // the command sent next acts.
    Popup([&] { frame->ShowFleetMenu(model.GetFleet("abcf1"), 0, 0); });
    frame->OnPopupCommand(frame::ID_SHIP_INFO);
    EXPECT_EQ(shown, std::vector<std::string>{"  Ship Info"});
    // A unit's entry does not open for a ship.
    frame->OnPopupCommand(frame::ID_UNIT_INFO);
    EXPECT_EQ(shown.size(), 1u);
    const std::vector<std::string> texts = messages.Texts();
    // Counts this one text instead of asking for an empty recorder, so another message would not
    // fail the test.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Under Construction"), 0);
}

TEST_F(FramePopups, SupportCityAndDisbandOfTheSupportPopupGiveTheUnitsOrTheShipsOrder) {
    // With a single city the popup shows "(Support city)", because there is no other to choose.
    // The second city enables the entry.
    world.cities.push_back({.id = "abc2", .name = "Ostia", .x = 12, .y = 8, .population = 1000});
    Open();
    CGameUnit* unit = Model().GetUnit("abcu1");
    CGameShip* ship = Model().GetShip("abcs2");
    // A reference to the system's own list, so size() and back() follow the orders as they are
    // added.
    const OrderList& order = frame->GetOrderSystem()->m_OrderList;
    struct Case {
        const char* name;
        CGameObject* object;
        const char* entry;
        std::uint32_t code;
    };
    // The order of the rows matters: both kinds of row use the same unit and ship, so the support
    // orders have to come before the disband orders that remove them.
    const Case cases[] = {
        {"unit support", unit, "Support city", 29},
        {"ship support", ship, "Support city", 47},
        {"unit disband", unit, "Disband", 23},
        {"ship disband", ship, "Disband", 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answers are prepared before the popup because the command, and with it the question,
        // runs inside Popup(). Setting both in each pass lets the rows share the loop.
        prompt->Choose(1);  // the other city
        prompt->Answer(true);
        // Taken anew in each pass, as orders from earlier rows stay in the list.
        const std::size_t before = order.size();
        const std::string id = c.object->GetId();  // a disbanded object is gone
        std::vector<std::string> lines = Popup([&] { frame->ShowSupportMenu(c.object, 0, 0, nullptr); }, c.entry);
        EXPECT_EQ(lines, (std::vector<std::string>{"Support city", "-", "Disband", "-", "Info"}));
        ASSERT_EQ(order.size(), before + 1);
        EXPECT_EQ(order.back()->m_nCode, c.code);
        EXPECT_EQ(order.back()->m_strParam0, id);
    }
    // The security popup's spy group has neither order.
    frame->m_pSelObject = frame->m_pSelSubObject = Model().GetArmy("abcn1");
    EXPECT_FALSE(frame->IsPopupEnabled(frame::ID_SUPPORT_DISBAND));
    EXPECT_FALSE(frame->IsPopupEnabled(frame::ID_SUPPORT_SUPPORTCITY));
}

TEST_F(FramePopups, ChoosingAnEntryReplacesTheWaitingMove) {
    Open();
    std::vector<std::string> calls;
    // The frame already holds a waiting command, so the move has to take the place of one instead
    // of filling an empty slot.
    frame->m_pCurrentCommand = std::make_unique<RecordingCommand>(calls);
    Popup([&] { frame->ShowArmyMenu(Model().GetArmy("abcg1"), 0, 0); }, "Move Army");
    ASSERT_NE(frame->m_pCurrentCommand, nullptr);
    // Code 2 is the move. It still needs a point on the map, which is why the command stays
    // current and the view is in point mode.
    EXPECT_EQ(frame->m_pCurrentCommand->m_nCode, 2u);
    EXPECT_TRUE(view->State().m_bPointMode);
    // Ends the move's point mode by hand, so that the last check tells whether the keep order
    // starts one of its own. The move itself is left to be replaced.
    view->EndPointMode();

    Popup([&] { frame->ShowResourceMenu(Model().GetCity("abc1"), nullptr, 0, 0, nullptr); }, "Keep resources");
    ASSERT_NE(frame->m_pCurrentCommand, nullptr);
    EXPECT_EQ(frame->m_pCurrentCommand->m_nCode, 58u) << "the keep order in place of the move";
    EXPECT_FALSE(view->State().m_bPointMode);
}

TEST_F(FramePopups, AReportsRightClickOpensTheRowsPopupWithTheReportToRefresh) {
    Open();
    struct Case {
        int report;
        const char* first;
        const char* last;
    };
    // The two reports list different kinds of objects, a city and a unit, so the first and last
    // entries tell whether the popup fits the row.
    const Case cases[] = {
        {frame::ID_ADVISORS_CITIES, "Open city", "(Remove city)"},  // too many people to remove
        {frame::ID_ADVISORS_WARUNITS, "(Join Army)", "Unit Info"},  // no other army beside it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        std::vector<std::string> lines;
        QWidget* notified = nullptr;
        // Runs while the report is open. The popup hook is nested inside it, because the right
        // click happens during the modal run.
        CScopedModalHook modal([&](QDialog& d) {
            auto& report = static_cast<CDlgSortedReport&>(d);
            // OnRclickList() gets neither a position nor an item, so the row is chosen by making
            // it the current one first.
            report.List()->setCurrentItem(report.List()->topLevelItem(0));
            CScopedPopupHook popup([&](QMenu& menu, const QPoint&) -> QAction* {
                lines = Describe(menu);
                // Read while the popup is up, when the frame must know the report as the window to
                // refresh after a command.
                notified = frame->m_pNotifyWnd;
                EXPECT_EQ(notified, &d);
                return nullptr;
            });
            report.OnRclickList();
            return int(QDialog::Rejected);
        });
        OpenAdvisorReport(c.report, frame.get());
        // front() and back() of an empty vector are undefined, so a popup that did not appear has
        // to end the test here.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.first);
        EXPECT_EQ(lines.back(), c.last);
        EXPECT_NE(notified, nullptr);
    }
    EXPECT_TRUE(messages.Empty()) << "no stand-in message";
}

// "Open city" from a report that runs modally: the city window stands over the
// report and takes the mouse at once; closing it goes back to the report, and
// closing the report closes a city window still open.
TEST_F(FramePopups, ACityOpenedFromAModalReportStandsOverItAndTakesTheMouse) {
    Open();
    CRegistry& reg = Reg();
    // Counts the runs of the report. The first closes the city window itself, the second leaves it
    // open for the report to close.
    int pass = 0;
    CScopedModalHook modal([&](QDialog& d) {
        auto& report = static_cast<CDlgSortedReport&>(d);
        // The hook stands in for the modal run, so it has to make the dialog modal and show it
        // itself. The modality comes first, since Qt does not apply a change to a window that is
        // already visible.
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        report.List()->setCurrentItem(report.List()->topLevelItem(0));
        {
            // This hook chooses an entry instead of dismissing the popup, so the city window opens
            // inside OnRclickList(). The surrounding braces end the hook before the mouse is used.
            CScopedPopupHook popup([&](QMenu& menu, const QPoint&) { return Find(menu, "Open city"); });
            report.OnRclickList();
        }
        CCityFrame* city = reg.g_pCityFrame;
        if (!city) {
            // An ASSERT would not compile in a lambda that returns int, because it leaves with a
            // plain return. Adding the failure and returning the result by hand does the same job.
            ADD_FAILURE() << "no city window";
            return int(QDialog::Rejected);
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(city));
        EXPECT_EQ(city->windowHandle()->transientParent(), d.windowHandle()) << "in front of the report";
        auto* tabs = qobject_cast<CTabRows*>(city->GetSheet()->tabBar());
        if (!tabs) {
            ADD_FAILURE() << "no tab rows";
            return int(QDialog::Rejected);
        }
        // TabRect() counts from the corner of the tab rows, but the click is addressed to the
        // city's window, so the centre has to be mapped to that.
        const QPoint tab = tabs->mapTo(city, tabs->TabRect(3).center());
        // The click enters at the window level, where Qt holds back input for windows blocked by a
        // modal one. The change of page therefore proves that the report does not block the city
        // window.
        QTest::mouseClick(city->windowHandle(), Qt::LeftButton, {}, tab);
        EXPECT_EQ(city->GetSheet()->currentIndex(), 3) << "the click reached the city window";
        if (++pass == 1) {
            city->close();
            EXPECT_EQ(reg.g_pCurrentCity, nullptr);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QGuiApplication::modalWindow(), d.windowHandle()) << "back to the report";
        }
        // Hidden before the modality is taken back, for the same reason that it was set before
        // showing.
        d.hide();
        d.setWindowModality(Qt::NonModal);
        return int(QDialog::Rejected);
    });
    for (int i = 0; i < 2; ++i) OpenAdvisorReport(frame::ID_ADVISORS_CITIES, frame.get());
    EXPECT_EQ(pass, 2);
    // The second pass left the city window open, so these pointers can have become null only
    // through the closing of the report.
    EXPECT_EQ(reg.g_pCurrentCity, nullptr) << "the report took its city window with it";
    EXPECT_EQ(reg.g_pCityFrame, nullptr);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(FramePopups, TheSimulationsUnitListOffersTheFocusedUnitsInformation) {
    Open();
    std::vector<std::string> lines;
    CScopedModalHook modal([&](QDialog& d) {
        auto* units = d.findChild<CListCtrlColumns*>("yourUnits");
        EXPECT_NE(units, nullptr);
        // The failed expectation above does not leave the lambda, so the null pointer needs this
        // return of its own.
        if (!units) return int(QDialog::Rejected);
        CScopedPopupHook popup([&](QMenu& menu, const QPoint&) -> QAction* {
            lines = Describe(menu);
            return nullptr;
        });
        // Both requests below carry the same position, (1, 1). The current row makes the
        // difference: none for the first, the top one for the second.
        units->setCurrentItem(nullptr);
        emit units->customContextMenuRequested(QPoint(1, 1));
        EXPECT_TRUE(lines.empty()) << "no focused row, no popup";
        units->setCurrentItem(units->topLevelItem(0));
        emit units->customContextMenuRequested(QPoint(1, 1));
        return int(QDialog::Rejected);
    });
    // The constructor gets the model and the modal hook above stands in for the user, so the
    // checks on the list happen during DoModal().
    CDlgGroundBattleSimulation(Model()).DoModal();
    EXPECT_EQ(lines, std::vector<std::string>{"Unit info"});
    EXPECT_NE(frame->m_pSelSubObject, nullptr);
}

TEST_F(FramePopups, TrainingAndBreakArmyAskTheirParametersAndRecordTheirOrders) {
    Open();
    // Stands for the training dialog: puts Guards on the list of ticked units and returns true as
    // the acceptance. The order below then names this unit.
    prompt->m_OnTraining = [this](CGameObject&, CListMapObject& ticked) {
        ticked.AddTail(Model().GetUnit("abcu9"));
        return true;
    };
    // An empty name for the army that Break Army splits off; its order is expected to carry
    // "Noname Army" instead.
    prompt->AnswerName("");
    const OrderList& order = frame->GetOrderSystem()->m_OrderList;
    const std::size_t before = order.size();  // the route moves of the turn
    Popup([&] { frame->ShowArmyMenu(Model().GetArmy("abcg8"), 0, 0); }, "Training Experience");
    ASSERT_EQ(order.size(), before + 1);
    EXPECT_EQ(order.back()->m_nCode, 37u);
    EXPECT_EQ(order.back()->m_strParam0, "abcu9");
    // Started from the unit's own popup, not the army's. The unit shares its army with three
    // others, so there is something to break away from.
    Popup([&] { frame->ShowUnitMenu(Model().GetUnit("abcu8"), 0, 0, nullptr); }, "Break Army");
    ASSERT_EQ(order.size(), before + 2);
    EXPECT_EQ(order.back()->m_strParam2, "Noname Army");
}

TEST_F(FramePopups, OpenCityShowsThePageOfTheBuildingsTypeLetter) {
    // The first letter of the code picks the page: d and m give 0, s gives 1, n and p give 3, f
    // and j give 4. The rest of the table, x, v and the empty code, ends on page 2.
    const std::pair<const char*, int> cases[] = {{"d1", 0}, {"m2", 0}, {"s1", 1}, {"n1", 3}, {"p4", 3},
                                                 {"f1", 4}, {"j2", 4}, {"x1", 2}, {"v1", 2}, {"", 2}};
    for (const auto& [type, page] : cases) EXPECT_EQ(frame::CityPageOf(type), page) << type;
}

TEST_F(FramePopups, CopyPutsTheGovernmentsAddressOnTheClipboardAndNothingElseDoes) {
    Open();
    CGameGovernment* government = Model().GetGovernment("abc");
    ASSERT_NE(government, nullptr);
    // The clipboard may hold something from outside the test, so a known text is put there to tell
    // whether the command writes.
    QGuiApplication::clipboard()->setText("before");
    // A government without an address: the entry can be chosen, but the clipboard keeps its text
    // instead of being emptied.
    government->m_strEMail = "";
    Popup([&] { frame->ShowGovernmentMenu(government, 0, 0); }, "Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    government->m_strEMail = "ruler@example.org";
    Popup([&] { frame->ShowGovernmentMenu(government, 0, 0); }, "Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ruler@example.org");
    frame->m_pSelSubObject = Model().GetCity("abc1");
    QGuiApplication::clipboard()->setText("before");
    // Sent straight to the frame, because a city's popup has no "Copy" entry. With a city as the
    // secondary object the command has to do nothing.
    frame->OnPopupCommand(frame::ID_GOVERNMENT_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(FramePopups, EntriesWithoutAHandlerAreShownDisabledInTheFullMenu) {
    Open();
    // The full menu goes up first and the states are computed after it, so that UpdateCommandUI()
    // works on the actions looked up below.
    frame->ChangeMenu();
    frame->UpdateCommandUI();
    for (const int id : {frame::ID_GOVERNMENT_RESIGN, frame::ID_ADVISORS_SCIENCE, frame::ID_BATTLE_SEA}) {
        QAction* action = frame->FindAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_FALSE(action->isEnabled()) << id;
    }
    // A ship is selected, so the repair entry is refused for itself and not for want of an object.
    frame->m_pSelSubObject = Model().GetShip("abcs1");
    EXPECT_FALSE(frame->IsPopupEnabled(frame::ID_SHIP_REPAIR));
}

TEST_F(FramePopups, ADeletedObjectLeavesThePopupsAndTheMap) {
    Open();
    CGameArmy* army = Model().GetArmy("abcg8");
    // Dismissed, but it leaves the army as the selected object and its first unit, abcu8, as the
    // secondary one.
    Popup([&] { frame->ShowArmyMenu(army, 0, 0); });
    // The map keeps a selection of its own, which the popup does not set here. With it the same
    // pointer sits in two places that the deletion has to clear.
    view->State().m_pSelected = army;
    ViewSink().DeleteObject(army);
    EXPECT_EQ(frame->m_pSelObject, nullptr);
    EXPECT_EQ(view->State().m_pSelected, nullptr);
    EXPECT_EQ(frame->m_pSelSubObject, Model().GetUnit("abcu8")) << "its units stay";
}

}  // namespace
