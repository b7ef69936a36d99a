/*
 * Lets the player design a ship for one city, order it built and keep designs for reuse.
 * OnInitDialog makes the widgets once, and OnSetActive refills them from the city each time the
 * page comes up. A click on a hull, weapon or design row goes into m_Logic, which holds the ship
 * being designed; UpdateControls then copies the result back into the widgets and asks for a
 * repaint. Widgets are therefore views of m_Logic, and typed text has to reach it before the next
 * UpdateControls or it is overwritten. Building goes through CCommandShipCreate, after which the
 * lists are read from the city again.
 */
#include "ui/city/CCityPropertyPageShip.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <cstring>

#include "model/objects/CGameCity.h"
#include "model/objects/CGameShipType.h"
#include "orders/OrderLine.h"
#include "orders/commands/CCommandShipCreate.h"
#include "orders/forms/CDlgNewNameLogic.h"
#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPainter.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/ResourceInfo.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"

namespace {

// Item data role under which column 0 of a row keeps its code, apart from the text shown; RowCode
// reads it back.
constexpr int kKeyRole = Qt::UserRole + 1;
// Titles with their numbers, parted by semicolons. Their order must match the cells of
// CShipPageLogic::Rows, since FillLists puts cell c under column c.
constexpr const char* kHullColumns = "Hull,80;In city,50;Damage,60;Max Crew,60;Speed,50;Capacity,60";
constexpr const char* kWeaponColumns = "Weapon,80;In city,50;Attack,50;Range,50;Ammo,50;Size,50";

// OnCreate sends its outcome through here too, so the text is not always a refusal.
void Refuse(const std::string& text) {
    platform::ShowMessage(text, CShipPageLogic::kCaption, platform::MbButtons::Ok, platform::MbIcon::Warning);
}

}  // namespace

CCityPropertyPageShip::CCityPropertyPageShip()
    : CCityPropertyPage("Create Ship"), m_pPainter(std::make_unique<CCityPainter>(this)) {}

CCityPropertyPageShip::~CCityPropertyPageShip() = default;

