// The order list, the parameter dialogs of the orders as the popups and the
// menus start them, and the government's dialogs.

#include <QApplication>
#include <QDialog>

#include "AllWindowsFit.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "orders/CListChoice.h"
#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtMessageHandler.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/PopupCommands.h"
#include "ui/orderdialogs/CDialogPrompt.h"
#include "ui/views/CViewTactic.h"

namespace {

using namespace frame;

// Runs a popup command on an army, or on one of its units when a unit id is given. With "telg1"
// alone the popup gets the army and a null second object; with "telg1" and "telu1" it gets both.
void Group(AllWindowsFit& t, int id, const char* army, const char* unit = nullptr) {
    // The conditional keeps a null id from being passed to GetUnit.
    t.Popup(id, t.Model().GetArmy(army), unit ? t.Model().GetUnit(unit) : nullptr);
}

// The counterpart of Group for fleets: the ship is optional in the same way, and leaving it out
// hands the popup a null second object.
void Ships(AllWindowsFit& t, int id, const char* fleet, const char* ship = nullptr) {
    t.Popup(id, t.Model().GetFleet(fleet), ship ? t.Model().GetShip(ship) : nullptr);
}

// Entries start their dialogs by a popup command or a menu command where they can. Some call
// CDialogPrompt directly instead, and then the object or list that the question needs is prepared
// in the entry itself.
TEST_P(AllWindowsFit, OrderDialogs) {
    Check({
        {"Orders > View Order", [](AllWindowsFit& t) { t.Command(ID_ORDERS_VIEWORDER); }},
        {"army: Change Name", [](AllWindowsFit& t) { Group(t, ID_ARMY_CHANGENAME, "telg1"); }},
        {"army: Set Battle Order", [](AllWindowsFit& t) { Group(t, ID_ARMY_BATTLEORDER, "telg1"); }},
        {"army: Set Army Order", [](AllWindowsFit& t) { Group(t, ID_ARMY_ORDER, "telg1"); }},
        {"army: Training Experience", [](AllWindowsFit& t) { Group(t, ID_ARMY_TRAINING, "telg7"); }},
        {"unit: Support City", [](AllWindowsFit& t) { Group(t, ID_UNIT_SUPPORTCITY, "telg1", "telu1"); }},
        {"unit: Join Army", [](AllWindowsFit& t) { Group(t, ID_UNIT_JOINARMY, "telg7", "telu11"); }},
        {"unit: Build", [](AllWindowsFit& t) { Group(t, ID_UNIT_BUILD, "telg4", "telu7"); }},
        {"unit: Upgrade", [](AllWindowsFit& t) { Group(t, ID_UNIT_UPGRADE, "telg7", "telu11"); }},
        {"unit: Establish City", [](AllWindowsFit& t) { Group(t, ID_UNIT_ESTABLISHCITY, "telg3", "telu6"); }},
        {"unit: Disband, the question it asks",
         [](AllWindowsFit& t) {
             // The program's message boxes, not the tests' stderr.
             const platform::MessageHandler quiet = platform::SetMessageHandler({});
             // Comes after the call that saves the previous handler: in the reverse order, the
             // saved handler would be this one and the restore below would bring back the wrong
             // one.
             InstallQtMessageHandler();
             // The question is asked while this call runs, so the message box handler must already
             // be in place.
             Group(t, ID_UNIT_DISBAND, "telg1", "telu1");
             // Puts the saved handler back, so that the entries after this one run with the
             // handler the tests had set.
             platform::SetMessageHandler(quiet);
         }},
        {"unit: Load Ship",
         [](AllWindowsFit& t) { CDialogPrompt(&t.Frame()).AskLoadShip(*t.Model().GetUnit("telu12")); }},
        {"caravan: Set Sell Price",
         [](AllWindowsFit& t) { Group(t, ID_CARAVAN_SETPRICE, "telg9", "telc16"); }},
        {"caravan: Buy Goods from this Caravan",
         [](AllWindowsFit& t) { CDialogPrompt(&t.Frame()).AskBuyCaravan(*t.Model().GetUnit("varc2")); }},
        {"fleet: Set Battle Order", [](AllWindowsFit& t) { Ships(t, ID_FLEET_BATTLEORDER, "telf1"); }},
        {"fleet: Training Experience", [](AllWindowsFit& t) { Ships(t, ID_FLEET_TRAINING, "telf1"); }},
        {"ship: Support City", [](AllWindowsFit& t) { Ships(t, ID_SHIP_SUPPORTCITY, "telf1", "tels1"); }},
        {"building: Change people",
         [](AllWindowsFit& t) { t.Popup(ID_BUILDING_CHANGEPEOPLE, t.CapitalBuilding("pf")); }},
        // No building of the demo world has a product of its own type: the
        // command's list of the weapons, as it asks for it.
        {"building: Set production",
         [](AllWindowsFit& t) {
             CListChoice list;
             // All four calls add to the same list, so the dialog offers the resources of the four
             // prefixes together.
             for (const char* prefix : {"w1", "w2", "a1", "a2"}) list.AddResources(prefix);
             CDialogPrompt(&t.Frame()).SelectObject(list, "  Set Production", "", true);
         }},
        {"building: Set type science",
         [](AllWindowsFit& t) { t.Popup(ID_BUILDING_SETSCIENCE, t.CapitalBuilding("pf")); }},
        {"science field: Set research",
         [](AllWindowsFit& t) { t.Popup(ID_SCIENCE_SETRESEARCH, t.Model().GetCity("tel1"), nullptr, 1); }},
        {"resource: Keep resources",
         [](AllWindowsFit& t) {
             // The last argument is an integer that carries whatever the command needs: the
             // research entry passes the number 1, this one a resource's address. The cast keeps
             // the pointer's value but not its type, so the receiver must convert it back to the
             // same type, and the resource has to stay alive while the popup runs.
             t.Popup(ID_RESOURCE_KEEP, t.Model().GetCity("tel1"), nullptr,
                     reinterpret_cast<std::intptr_t>(t.Model().GetResource("xg1")));
         }},
        {"city: Rename city", [](AllWindowsFit& t) { t.Popup(ID_CITY_RENAME, t.Model().GetCity("tel1")); }},
        {"a crowded cell of the map",
         [](AllWindowsFit& t) {
             const CGameCity* capital = t.Model().GetCity("tel1");
             CViewTactic* view = t.Frame().GetViewTactic();
             // ShowMenuAtCell is given only a point, not a cell, so the cell has to be made
             // current first. DemoWorldPopupTest.cpp takes the same steps on this city and expects
             // one "Select object" dialog.
             view->Geometry().SetCurrentCell(capital->m_nX, capital->m_nY);
             view->ShowMenuAtCell(QPoint(0, 0));
         }},
        {"Government > Nation Name", [](AllWindowsFit& t) { t.Command(ID_GOVERNMENT_NATIONNAME); }},
        {"Government > Leader Name", [](AllWindowsFit& t) { t.Command(ID_GOVERNMENT_LEADERNAME); }},
        {"Advisors > Train Spy", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_TRAINSPY); }},
        {"Advisors > Diplomacy", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_DIPLOMACY); }},
        {"Advisors > Diplomacy Mail", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_DIPLOMACYMAIL); }},
        {"Advisors > Money Caravan", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_MONEYCARAVAN); }},
        {"Advisors > Buy Goods", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_BUYGOODS); }},
    });
}

}  // namespace
