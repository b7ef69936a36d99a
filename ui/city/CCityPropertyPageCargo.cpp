/*
 * Lets the player load a city resource onto a new caravan and manage the city's cargo routes.
 * CCargoPageLogic holds the resource rows, the choice and the quantity, while m_pCaravan is a
 * draft unit that the logic works on and OnCreate hands to the command. Refresh is the full update
 * of the logic, both lists and the buttons; UpdateControls only writes the current name, quantity,
 * cargo and speed. Routes are kept in the list by id and looked up again before use.
 */
#include "ui/city/CCityPropertyPageCargo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>

#include "ui/city/CCityPainter.h"
#include "ui/city/CCityPropertySheet.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnit.h"
#include "orders/OrderLine.h"
#include "orders/commands/CCommandCargoRouteDelete.h"
#include "orders/commands/CCommandUnitCreateCaravan.h"
#include "orders/forms/CDlgNewNameLogic.h"
#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/ResourceInfo.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"

namespace {

// Item data under this role holds a row's code or id, apart from the text the user sees.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr const char* kResourceColumns = "Resource,115;In City,75;In Prod,75";
// The five columns follow the order of cells[0] to cells[4] in FillRoutes, so the two must change
// together.
constexpr const char* kRouteColumns = "From City,103;To City,103;Resource,100;Quantity,50;Route,153";

}  // namespace

CCityPropertyPageCargo::CCityPropertyPageCargo()
    : CCityPropertyPage("Cargo"), m_pPainter(std::make_unique<CCityPainter>(this)) {}

CCityPropertyPageCargo::~CCityPropertyPageCargo() {
    // The route dialog is removed before the page's own members go. With no dialog open the
    // pointer is null, and deleting null does nothing.
    delete m_pRouteDlg.data();
}

void CCityPropertyPageCargo::OnInitDialog() {
    // Made before the first fill, because Refresh passes this draft to the logic.
    if (!m_pCaravan) m_pCaravan = std::make_unique<CGameUnit>();
    const CDialogUnits u(*this);
    auto rect = [&u](int x, int y, int w, int h) { return u.Rect(x, y, w, h); };
    auto* group = new QGroupBox("Create caravan", this);
    group->setGeometry(rect(7, 7, 150, 140));
    // The pointer is not kept: the page is the label's parent and deletes it.
    auto label = [&](const char* text, int x, int y) { (new QLabel(text, this))->setGeometry(rect(x, y, 40, 9)); };
    label("Name", 15, 62);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("Name");
    m_pName->setMaxLength(int(orders::kMaxNameLength));
    m_pName->setGeometry(rect(55, 60, 95, 12));
    label("Quantity", 15, 80);
    m_pQuantity = new CUpDown(this);
    m_pQuantity->setObjectName("Quantity");
    m_pQuantity->SetDigitsOnly(true);
    m_pQuantity->SetWrap(true);
    m_pQuantity->setGeometry(rect(55, 78, 60, 12));
    label("Cargo", 15, 96);
    m_pCargo = new QLabel("no", this);
    m_pCargo->setObjectName("Cargo");
    m_pCargo->setGeometry(rect(55, 96, 95, 9));
    label("Speed", 15, 110);
    m_pSpeed = new QLabel("0", this);
    m_pSpeed->setObjectName("Speed");
    m_pSpeed->setGeometry(rect(55, 110, 40, 9));
    m_pInfo = new QPushButton("Info", this);
    m_pInfo->setGeometry(rect(15, 126, 50, 14));
    m_pCreate = new QPushButton("Create", this);
    m_pCreate->setGeometry(rect(100, 126, 50, 14));
    (new QLabel("City Resources", this))->setGeometry(rect(165, 4, 100, 9));
    m_pResources = new CListCtrlColumns(this);
    m_pResources->setObjectName("City Resources");
    m_pResources->setGeometry(rect(165, 14, 213, 90));
    (new QLabel("Cargo Routes", this))->setGeometry(rect(7, 150, 100, 9));
    m_pRoutes = new CListCtrlColumns(this);
    m_pRoutes->setObjectName("Cargo Routes");
    m_pRoutes->setGeometry(rect(7, 160, 320, 45));
    m_pNew = new QPushButton("New", this);
    m_pNew->setGeometry(rect(332, 162, 46, 14));
    m_pDelete = new QPushButton("Delete", this);
    m_pDelete->setGeometry(rect(332, 184, 46, 14));
    // The group box is a sibling of the controls drawn inside it, not their parent, so it is put
    // at the bottom of the stack to keep it from covering them.
    group->lower();
    // Made while the page is being shown: the controls are shown with it.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) child->show();

    connect(m_pResources, &QTreeWidget::itemClicked, this, [this] { OnClickListResources(); });
    connect(m_pName, &QLineEdit::editingFinished, this, [this] { ReadName(); });
    connect(m_pQuantity, &CUpDown::Edited, this, [this](const QString& text) {
        // Text that is not a number, empty text included, counts as 0. UpdateControls then shows
        // the quantity the logic holds, which need not be the one typed.
        m_Logic.SetQuantity(text.toLongLong());
        UpdateControls();
    });
    connect(m_pQuantity, &CUpDown::Stepped, this, [this](int pos, int) {
        m_Logic.SetQuantity(pos);
        UpdateControls();
    });
    connect(m_pInfo, &QPushButton::clicked, this, [this] { OnInfo(); });
    connect(m_pCreate, &QPushButton::clicked, this, [this] { OnCreate(); });
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
}