void CCityPropertyPageShip::OnInitDialog() {
    const CDialogUnits u(*this);
    auto rect = [&u](int x, int y, int w, int h) { return u.Rect(x, y, w, h); };
    // The picture is painted and not laid out as a widget, so its corner is scaled by hand. If 385
    // units came to 770 pixels, the factor would be 2.0 and x would be 19 * 2.0 = 38; fractions
    // are cut off.
    m_Point = {static_cast<int>(19 * (u.ToPixelsX(385) / 385.0)), static_cast<int>(31 * (u.ToPixelsY(210) / 210.0))};
    auto label = [&](const char* text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(rect(x, y, w, 9));
        return l;
    };
    // Makes a caption with its value label beside it and files the value under the caption. A
    // caption longer than 12 characters gets 80 units instead of 40: "People for recruiting" has
    // 21, so its value starts at 60 + 80 = 140, while that of "Crew" starts at 60 + 40 = 100.
    // UpdateControls finds the labels by these exact texts, so a caption changed here must be
    // changed there too.
    auto figure = [&](const char* name, int x, int y, const char* start) {
        const int width = std::strlen(name) > 12 ? 80 : 40;
        label(name, x, y, width);
        QLabel* value = label(start, x + width, y, 40);
        value->setObjectName(name);
        m_Figures[name] = value;
    };
    figure("People for recruiting", 60, 8, "0");
    label("Name", 60, 24, 30);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("Name");
    m_pName->setMaxLength(int(orders::kMaxNameLength));
    m_pName->setGeometry(rect(90, 22, 80, 12));
    figure("Crew", 60, 40, "0");
    figure("Weapon", 7, 56, "");
    label("Quantity", 7, 72, 40);
    m_pQuantity = new CUpDown(this);
    m_pQuantity->setObjectName("Quantity");
    m_pQuantity->SetDigitsOnly(true);
    m_pQuantity->SetWrap(true);
    m_pQuantity->setGeometry(rect(47, 70, 50, 12));
    m_pInfo = new QPushButton("Info", this);
    m_pInfo->setGeometry(rect(7, 88, 50, 14));
    m_pCreate = new QPushButton("Create", this);
    m_pCreate->setGeometry(rect(120, 88, 50, 14));
    auto* group = new QGroupBox("Ship Characterstics", this);
    group->setGeometry(rect(7, 106, 170, 60));
    figure("Hull", 12, 118, "");
    figure("Damage", 12, 131, "0");
    figure("Speed", 12, 144, "0");
    figure("Cargo", 12, 155, "0");
    figure("Attack", 92, 118, "0");
    figure("Range", 92, 131, "0");
    figure("Ammo", 92, 144, "0");
    // The two lines of the title end before the list of designs.
    label("Ship", 7, 172, 27);
    label("type", 7, 181, 27);
    m_pDesigns = new QComboBox(this);
    m_pDesigns->setGeometry(rect(35, 174, 80, 12));
    auto* del = new QPushButton("Delete", this);
    del->setGeometry(rect(120, 173, 50, 14));
    auto* save = new QPushButton("Save", this);
    save->setGeometry(rect(120, 190, 50, 14));
    m_pHulls = new CListCtrlColumns(this);
    m_pHulls->setObjectName("Hulls");
    m_pHulls->setGeometry(rect(182, 7, 196, 95));
    m_pWeapons = new CListCtrlColumns(this);
    m_pWeapons->setObjectName("Weapons");
    m_pWeapons->setGeometry(rect(182, 108, 196, 96));
    // The frame goes beneath its siblings, because the figures inside it are children of the page
    // and not of the group box.
    group->lower();
    // Qt leaves a child hidden when it is added to a parent that is already visible, so each one
    // is shown explicitly. Child windows such as dialogs are passed over.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) child->show();

    connect(m_pHulls, &QTreeWidget::itemClicked, this, [this] { OnChooseHull(); });
    connect(m_pWeapons, &QTreeWidget::itemClicked, this, [this] { OnChooseWeapon(); });
    // The activated signal comes only from the user's choice, so the setCurrentIndex in
    // FillDesigns does not lead back into OnChooseDesign.
    connect(m_pDesigns, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { OnChooseDesign(index); });
    connect(m_pName, &QLineEdit::editingFinished, this, [this] { ReadName(); });
    connect(m_pQuantity, &CUpDown::Edited, this, [this](const QString& text) {
        m_Logic.SetQuantity(text.toLongLong());
        UpdateControls();
    });
    connect(m_pQuantity, &CUpDown::Stepped, this, [this](int pos, int) {
        m_Logic.SetQuantity(pos);
        UpdateControls();
    });
    connect(m_pInfo, &QPushButton::clicked, this, [this] { ShowResourceInfo(m_Logic.m_strSelected, this); });
    connect(m_pCreate, &QPushButton::clicked, this, [this] { OnCreate(); });
    connect(del, &QPushButton::clicked, this, [this] { OnDeleteDesign(); });
    connect(save, &QPushButton::clicked, this, [this] { OnSaveDesign(); });
}

void CCityPropertyPageShip::OnSetActive() {
    if (!m_pHulls || !m_pCity) return;
    FillLists();
    // A limit of exactly zero gives no notice; only a negative one does.
    if (m_pCity->GetRecruitLimit() < 0 && !m_bNoticeQueued) {
        m_bNoticeQueued = true;
        // The message waits for the event loop, so the activation finishes before a box opens. The
        // flag keeps several activations in a row from queuing more than one notice, and it is
        // cleared before the box shows so that a later activation can queue again. With the page
        // as context, Qt drops the call if the page is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bNoticeQueued = false;
                Refuse(CShipPageLogic::kNoPeople);
            },
            Qt::QueuedConnection);
    }
}

