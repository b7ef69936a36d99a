/*
 * Lists the model's routes, keeps one of them selected and lets the player add, edit or delete
 * one. The selection is a route number, and FillRouteList brings list, selection, buttons and map
 * view back into line after a change. New and Edit load the path into m_PathEditor's logic and
 * then open its window, with the controls here disabled until FillRouteList runs again. User
 * messages can drive the window too: event takes the end points A and B, the clicked cells and the
 * save request.
 */
#include "ui/tools/CDlgRouteAdvisor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "model/CGameModel.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/tools/CDlgRouteAdvisorLogic.h"
#include "ui/views/CViewTactic.h"
#include "ui/views/OverviewWindow.h"

CDlgRouteAdvisor::CDlgRouteAdvisor(CViewTactic* view, QObject* owner, QWidget* parent)
    : CToolWindow(QStringLiteral("  Route Advisor"), parent ? parent : view, view),
      m_pView(view),
      m_pOwner(owner),
      m_PathEditor(nullptr, view, this) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Route"), this), 0, 0);
    m_pRouteList = new QComboBox(this);
    m_pRouteList->setMinimumContentsLength(18);
    // activated comes from the player's choice only, so setCurrentIndex in FillRouteList does not
    // move the overview map.
    connect(m_pRouteList, &QComboBox::activated, this, &CDlgRouteAdvisor::OnSelchangeRoutes);
    grid->addWidget(m_pRouteList, 0, 1, 1, 3);
    m_pNew = new QPushButton(QStringLiteral("New"), this);
    m_pEdit = new QPushButton(QStringLiteral("Edit"), this);
    m_pDelete = new QPushButton(QStringLiteral("Delete"), this);
    for (QPushButton* button : {m_pNew, m_pEdit, m_pDelete}) button->setAutoDefault(false);
    connect(m_pNew, &QPushButton::clicked, this, &CDlgRouteAdvisor::OnNew);
    connect(m_pEdit, &QPushButton::clicked, this, &CDlgRouteAdvisor::OnEdit);
    connect(m_pDelete, &QPushButton::clicked, this, &CDlgRouteAdvisor::OnDelete);
    grid->addWidget(m_pNew, 1, 1);
    grid->addWidget(m_pEdit, 1, 2);
    grid->addWidget(m_pDelete, 1, 3);
    m_pRouteList->setEnabled(false);
    m_pEdit->setEnabled(false);
    m_pDelete->setEnabled(false);
}

// Closes the window while this class's members and overrides are still there: from the base
// destructor the virtual OnDestroy would no longer reach this class, and UWM_ROUTEADVISOR_CLOSED
// would not go out.
CDlgRouteAdvisor::~CDlgRouteAdvisor() {
    DestroyWindow();
}

// Looks the route up by number at each call, so no pointer is kept here that a delete or a save
// could leave behind.
CGameRoute* CDlgRouteAdvisor::GetSelectedRoute() const {
    const CGameModel* model = TheModel();
    return model && m_nSelected ? model->GetRoute(m_nSelected) : nullptr;
}

void CDlgRouteAdvisor::ShowSelectedOnMap() {
    if (!m_pView) return;
    m_pView->State().m_pSelected = GetSelectedRoute();
    m_pView->InvalidateTactic();
}

void CDlgRouteAdvisor::EnableControls(bool enable) {
    for (QWidget* control : {static_cast<QWidget*>(m_pNew), static_cast<QWidget*>(m_pEdit),
                             static_cast<QWidget*>(m_pDelete), static_cast<QWidget*>(m_pRouteList)})
        control->setEnabled(enable);
}

void CDlgRouteAdvisor::FillRouteList() {
    m_pRouteList->clear();
    const CGameModel* model = TheModel();
    int selected = -1;
    if (model) {
        const CDlgPathRouteLogic& path = m_PathEditor.Logic();
        // The selection does not survive a refill: it goes to the route from A to B, or else to
        // the first one. With three routes and none matching, that is index 0.
        for (const CDlgRouteAdvisorLogic::Entry& entry : CDlgRouteAdvisorLogic::Entries(
                 model->m_MapRoute, path.m_nPointAX, path.m_nPointAY, path.m_nPointBX, path.m_nPointBY, selected))
            m_pRouteList->addItem(ToQString(entry.name), QVariant(int(entry.number)));
    }
    if (selected >= 0) {
        m_pRouteList->setCurrentIndex(selected);
        m_nSelected = static_cast<std::uint16_t>(m_pRouteList->itemData(selected).toInt());
        EnableControls(true);
    } else {
        EnableControls(false);
        m_nSelected = 0;
        m_pNew->setEnabled(true);
    }
    ShowSelectedOnMap();
}

void CDlgRouteAdvisor::OnSelchangeRoutes(int index) {
    if (index < 0) return;
    m_nSelected = static_cast<std::uint16_t>(m_pRouteList->itemData(index).toInt());
    ShowSelectedOnMap();
    if (const CGameRoute* route = GetSelectedRoute())
        SendUserMessage(OverviewWindow(m_pOverview.data()), UWM_GLOBAL_CENTERON, static_cast<short>(route->m_nFinishX),
                        static_cast<short>(route->m_nFinishY));
    EnableControls(true);
}