void CCityPropertyPageCargo::OnSetActive() {
    Refresh();
}

void CCityPropertyPageCargo::Refresh() {
    // m_pResources is null until OnInitDialog has run, and a page without a city has nothing to
    // list.
    if (!m_pResources || !m_pCity) return;
    // Comes first, since the rows, the selection and the quantity limit read below all come from
    // the logic.
    m_Logic.Refresh(*m_pCity, m_pCaravan.get());
    FillResources();
    const bool selected = m_Logic.HasSelection();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pName, m_pInfo, m_pQuantity}) w->setEnabled(selected);
    // Set before UpdateControls writes the position, so the quantity meets the limit of the
    // current selection.
    m_pQuantity->SetRange(0, m_Logic.MostQuantity());
    const bool create = m_Logic.CanCreate(*m_pCity);
    m_pCreate->setEnabled(create);
    // A new route depends on the same test as a new caravan, so both buttons go on and off
    // together.
    m_pNew->setEnabled(create);
    FillRoutes();
    UpdateControls();
}

void CCityPropertyPageCargo::FillResources() {
    m_pResources->SetColumnsText(kResourceColumns);
    int index = 0;
    for (const auto& row : m_Logic.m_Rows) {
        m_pResources->AddItem(index, 0, ToQString(row.name));
        m_pResources->AddItem(index, 1, QString::number(static_cast<std::uint32_t>(row.quantity)));
        m_pResources->AddItem(index, 2, QString::number(static_cast<std::uint32_t>(row.production)));
        m_pResources->topLevelItem(index)->setData(0, kKeyRole, ToQString(row.code));
        ++index;
    }
}

void CCityPropertyPageCargo::FillRoutes() {
    m_pRoutes->SetColumnsText(kRouteColumns);
    // The columns are set even without a city, so the list keeps its headings.
    if (!m_pCity) return;
    int index = 0;
    for (const auto& row : CCargoPageLogic::RouteRows(*m_pCity)) {
        m_pRoutes->AddItem(index, 0, ToQString(row.cells[0]));
        for (int column = 1; column < 5; ++column) m_pRoutes->AddItem(index, column, ToQString(row.cells[column]));
        // The row keeps the route's id; the route is looked up when the row is used.
        m_pRoutes->topLevelItem(index)->setData(0, kKeyRole, ToQString(row.id));
        ++index;
    }
}

// Writes the page's state out and reads nothing from the widgets. The name comes from m_strName,
// the last one ReadName accepted, and a missing draft unit shows speed 0.
void CCityPropertyPageCargo::UpdateControls() {
    if (!m_pName) return;
    m_strCargo = m_Logic.CargoText(m_pCaravan.get());
    m_pName->setText(ToQString(m_strName));
    m_pQuantity->SetPos(m_Logic.m_nQuantity);
    m_pQuantity->SetText(QString::number(m_Logic.m_nQuantity));
    m_pCargo->setText(ToQString(m_strCargo));
    m_pSpeed->setText(QString::number(m_pCaravan ? m_pCaravan->m_nSpeed : 0));
}