// Reads the city into m_Logic first, since the enabled state, the designs and the figures below
// are all taken from there.
void CCityPropertyPageShip::FillLists() {
    m_Logic.Fill(*m_pCity);
    const bool enabled = m_Logic.ControlsEnabled();
    // The element type is written out because the three pointers differ in type and a plain braced
    // list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pName, m_pQuantity, m_pCreate}) w->setEnabled(enabled);
    CListCtrlColumns* lists[] = {m_pHulls, m_pWeapons};
    const char* columns[] = {kHullColumns, kWeaponColumns};
    for (int i = 0; i < 2; ++i) {
        lists[i]->SetColumnsText(columns[i]);
        int index = 0;
        // The loop index doubles as the ItemList value, so the order of both arrays has to follow
        // that enum: 0 for hulls, 1 for weapons.
        for (const auto& row : CShipPageLogic::Rows(*m_pCity, static_cast<CShipPageLogic::ItemList>(i))) {
            lists[i]->AddItem(index, 0, ToQString(row.cells[0]));
            for (std::size_t c = 1; c < row.cells.size(); ++c) lists[i]->AddItem(index, int(c), ToQString(row.cells[c]));
            lists[i]->topLevelItem(index)->setData(0, kKeyRole, ToQString(row.code));
            ++index;
        }
    }
    m_pInfo->setEnabled(!m_Logic.m_strSelected.empty());
    FillDesigns();
    UpdateControls();
}

// Items stand in the order of m_Types, which lets OnDeleteDesign use the combo's index directly on
// that vector. Call this after any change to m_Types.
void CCityPropertyPageShip::FillDesigns() {
    m_pDesigns->clear();
    for (const CGameShipType* type : m_Logic.m_Types) m_pDesigns->addItem(ToQString(type->m_strName));
    m_pDesigns->setCurrentIndex(m_Logic.m_nType);
}

// Does nothing until OnInitDialog has made the widgets.
void CCityPropertyPageShip::UpdateControls() {
    if (!m_pName) return;
    const CShipPageLogic::Figures f = m_Logic.Show();
    m_pName->setText(ToQString(m_Logic.m_strName));
    m_pQuantity->SetRange(0, m_Logic.m_nLargest);
    m_pQuantity->SetPos(m_Logic.m_nQuantity);
    m_pQuantity->SetText(QString::number(m_Logic.m_nQuantity));
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"People for recruiting", m_Logic.m_nRecruitLimit}, {"Crew", m_Logic.m_nCrew}, {"Damage", f.damage},
        {"Speed", f.speed}, {"Cargo", f.cargo}, {"Attack", f.attack}, {"Range", f.range}, {"Ammo", f.ammo}};
    // The lookup inserts a null label for an unknown name, so each name here needs a figure made
    // in OnInitDialog.
    for (const auto& [name, value] : numbers) m_Figures[name]->setText(QString::number(value));
    m_Figures["Hull"]->setText(ToQString(f.hull));
    m_Figures["Weapon"]->setText(ToQString(f.weapon));
    // The picture depends on the chosen hull, so it is painted again with the figures.
    update();
}

QString CCityPropertyPageShip::Figure(const char* name) const {
    const auto found = m_Figures.find(name);
    return found == m_Figures.end() ? QString() : found->second->text();
}

// Takes the edit's text into m_Logic only if it passes as a name. Text that cannot be encoded is
// handed to the check as nullopt, and after a refusal the edit shows the last accepted name again.
// OnCreate and OnSaveDesign stop when this returns false.
bool CCityPropertyPageShip::ReadName() {
    std::string typed;
    const bool encoded = FromQString(m_pName->text(), typed);
    if (!CheckTypedName(encoded ? std::optional<std::string>(typed) : std::nullopt, orders::kMaxNameLength, "")) {
        m_pName->setText(ToQString(m_Logic.m_strName));
        return false;
    }
    m_Logic.m_strName = typed;
    return true;
}

