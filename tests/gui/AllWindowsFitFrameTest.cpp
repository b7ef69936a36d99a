// The main frame with its information pages, the game dialogs and the map
// tool windows.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>

#include "AllWindowsFit.h"
#include "model/CGameModel.h"
#include "model/objects/CGameRoute.h"
#include "ui/ModalRun.h"
#include "ui/UserMessages.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/tools/CDlgCiteZone.h"
#include "ui/tools/CDlgMineralAdvisor.h"
#include "ui/tools/CDlgPathRoute.h"
#include "ui/tools/CDlgRouteAdvisor.h"
#include "ui/views/CInfoPropertySheet.h"
#include "ui/views/CViewInfo.h"
#include "ui/views/CViewMap.h"

namespace {

using namespace frame;

void InfoPage(AllWindowsFit& t, int page) {
    // The pages are tabs inside the main frame, so the frame is looked at as a whole, once for
    // each page.
    t.Frame().GetViewInfo()->GetSheet()->setCurrentIndex(page);
    t.Look(t.Frame());
}

// A tool window the menu opens, looked at and closed.
template <class Tool>
void OpenTool(AllWindowsFit& t, int id) {
    t.Command(id);
    t.LookAtShown<Tool>();
    // Looked up again and tested, since LookAtShown reports a missing window but does not stop the
    // step. The tool is closed so that it does not stay open beside the windows of later rows.
    if (Tool* tool = AllWindowsFit::Shown<Tool>()) tool->DestroyWindow();
}

TEST_P(AllWindowsFit, MainFrameAndGameDialogs) {
    // Steps that only start a command or call CFrameDialogs rely on Check's hook to look at the
    // modal dialog and reject it. Steps for modeless windows look at them and close them on their
    // own.
    Check({
        {"main frame, Cities page", [](AllWindowsFit& t) { InfoPage(t, 0); }},
        {"main frame, Groups page", [](AllWindowsFit& t) { InfoPage(t, 1); }},
        {"main frame, Events page", [](AllWindowsFit& t) { InfoPage(t, 2); }},
        {"Game > New Game", [](AllWindowsFit& t) { t.Command(ID_GAME_NEWGAME); }},
        {"Game > New Game, an empty game base",
         [](AllWindowsFit& t) { CFrameDialogs().ConfirmGameBase(t.Frame()); }},
        {"Game > Load Turn", [](AllWindowsFit& t) { t.Command(ID_GAME_LOADTURN); }},
        {"Game > Load All Reports, the first turn",
         [](AllWindowsFit& t) {
             // The hook rejects the question, so the number is not used afterwards.
             int first = 0;
             CFrameDialogs().AskQuantity(t.Frame(), "Enter first turn", 1, 3, first);
         }},
        {"Game > Change E-mail", [](AllWindowsFit& t) { t.Command(ID_GAME_CHANGEEMAIL); }},
        {"Game > Settings", [](AllWindowsFit& t) { t.Command(ID_GAME_SETTINGS); }},
        {"turn events at start-up", [](AllWindowsFit& t) { CFrameDialogs().ShowTurnEvents(t.Frame()); }},
        {"Help > About", [](AllWindowsFit& t) { t.Command(ID_APP_ABOUT); }},
        {"Advisors > Open Map, a map picture saved by Create Map",
         [](AllWindowsFit& t) {
             // The file choosers (the toolkit's own) answer with the map file.
             const QString file =
                 QString::fromStdString((t.Frame().GetGameDir() / "Map" / "fit.jpg").string());
             // Check's own hook would reject the file chooser and so cancel both commands below.
             // This one answers each chooser with the same path and rejects other dialogs without
             // a look. It holds file by reference, so file is declared before it.
             CScopedModalHook choose([&file](QDialog& dialog) {
                 auto* chooser = qobject_cast<QFileDialog*>(&dialog);
                 if (!chooser) return int(QDialog::Rejected);
                 chooser->selectFile(file);
                 return int(QDialog::Accepted);
             });
             // Create Map has to run first, as it writes the picture that Open Map then reads.
             t.Command(ID_ADVISORS_CREATEMAP);
             t.Command(ID_ADVISORS_OPENMAP);
             t.LookAtShown<CViewMap>();
             if (CViewMap* map = AllWindowsFit::Shown<CViewMap>()) map->close();
         }},
        {"Advisors > New City", [](AllWindowsFit& t) { OpenTool<CDlgCiteZone>(t, ID_ADVISORS_NEWCITY); }},
        {"Advisors > Mineral",
         [](AllWindowsFit& t) { OpenTool<CDlgMineralAdvisor>(t, ID_ADVISORS_MINERAL); }},
        {"Advisors > Route", [](AllWindowsFit& t) { OpenTool<CDlgRouteAdvisor>(t, ID_ADVISORS_ROUTE); }},
        {"Advisors > Route, a route's path edited",
         [](AllWindowsFit& t) {
             t.Command(ID_ADVISORS_ROUTE);
             auto* routes = AllWindowsFit::Shown<CDlgRouteAdvisor>();
             const CGameRoute* road = t.Model().GetRoute(1);
             // Leaving early is not a silent pass: nothing has been looked at, so Check fails the
             // row.
             if (!routes || !road) return;
             // The ends of an existing route are sent to the advisor as its points A and B before
             // OnEdit, so that there is a path between two known places to edit.
             SendUserMessage(routes, UWM_ROUTE_POINTA, short(road->m_nStartX), short(road->m_nStartY));
             SendUserMessage(routes, UWM_ROUTE_POINTB, short(road->m_nFinishX), short(road->m_nFinishY));
             routes->OnEdit();
             t.LookAtShown<CDlgPathRoute>();
             // The path editor is reached through the advisor, so it is cancelled while the
             // advisor still exists.
             routes->PathEditor().Cancel();
             routes->DestroyWindow();
         }},
    });
}

}  // namespace
