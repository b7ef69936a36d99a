// The information dialogs, the encyclopedia, the advisors' and government
// reports and the turn summary.

#include "AllWindowsFit.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/PopupCommands.h"
#include "ui/info/CDlgInfoMapPoint.h"
#include "ui/info/CTypeInfoTexts.h"
#include "ui/info/TypeInfoDialogs.h"
#include "ui/views/CViewTactic.h"

namespace {

using namespace frame;

// Opens a type's information dialog by calling RunTypeInfoDialog itself, where the other entries
// go through a popup or menu command. The object arrives as a plain CGameObject pointer, so the
// compiler can't check that it suits the kind: each caller has to pair the two correctly.
void TypeInfo(AllWindowsFit& t, InfoDialogKind kind, CGameObject* object) {
    RunTypeInfoDialog({kind, "", object}, &t.Frame());
}

// Being a TEST_P, the whole table runs once for each parameter value the suite is instantiated
// with. The ids and type codes are literals, so a change to the world's data that renames or drops
// one of them has to be followed here.
TEST_P(AllWindowsFit, InformationDialogs) {
    // Each entry pairs a title with an action. The lambdas capture nothing and get the fixture as
    // their argument, so objects are looked up when an action is called, not while the table is
    // being built.
    Check({
        {"Army Info", [](AllWindowsFit& t) { t.Popup(ID_ARMY_INFO, t.Model().GetArmy("telg1")); }},
        {"Army Info of caravans",
         [](AllWindowsFit& t) { t.Popup(ID_ARMY_INFO, t.Model().GetArmy("telg9")); }},
        {"Fleet Info", [](AllWindowsFit& t) { t.Popup(ID_FLEET_INFO, t.Model().GetFleet("telf2")); }},
        {"Unit Info",
         [](AllWindowsFit& t) {
             // The group goes first and its member second. The army and fleet entries pass the
             // group alone.
             t.Popup(ID_UNIT_INFO, t.Model().GetArmy("telg2"), t.Model().GetUnit("telu4"));
         }},
        {"Ship Info",
         [](AllWindowsFit& t) {
             t.Popup(ID_SHIP_INFO, t.Model().GetFleet("telf1"), t.Model().GetShip("tels1"));
         }},
        {"Building info", [](AllWindowsFit& t) { t.Popup(ID_BUILDING_INFO, t.CapitalBuilding("pf")); }},
        {"Building info of a wonder",
         [](AllWindowsFit& t) { t.Popup(ID_BUILDING_INFO_WONDERS, t.CapitalBuilding("q1")); }},
        {"Building info of a shipyard",
         [](AllWindowsFit& t) { t.Popup(ID_BUILDING_INFO_HULL, t.CapitalBuilding("vd")); }},
        {"map point information",
         [](AllWindowsFit& t) {
             // The capital supplies a cell for the dialog. Its position is read through the
             // pointer, so tel1 must exist in the world.
             const CGameCity* capital = t.Model().GetCity("tel1");
             CDlgInfoMapPoint dialog(t.Frame().GetViewTactic());
             // The cell is set before DoModal, which returns only once the dialog is closed;
             // values set after it would come too late to be shown.
             dialog.m_nX = capital->m_nX;
             dialog.m_nY = capital->m_nY;
             dialog.DoModal();
         }},
        {"information of a road",
         [](AllWindowsFit& t) {
             // A road is looked up among the building types, while the resource, hull and mineral
             // entries all use GetResource and differ only in the kind they pass.
             TypeInfo(t, InfoDialogKind::NonCityBuilding, t.Model().GetBuildingType("r1"));
         }},
        {"information of a resource",
         [](AllWindowsFit& t) { TypeInfo(t, InfoDialogKind::Resource, t.Model().GetResource("w1")); }},
        {"information of a hull",
         [](AllWindowsFit& t) { TypeInfo(t, InfoDialogKind::ShipHull, t.Model().GetResource("v1")); }},
        {"information of a mineral",
         [](AllWindowsFit& t) { TypeInfo(t, InfoDialogKind::Mineral, t.Model().GetResource("xa1")); }},
        {"information of a surface",
         [](AllWindowsFit& t) { TypeInfo(t, InfoDialogKind::Surface, t.Model().GetSurfaceType("+3")); }},
        {"information of a science",
         [](AllWindowsFit& t) { TypeInfo(t, InfoDialogKind::Science, t.Model().GetScience("sn1")); }},
        {"Lexarium > Planet", [](AllWindowsFit& t) { t.Command(ID_LEXARIUM_PLANET); }},
        {"Lexarium > Civilization", [](AllWindowsFit& t) { t.Command(ID_LEXARIUM_CIVILIZATION); }},
    });
}

TEST_P(AllWindowsFit, Reports) {
    Check({
        {"Advisors > War Units", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_WARUNITS); }},
        {"Advisors > Civil Units", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_CIVILUNITS); }},
        {"Advisors > Ships", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_SHIPS); }},
        {"Advisors > Spies", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_SPIES); }},
        {"Advisors > Caravans", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_CARAVANS); }},
        {"Advisors > Cargo Routes", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_CARGOROUTES); }},
        {"Advisors > Trade Routes", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_TRADEROUTES); }},
        {"Advisors > Cities", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_CITIES); }},
        {"Advisors > Buildings", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_BUILDINGS); }},
        {"Advisors > Science Buildings", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_SCIENCEBUILDINGS); }},
        {"Advisors > Fortifications", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_FORTIFICATIONS); }},
        {"Advisors > Resources", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_RESOURCES); }},
        {"Advisors > Money", [](AllWindowsFit& t) { t.Command(ID_ADVISORS_MONEY); }},
        {"Government > Your Government", [](AllWindowsFit& t) { t.Command(ID_GOVERNMENT_YOURS); }},
        {"a foreign government's report",
         [](AllWindowsFit& t) {
             // No menu command is used for this report: the entry asks the registry's host for it,
             // with the enumerator choosing the dialog and the government "var" as its subject.
             Reg().m_pHost->ShowDetails(IGameHost::DetailsDialog::ForeignGovernmentReport,
                                        t.Model().GetGovernment("var"), "");
         }},
        {"Reports > Summary", [](AllWindowsFit& t) { t.Command(ID_REPORTS_SUMMARY); }},
    });
}

}  // namespace