void CDlgRouteAdvisor::OpenEditorWindow() {
    m_PathEditor.SetOwner(this);
    m_PathEditor.SetView(m_pView);
    // Owner and view have to be in place first, since OnCreate writes the path into the view's
    // state. On an editor that is already open, Create only shows and raises it.
    m_PathEditor.Create();
    PostUserMessage(m_pView, UWM_TACTIC_PATHEDITON);
}

void CDlgRouteAdvisor::OpenPathEditor() {
    CGameModel* model = TheModel();
    if (!model) return;
    const std::uint16_t number = model->m_MapRoute.NewRouteNumber();
    // 0 is no route number. Leaving before EnableControls keeps the list and buttons as they were.
    if (number == 0) {
        platform::ShowMessage("No free route number.");
        return;
    }
    EnableControls(false);
    m_PathEditor.Logic().StartNew(number);
    OpenEditorWindow();
}

void CDlgRouteAdvisor::OnNew() {
    CDlgPathRouteLogic& path = m_PathEditor.Logic();
    // New starts without end points, so Open does not place the path at an earlier A;
    // UWM_ROUTE_NEWPATH calls OpenPathEditor directly and keeps them.
    path.m_nPointAX = path.m_nPointAY = path.m_nPointBX = path.m_nPointBY = CDlgPathRouteLogic::kNoPoint;
    OpenPathEditor();
}

void CDlgRouteAdvisor::OnEdit() {
    const CGameRoute* route = GetSelectedRoute();
    if (!route) return;
    EnableControls(false);
    m_PathEditor.Logic().StartChange(*route);
    OpenEditorWindow();
}

void CDlgRouteAdvisor::OnDelete() {
    const int index = m_pRouteList->currentIndex();
    CGameModel* model = TheModel();
    if (index < 0 || !model) return;
    m_nSelected = static_cast<std::uint16_t>(m_pRouteList->itemData(index).toInt());
    CGameRoute* route = GetSelectedRoute();
    if (!route) return;
    if (model->IsRouteUsed(route)) {
        platform::ShowMessage("Delete again trade or cargo route wish this route.");
        return;
    }
    if (platform::ShowMessage("Delete route?", {}, platform::MbButtons::YesNo) != platform::MbAnswer::Yes) return;
    // Nothing may show the route once it is gone.
    if (m_pView && m_pView->State().m_pSelected == route) m_pView->State().m_pSelected = nullptr;
    // The number is dropped first, so that nothing here can look the deleted route up.
    m_nSelected = 0;
    model->m_MapRoute.DeleteRoute(route);
    model->WriteRoutes();
    FillRouteList();
}

bool CDlgRouteAdvisor::event(QEvent* event) {
    if (event->type() < QEvent::User) return CToolWindow::event(event);
    CDlgPathRouteLogic& path = m_PathEditor.Logic();
    // A and B go on to the check at the end, while the other branches return. With A at (3, 4) and
    // B still unset the list stays as it is; B at (9, 4) then refills it and selects a route
    // between them, if there is one.
    if (const CUserMessageEvent* m = AsUserMessage(event, UWM_ROUTE_POINTA)) {
        path.m_nPointAX = int(m->WParam());
        path.m_nPointAY = int(m->LParam());
    } else if (const CUserMessageEvent* m = AsUserMessage(event, UWM_ROUTE_POINTB)) {
        path.m_nPointBX = int(m->WParam());
        path.m_nPointBY = int(m->LParam());
    } else if (IsUserMessage(event, UWM_ROUTE_NEWPATH)) {
        // An open editor keeps its path: StartNew would clear it.
        if (!m_PathEditor.IsOpen()) OpenPathEditor();
        return true;
    } else if (IsUserMessage(event, UWM_PATH_ADDPOINT) || IsUserMessage(event, UWM_PATH_BACKPOINT)) {
        // The id test just made is what allows the cast. The three fields have to be set before
        // AddPoint, which reads the click from them.
        const auto* m = static_cast<const CUserMessageEvent*>(event);
        if (m_PathEditor.IsOpen()) {
            m_PathEditor.m_nClickX = int(m->WParam());
            m_PathEditor.m_nClickY = int(m->LParam());
            m_PathEditor.m_bStepBack = m->Id() == UWM_PATH_BACKPOINT;
            m_PathEditor.AddPoint();
        }
        return true;
    } else if (IsUserMessage(event, UWM_PATH_SAVE)) {
        if (m_PathEditor.IsOpen()) m_PathEditor.SavePath();
        return true;
    } else if (IsUserMessage(event, UWM_ROUTE_REFRESHLIST)) {
        FillRouteList();
        return true;
    } else {
        return CToolWindow::event(event);
    }
    // A or B changed: the list follows once all four are set.
    if (path.m_nPointAX != -1 && path.m_nPointAY != -1 && path.m_nPointBX != -1 && path.m_nPointBY != -1)
        FillRouteList();
    return true;
}

void CDlgRouteAdvisor::OnDestroy() {
    // The editor goes first, without saving, so its path is off the map before the closing is
    // reported.
    m_PathEditor.DestroyWindow();
    QObject* owner = m_pOwner ? m_pOwner.data() : static_cast<QObject*>(m_pView.data());
    PostUserMessage(owner, UWM_ROUTEADVISOR_CLOSED);
}
