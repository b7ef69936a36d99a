/*
 * Shows a city's support costs and the units and ships behind them, and lets the player rename or
 * remove the city. Fill reads the city into the button state, m_strName and the rows, then
 * UpdateControls writes the name and the four figures. Rows hold ids and not pointers, so a right
 * click looks its object up in the model and refills the list if it is gone. Renaming and removal
 * both go through commands, and the window title or the window itself is brought up to date
 * afterwards.
 */
#include "ui/city/CCityPropertyPageSupport.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CCommandCityChangeName.h"
#include "orders/commands/CCommandCityRemove.h"
#include "orders/forms/CDlgNewNameLogic.h"
#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPainter.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CSupportPageLogic.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"

namespace {

// Role under which column 0 keeps a pair: the object's id, then "s" for a ship or "u" for a unit.
constexpr int kItemRole = Qt::UserRole + 1;

}  // namespace

CCityPropertyPageSupport::CCityPropertyPageSupport()
    : CCityPropertyPage("Support", 386), m_pPainter(std::make_unique<CCityPainter>(this)) {}

// Stands here because m_pPainter can be deleted only where CCityPainter is complete.
CCityPropertyPageSupport::~CCityPropertyPageSupport() = default;

void CCityPropertyPageSupport::OnInitDialog() {
    const CDialogUnits u(*this);
    auto rect = [&u](int x, int y, int w, int h) { return u.Rect(x, y, w, h); };
    const double rx = u.ToPixelsX(386) / 386.0, ry = u.ToPixelsY(210) / 210.0;
    auto point = [rx, ry](int x, int y) { return CityPoint{static_cast<int>(x * rx), static_cast<int>(y * ry)}; };
    // In the order of the figures: two on the left for food, two on the right for money, each at
    // the height of its value.
    m_Icons = {point(123, 18), point(123, 31), point(306, 18), point(306, 31)};

    auto* cost = new QGroupBox("Support cost", this);
    cost->setGeometry(rect(7, 5, 372, 42));
    const char* labels[] = {"City food", "Food support", "City money", "Money support"};
    // Entry i of all the arrays describes one figure. For i = 2, "City money" stands at x 198 and
    // y 19, with its value at x 323 and y 18; the one unit of offset centres the 9-unit caption on
    // the 11-unit value.
    const int labelX[] = {15, 15, 198, 198}, valueX[] = {140, 140, 323, 323}, rowY[] = {18, 31, 18, 31};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(labels[i], this);
        label->setGeometry(rect(labelX[i], rowY[i] + 1, 100, 9));
        m_Figures[i] = new QLabel(this);
        m_Figures[i]->setObjectName(labels[i]);
        m_Figures[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_Figures[i]->setGeometry(rect(valueX[i], rowY[i], 50, 11));
    }
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("List1");
    m_pList->setGeometry(rect(7, 51, 372, 112));
    m_pList->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Mouse events of a scrolling list arrive at its viewport, so the filter sits there and not on
    // the list itself.
    m_pList->viewport()->installEventFilter(this);

    auto* bottom = new QGroupBox(this);
    bottom->setGeometry(rect(7, 166, 372, 38));
    auto* nameLabel = new QLabel("Name", this);
    nameLabel->setGeometry(rect(15, 181, 25, 9));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("Name");
    m_pName->setMaxLength(int(orders::kMaxNameLength));
    m_pName->setGeometry(rect(42, 179, 110, 12));
    m_pRename = new QPushButton("Rename city", this);
    m_pRename->setGeometry(rect(158, 178, 60, 14));
    auto* only = new QLabel("Only city with 100 or less population", this);
    only->setGeometry(rect(226, 172, 150, 9));
    m_pRemove = new QPushButton("Remove city", this);
    m_pRemove->setGeometry(rect(270, 185, 60, 14));
    connect(m_pRename, &QPushButton::clicked, this, [this] { OnRename(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    // The group boxes are siblings of the controls they surround, so they go to the bottom to keep
    // from covering them.
    for (QWidget* w : std::initializer_list<QWidget*>{cost, bottom}) w->lower();
}

void CCityPropertyPageSupport::OnSetActive() {
    Fill();
}

// A null city is allowed: the name becomes empty, the list gets its columns but no rows, and the
// remove button is disabled.
void CCityPropertyPageSupport::Fill() {
    if (!m_pList) return;
    CGameCity* city = m_pCity;
    m_pRemove->setEnabled(city && CSupportPageLogic::CanRemove(*city));
    m_strName = city ? city->m_strName : std::string();
    m_pList->SetColumnsText(CSupportPageLogic::kColumns);
    if (city) {
        int index = 0;
        for (const SupportRow& row : CSupportPageLogic::Rows(TheModel(), city)) {
            m_pList->AddItem(index, 0, ToQString(row.cells[0]));
            for (int column = 1; column < 8; ++column) m_pList->AddItem(index, column, ToQString(row.cells[column]));
            // The row keeps the object's id; the object is looked up when the row is used.
            QTreeWidgetItem* item = m_pList->topLevelItem(index);
            item->setData(0, kItemRole, QVariant::fromValue(QStringList{ToQString(row.id), row.ship ? "s" : "u"}));
            ++index;
        }
    }
    UpdateControls();
}

// Puts m_strName back into the edit, so typed text that ReadName has not accepted is lost here.
// m_pCity goes to Figures even when it is null.
void CCityPropertyPageSupport::UpdateControls() {
    if (!m_pName) return;
    m_pName->setText(ToQString(m_strName));
    const SupportFigures f = CSupportPageLogic::Figures(TheModel(), m_pCity);
    const std::int32_t values[] = {f.cityFood, f.foodSupport, f.cityMoney, f.moneySupport};
    for (int i = 0; i < 4; ++i) m_Figures[i]->setText(QString::number(values[i]));
}

// An index outside 0 to 3, or a label not made yet, gives an empty string.
QString CCityPropertyPageSupport::Figure(int index) const {
    return index >= 0 && index < 4 && m_Figures[index] ? m_Figures[index]->text() : QString();
}

bool CCityPropertyPageSupport::ReadName() {
    std::string typed;
    const bool encoded = FromQString(m_pName->text(), typed);
    // On refusal m_strName keeps its value and the typed text stays in the edit for correction.
    if (!CheckTypedName(encoded ? std::optional<std::string>(typed) : std::nullopt, orders::kMaxNameLength, "")) return false;
    m_strName = typed;
    return true;
}

void CCityPropertyPageSupport::OnRename() {
    CGameCity* city = m_pCity;
    if (!city || !ReadName()) return;
    // An unchanged name sends no command.
    if (m_strName == city->m_strName) return;
    {
        CCommandCityChangeName command(city);
        command.SetName(m_strName);
        command.StartCommand();
    }
    // The title is built from the city and not from the typed text, so it shows the name the city
    // really has after the command. A city Rome with 250 people gives "  Rome (250)".
    if (CCityFrame* frame = Reg().g_pCityFrame)
        frame->setWindowTitle(ToQString(CityPrintf("  %s (%d)", city->m_strName.c_str(), city->m_nPopulation)));
}

void CCityPropertyPageSupport::OnRemove() {
    CGameCity* city = m_pCity;
    if (!city) return;
    // Decided afresh at the click, since the button's state dates from the last Fill.
    switch (CSupportPageLogic::RemoveStep(*city)) {
        case CSupportPageLogic::Removal::Nothing:
            return;
        case CSupportPageLogic::Removal::Capital:
            platform::ShowMessage("Before remove your Capital.");
            return;
        case CSupportPageLogic::Removal::Ask:
            break;
    }
    if (!platform::AskYesNo("Remove city?")) return;
    // Fetched before the command runs, because the removal can close the window. From the command
    // on, city must not be used.
    CCityPropertySheet* sheet = Sheet();
    {
        CCommandCityRemove command(city);
        command.StartCommand();
    }
    // The removal closes the window already (the views are told the city
    // went); the message closes it where nobody told them.
    PostUserMessage(sheet, UWM_CITY_CLOSE);
    ViewSink().InvalidateTactic();
}

void CCityPropertyPageSupport::OnRclickList(const QPoint& global) {
    const int focused = m_pList->GetFocusedItem();
    if (focused < 0) return;
    const QStringList key = m_pList->topLevelItem(focused)->data(0, kItemRole).toStringList();
    // A row without the id and kind pair has no popup.
    if (key.size() != 2) return;
    const CGameModel* model = TheModel();
    std::string id;
    FromQString(key[0], id);
    CGameObject* object = nullptr;
    // Any kind other than "s" is looked up as a unit. The cast gives both branches a common
    // pointer type.
    if (model) object = key[1] == "s" ? static_cast<CGameObject*>(model->GetShip(id)) : model->GetUnit(id);
    if (!object) {
        Fill();  // the unit or ship is gone: the rows are made again
        return;
    }
    if (CMainFrame* frame = Reg().m_pMainFrame) frame->ShowSupportMenu(object, global.x(), global.y(), Sheet());
}

// Returning true ends the handling of the context menu event here; all other events go on to the
// base class.
bool CCityPropertyPageSupport::eventFilter(QObject* watched, QEvent* event) {
    if (m_pList && watched == m_pList->viewport() && event->type() == QEvent::ContextMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        OnRclickList(menu->globalPos());
        return true;
    }
    return CCityPropertyPage::eventFilter(watched, event);
}

void CCityPropertyPageSupport::paintEvent(QPaintEvent* event) {
    CityDrawing d;
    d.Icon(42, m_Icons[0].x, m_Icons[0].y);
    d.Icon(42, m_Icons[1].x, m_Icons[1].y);
    d.Icon(14, m_Icons[2].x, m_Icons[2].y);
    d.Icon(14, m_Icons[3].x, m_Icons[3].y);
    m_pPainter->Paint(event, d);
}