// Gives the code of the focused row, or an empty string when no row has the focus.
std::string CCityPropertyPageShip::RowCode(CListCtrlColumns* list) const {
    std::string code;
    const int focused = list->GetFocusedItem();
    if (focused >= 0) FromQString(list->topLevelItem(focused)->data(0, kKeyRole).toString(), code);
    return code;
}

void CCityPropertyPageShip::OnChooseHull() {
    if (!m_pCity || m_pHulls->GetFocusedItem() < 0) return;
    const std::string refusal = m_Logic.ChooseHull(*m_pCity, RowCode(m_pHulls));
    // Set before the refusal is looked at, so the button follows m_strSelected on both paths.
    m_pInfo->setEnabled(!m_Logic.m_strSelected.empty());
    if (!refusal.empty()) {
        Refuse(refusal);
        return;
    }
    UpdateControls();
}

void CCityPropertyPageShip::OnChooseWeapon() {
    if (!m_pCity || m_pWeapons->GetFocusedItem() < 0) return;
    m_Logic.ChooseWeapon(*m_pCity, RowCode(m_pWeapons));
    m_pInfo->setEnabled(!m_Logic.m_strSelected.empty());
    UpdateControls();
}

void CCityPropertyPageShip::OnChooseDesign(int index) {
    if (!m_pCity || index < 0) return;
    m_Logic.ChooseDesign(*m_pCity, index);
    UpdateControls();
}

void CCityPropertyPageShip::OnCreate() {
    if (!m_pCity || !ReadName()) return;
    const std::string refusal = m_Logic.CreateCheck(*m_pCity);
    if (!refusal.empty()) {
        Refuse(refusal);
        return;
    }
    // The command works on the ship that m_Logic goes on owning, so m_Logic must keep it until
    // StartCommand returns.
    CCommandShipCreate command(m_Logic.m_pShip.get());
    command.m_pCity = m_pCity;
    command.StartCommand();
    // A refused item stays in the order; only a ship that exists is told as made.
    Refuse(command.m_bApplied ? "Ship created." : "Ship not created.");
    // The rows, limits and figures are taken from the city again after the order, whichever way it
    // went.
    FillLists();
    if (CCityPropertySheet* sheet = Sheet()) SendUserMessage(sheet, UWM_REFRESH, 0, 0);
}

void CCityPropertyPageShip::OnDeleteDesign() {
    if (!m_pCity) return;
    const int index = m_pDesigns->currentIndex();
    // With no design chosen the index is -1, which this check catches before m_Types is indexed.
    if (index < 0 || index >= int(m_Logic.m_Types.size())) {
        platform::ShowMessage("Select ship type.");
        return;
    }
    if (!platform::AskYesNo("Delete ship type?")) return;
    m_Logic.DeleteDesign(*m_pCity, m_Logic.m_Types[index]);
    FillDesigns();
    UpdateControls();
}

void CCityPropertyPageShip::OnSaveDesign() {
    if (!m_pCity || !ReadName()) return;
    m_Logic.SaveDesign(*m_pCity);
    FillDesigns();
    UpdateControls();
}

CityDrawing CCityPropertyPageShip::Picture() const {
    CityDrawing d;
    d.Picture("sys9", 288, 0, 48, 36, m_Point.x, m_Point.y, false);
    // The ship is read without a null check, so m_pShip has to be set whenever the page can paint.
    // The hull picture is added after the sys9 piece at the same point, and is left out while no
    // hull is chosen.
    const std::string& hull = m_Logic.m_pShip->m_strHullCode;
    if (!hull.empty()) d.Picture(hull, 0, 0, 48, 36, m_Point.x, m_Point.y);
    return d;
}

void CCityPropertyPageShip::paintEvent(QPaintEvent* event) {
    m_pPainter->Paint(event, Picture());
}