// Takes the typed name only if it passes the check. Otherwise the box goes back to the last
// accepted name and false is returned, which makes OnCreate stop.
bool CCityPropertyPageCargo::ReadName() {
    std::string typed;
    const bool encoded = FromQString(m_pName->text(), typed);
    if (!CheckTypedName(encoded ? std::optional<std::string>(typed) : std::nullopt, orders::kMaxNameLength, "")) {
        m_pName->setText(ToQString(m_strName));
        return false;
    }
    m_strName = typed;
    return true;
}

void CCityPropertyPageCargo::OnClickListResources() {
    if (!m_pCity) return;
    const int focused = m_pResources->GetFocusedItem();
    if (focused < 0) return;
    // The row number serves as the index into the logic's rows, which works because FillResources
    // adds them in the order of m_Rows. Sorting the list on screen would break this.
    if (!m_Logic.Choose(*m_pCity, focused, m_pCaravan.get())) {
        platform::ShowMessage("Error,CCityPropertyPageCargo::OnClickListResources()");
        return;
    }
    m_pInfo->setEnabled(true);
    m_pQuantity->setEnabled(true);
    // A click does not run Refresh, so the limit for the newly chosen resource has to be set here,
    // again before the position is written.
    m_pQuantity->SetRange(0, m_Logic.MostQuantity());
    UpdateControls();
}

void CCityPropertyPageCargo::OnInfo() {
    ShowResourceInfo(m_Logic.m_strCode, this);
}

void CCityPropertyPageCargo::OnCreate() {
    // The name is read before the quantity is tested, so a bad name is reported even when the
    // quantity is 0.
    if (!m_pCity || !ReadName() || m_Logic.m_nQuantity <= 0) return;
    m_pCaravan->SetPeople(static_cast<std::uint16_t>(m_Logic.m_nQuantity));
    // The draft must have its people and name, and the command its city, before StartCommand runs.
    m_pCaravan->m_strName = m_strName;
    CCommandUnitCreateCaravan command(m_pCaravan.get());
    command.m_pCity = m_pCity;
    command.StartCommand();
    // A refused item stays in the order; only a caravan that exists is told as made.
    platform::ShowMessage(command.m_bApplied ? "Caravan created." : "Caravan not created.", "Create Caravan",
                          platform::MbButtons::Ok, platform::MbIcon::Warning);
    // The page is refilled whether or not the caravan was made, and the sheet is then told so that
    // it can refresh too.
    Refresh();
    if (CCityPropertySheet* sheet = Sheet()) SendUserMessage(sheet, UWM_REFRESH, 0, 0);
}

void CCityPropertyPageCargo::OnNew() {
    // One route dialog at a time: while one exists, another press does nothing. show() does not
    // wait, so this handler returns with the dialog still open.
    if (!m_pCity || m_pRouteDlg) return;
    m_pRouteDlg = new CDlgRouteCargo(this, *m_pCity);
    m_pRouteDlg->show();
}

void CCityPropertyPageCargo::OnDelete() {
    const int focused = m_pRoutes->GetFocusedItem();
    if (focused < 0) {
        platform::ShowMessage("Select cargo route.", "City Cargo", platform::MbButtons::Ok, platform::MbIcon::Warning);
        return;
    }
    std::string id;
    FromQString(m_pRoutes->topLevelItem(focused)->data(0, kKeyRole).toString(), id);
    const CGameModel* model = Reg().m_pGameModel;
    // Tested before the question, so the user is not asked about a route that no longer exists.
    if (!model || !model->GetCargoRoute(id)) {
        FillRoutes();  // stopped elsewhere: the row goes
        return;
    }
    if (!platform::AskYesNo("Delete cargo route?")) return;
    CCommandCargoRouteDelete command;
    command.SetCargoRouteId(id);
    command.StartCommand();
    // Only the routes are listed again; the resource list and the caravan choice stay as they
    // were.
    FillRoutes();
    UpdateControls();
}

// The refresh message renews the routes and the controls without the full Refresh, and true marks
// it as handled. Other events go to the base class, which must still get them for the page to work
// as a widget.
bool CCityPropertyPageCargo::event(QEvent* event) {
    if (IsUserMessage(event, UWM_CARGO_REFRESHROUTES)) {
        FillRoutes();
        UpdateControls();
        return true;
    }
    return CCityPropertyPage::event(event);
}

void CCityPropertyPageCargo::paintEvent(QPaintEvent* event) {
    CityDrawing d;
    // Painted on the page itself, so it lies beneath the child widgets, the group box included.
    d.Picture("sys9", 0, 36, 48, 36, 30, 50);
    m_pPainter->Paint(event, d);
}
