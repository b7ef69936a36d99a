/*
 * Creates the page's widgets once in OnInitDialog and from then on mirrors m_Logic, which holds
 * the unit being designed. A click on an item, a chosen design or an edited number changes m_Logic
 * first; UpdateControls then copies name, people and figures back to the widgets and repaints the
 * picture. Where the most people may have changed, EnableControls runs before it, so the new range
 * is in place when the position is set. Recruiting hands the unit to a command, refills from the
 * city's new stock and asks the sheet to refresh.
 */
#include "ui/city/CCityPropertyPageUnit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>

#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnitType.h"
#include "orders/OrderLine.h"
#include "orders/commands/CCommandUnitCreate.h"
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

// Column 0 of a list row carries the resource code under this role, apart from the shown name, so
// that OnChooseItem can read it back.
constexpr int kKeyRole = Qt::UserRole + 1;
// One string per list, indexed by ItemList. The cells of Rows() must come in the same column
// order, because FillLists places them by index.
const char* const kColumns[] = {"Weapon,80;In city,50;Attack,50;Range,50;Ammo,50;Weight,50",
                                "Armor,120;In city,50;Defence,50;Weight,50",
                                "Equipment,80;In city,50;Speed,50;Attack,50;Defence,50;Weight,50;Carrying,50"};
// The order sets the place in the grid: the first six go down the left column, the rest down the
// right. The names are also the keys of m_Figures, so UpdateControls must spell them the same way.
const char* const kFigureNames[] = {"Attack", "Range",  "Defence",   "Speed",        "Support",  "Weight",
                                    "Weapon", "Ammo",   "Armor",     "Equipment",    "Productivity", "Carrying"};

// Shared by the no-people notice, the refusal and the outcome of recruiting, so they have the same
// caption and a single OK button.
void Refuse(const std::string& text) {
    platform::ShowMessage(text, CUnitPageLogic::kCaption, platform::MbButtons::Ok, platform::MbIcon::Warning);
}

}  // namespace

CCityPropertyPageUnit::CCityPropertyPageUnit()
    : CCityPropertyPage("Recruit Unit"), m_pPainter(std::make_unique<CCityPainter>(this)) {}

// Defined here because the header only declares CCityPainter, and unique_ptr needs the complete
// type to delete it.
CCityPropertyPageUnit::~CCityPropertyPageUnit() = default;

void CCityPropertyPageUnit::OnInitDialog() {
    const CDialogUnits u(*this);
    auto rect = [&u](int x, int y, int w, int h) { return u.Rect(x, y, w, h); };
    // The picture's corner is scaled by the ratio of dialog units to pixels and cut to whole
    // pixels: if 385 units are 770 pixels wide, the ratio is 2 and x becomes 38.
    m_Point = {static_cast<int>(19 * (u.ToPixelsX(385) / 385.0)), static_cast<int>(31 * (u.ToPixelsY(210) / 210.0))};
    auto label = [&](const char* text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(rect(x, y, w, 9));
        return l;
    };
    label("People for recruiting", 60, 8, 80);
    m_pLimit = label("0", 140, 8, 30);
    m_pLimit->setObjectName("People for recruiting");
    label("Name", 60, 24, 30);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("Name");
    m_pName->setMaxLength(int(orders::kMaxNameLength));
    m_pName->setGeometry(rect(90, 22, 80, 12));
    label("People", 60, 40, 30);
    m_pPeople = new CUpDown(this);
    m_pPeople->setObjectName("People");
    m_pPeople->SetDigitsOnly(true);
    m_pPeople->SetWrap(true);
    m_pPeople->setGeometry(rect(90, 38, 50, 12));
    m_pInfo = new QPushButton("Info", this);
    m_pInfo->setGeometry(rect(7, 56, 50, 14));
    m_pRecruit = new QPushButton("Recruit", this);
    m_pRecruit->setGeometry(rect(120, 56, 50, 14));
    auto* group = new QGroupBox("Unit Characterstics", this);
    group->setGeometry(rect(7, 74, 170, 92));
    // The right column's values are names of equipment: the wider one.
    const int labelX[2] = {12, 84}, labelWidth[2] = {36, 40}, valueX[2] = {48, 124}, valueWidth[2] = {34, 52};
    // Six rows a column, 13 units apart: i = 8 gives column 1 and y = 86 + 2 * 13 = 112, the row
    // of "Armor".
    for (int i = 0; i < 12; ++i) {
        const int column = i / 6, y = 86 + (i % 6) * 13;
        label(kFigureNames[i], labelX[column], y, labelWidth[column]);
        // Indexes 6, 8 and 9 (Weapon, Armor, Equipment) show names and start as "no"; the others
        // are numbers and start as "0".
        QLabel* value =
            label(i >= 6 && i != 7 && i != 10 && i != 11 ? "no" : "0", valueX[column], y, valueWidth[column]);
        value->setObjectName(kFigureNames[i]);
        m_Figures[kFigureNames[i]] = value;
    }
    // The two lines of the title end before the list of designs.
    label("Unit", 7, 172, 27);
    label("type", 7, 181, 27);
    m_pDesigns = new QComboBox(this);
    m_pDesigns->setGeometry(rect(35, 174, 80, 12));
    auto* del = new QPushButton("Delete", this);
    del->setGeometry(rect(120, 173, 50, 14));
    auto* save = new QPushButton("Save", this);
    save->setGeometry(rect(120, 190, 50, 14));
    const int listY[] = {7, 73, 139};
    for (int i = 0; i < 3; ++i) {
        m_pLists[i] = new CListCtrlColumns(this);
        m_pLists[i]->setGeometry(rect(182, listY[i], 196, 62));
    }
    m_pLists[0]->setObjectName("Weapons");
    m_pLists[1]->setObjectName("Armor");
    m_pLists[2]->setObjectName("Equipment");
    // The figure labels are siblings of the group box, not its children, so the box has to lie
    // beneath them.
    group->lower();
    // Qt leaves a child hidden when it is added to a parent that is already visible. Windows
    // parented to the page are left as they are.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) child->show();

    for (int i = 0; i < 3; ++i)
        connect(m_pLists[i], &QTreeWidget::itemClicked, this,
                [this, i] { OnChooseItem(static_cast<CUnitPageLogic::ItemList>(i)); });
    // The signal activated comes from the user's choice and not from setCurrentIndex, so
    // FillDesigns can refill the combo without choosing a design again.
    connect(m_pDesigns, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { OnChooseDesign(index); });
    connect(m_pName, &QLineEdit::editingFinished, this, [this] { ReadName(); });
    // Text that is not a number, such as an emptied box, converts to 0. UpdateControls then writes
    // back whatever number m_Logic holds.
    connect(m_pPeople, &CUpDown::Edited, this, [this](const QString& text) {
        m_Logic.SetPeople(text.toLongLong());
        UpdateControls();
    });
    connect(m_pPeople, &CUpDown::Stepped, this, [this](int pos, int) {
        m_Logic.SetPeople(pos);
        UpdateControls();
    });
    connect(m_pInfo, &QPushButton::clicked, this, [this] { ShowResourceInfo(m_Logic.m_strSelected, this); });
    connect(m_pRecruit, &QPushButton::clicked, this, [this] { OnRecruit(); });
    connect(del, &QPushButton::clicked, this, [this] { OnDeleteDesign(); });
    connect(save, &QPushButton::clicked, this, [this] { OnSaveDesign(); });

    // The first design brings its own people; only without one the limit stands.
    if (m_pCity) m_Logic.FillTypes(*m_pCity);
    FillDesigns();
}

// Also runs on each sheet refresh while this page is active, not just on a change of tab. It does
// nothing until the lists exist and a city is set.
void CCityPropertyPageUnit::OnSetActive() {
    if (!m_pLists[0] || !m_pCity) return;
    FillLists();
    // Told once per activation, from the event loop and never from a paint.
    if (m_pCity->GetRecruitLimit() < 0 && !m_bNoticeQueued) {
        // Stays set until the queued call starts, so several activations before that give one
        // message.
        m_bNoticeQueued = true;
        // With the page as context object, Qt drops the queued call if the page is destroyed
        // first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bNoticeQueued = false;
                Refuse(CUnitPageLogic::kNoPeople);
            },
            Qt::QueuedConnection);
    }
}

// Needs a city, which it dereferences unchecked; OnSetActive and OnRecruit test for one before
// calling.
void CCityPropertyPageUnit::FillLists() {
    m_Logic.Fill(*m_pCity);
    for (int i = 0; i < 3; ++i) {
        CListCtrlColumns* list = m_pLists[i];
        list->SetColumnsText(kColumns[i]);
        int index = 0;
        for (const auto& row : CUnitPageLogic::Rows(*m_pCity, static_cast<CUnitPageLogic::ItemList>(i))) {
            list->AddItem(index, 0, ToQString(row.cells[0]));
            for (std::size_t c = 1; c < row.cells.size(); ++c) list->AddItem(index, int(c), ToQString(row.cells[c]));
            list->topLevelItem(index)->setData(0, kKeyRole, ToQString(row.code));
            ++index;
        }
    }
    m_Logic.Show();
    EnableControls();
    m_pInfo->setEnabled(!m_Logic.m_strSelected.empty());
    UpdateControls();
}

// Keeps combo indexes equal to indexes in m_Types, which OnDeleteDesign relies on. The selection
// is set last because Qt selects the first item by itself when it is added to an empty combo.
void CCityPropertyPageUnit::FillDesigns() {
    m_pDesigns->clear();
    for (const CGameUnitType* type : m_Logic.m_Types) m_pDesigns->addItem(ToQString(type->m_strName));
    m_pDesigns->setCurrentIndex(m_Logic.m_nType);
}

void CCityPropertyPageUnit::EnableControls() {
    const bool enabled = m_Logic.ControlsEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pName, m_pPeople, m_pRecruit}) w->setEnabled(enabled);
    m_pPeople->SetRange(0, m_Logic.MostPeople());
}

// Replaces the text of the name box with m_strName, so a typed name survives only once ReadName
// has stored it. Before OnInitDialog there are no widgets and the call does nothing.
void CCityPropertyPageUnit::UpdateControls() {
    if (!m_pName) return;
    const CUnitPageLogic::Figures f = m_Logic.Show();
    m_pName->setText(ToQString(m_Logic.m_strName));
    m_pPeople->SetPos(m_Logic.m_nPeople);
    m_pPeople->SetText(QString::number(m_Logic.m_nPeople));
    m_pLimit->setText(QString::number(m_Logic.m_nRecruitLimit));
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"Attack", f.attack}, {"Range", f.range},   {"Defence", f.defence},           {"Speed", f.speed},
        {"Support", f.support}, {"Weight", f.weight}, {"Ammo", f.ammo}, {"Productivity", f.productivity},
        {"Carrying", f.carrying}};
    // Indexing the map with a name that is not in kFigureNames would insert a null label and crash
    // here.
    for (const auto& [name, value] : numbers) m_Figures[name]->setText(QString::number(value));
    m_Figures["Weapon"]->setText(ToQString(f.weapon));
    m_Figures["Armor"]->setText(ToQString(f.armour));
    m_Figures["Equipment"]->setText(ToQString(f.equipment));
    update();
}

// Uses find, so an unknown name gives an empty string and adds no entry to the map.
QString CCityPropertyPageUnit::Figure(const char* name) const {
    const auto found = m_Figures.find(name);
    return found == m_Figures.end() ? QString() : found->second->text();
}

// Stores the typed name only if it passes the check; text that cannot be encoded goes to the check
// as nullopt. After a refusal the box shows the last accepted name again and the caller must stop.
bool CCityPropertyPageUnit::ReadName() {
    std::string typed;
    const bool encoded = FromQString(m_pName->text(), typed);
    if (!CheckTypedName(encoded ? std::optional<std::string>(typed) : std::nullopt, orders::kMaxNameLength, "")) {
        m_pName->setText(ToQString(m_Logic.m_strName));
        return false;
    }
    m_Logic.m_strName = typed;
    return true;
}

// Reads the code of the focused row and passes it to m_Logic. Without a focused row the design
// stays as it was.
void CCityPropertyPageUnit::OnChooseItem(CUnitPageLogic::ItemList list) {
    if (!m_pCity) return;
    const int focused = m_pLists[list]->GetFocusedItem();
    if (focused < 0) return;
    std::string code;
    FromQString(m_pLists[list]->topLevelItem(focused)->data(0, kKeyRole).toString(), code);
    m_Logic.ChooseItem(*m_pCity, list, code);
    m_pInfo->setEnabled(!m_Logic.m_strSelected.empty());
    EnableControls();
    UpdateControls();
}

void CCityPropertyPageUnit::OnChooseDesign(int index) {
    if (!m_pCity || index < 0) return;
    m_Logic.ChooseDesign(*m_pCity, index);
    EnableControls();
    UpdateControls();
}

// The name is read first, so the unit takes what stands in the box even if that edit was not yet
// finished. An empty string from RecruitCheck means the unit may be recruited.
void CCityPropertyPageUnit::OnRecruit() {
    if (!m_pCity || !ReadName()) return;
    const std::string refusal = m_Logic.RecruitCheck(*m_pCity);
    if (!refusal.empty()) {
        Refuse(refusal);
        UpdateControls();
        return;
    }
    // The command gets a plain pointer; m_Logic.m_pUnit still owns the unit and outlives this
    // local command.
    CCommandUnitCreate command(m_Logic.m_pUnit.get());
    command.m_pCity = m_pCity;
    command.StartCommand();
    // A refused item stays in the order; only a unit that exists is told as made.
    Refuse(command.m_bApplied ? "Unit created." : "Unit not created.");
    FillLists();
    // Set after FillLists, so the number is worked out once m_Logic has read the city again.
    m_Logic.m_nPeople = m_Logic.EquippablePeople(*m_pCity);
    EnableControls();
    UpdateControls();
    // The sheet answers by updating the header and calling OnSetActive on its active page, so the
    // lists may be filled a second time.
    if (CCityPropertySheet* sheet = Sheet()) SendUserMessage(sheet, UWM_REFRESH, 0, 0);
}

// An empty combo has index -1, which the range test catches before m_Types is indexed. The combo
// is refilled afterwards, so that its indexes match m_Types again.
void CCityPropertyPageUnit::OnDeleteDesign() {
    if (!m_pCity) return;
    const int index = m_pDesigns->currentIndex();
    if (index < 0 || index >= int(m_Logic.m_Types.size())) {
        platform::ShowMessage("Select unit type.");
        return;
    }
    if (!platform::AskYesNo("Delete unit type?")) return;
    m_Logic.DeleteDesign(*m_pCity, m_Logic.m_Types[index]);
    FillDesigns();
    EnableControls();
    UpdateControls();
}

// ReadName comes first, so a refused name stops the save and an accepted one is in m_Logic before
// SaveDesign runs.
void CCityPropertyPageUnit::OnSaveDesign() {
    if (!m_pCity || !ReadName()) return;
    m_Logic.SaveDesign(*m_pCity);
    FillDesigns();
    EnableControls();
    UpdateControls();
}

CityDrawing CCityPropertyPageUnit::Picture() const {
    CityDrawing d;
    const CGameUnit& unit = *m_Logic.m_pUnit;
    const int x = m_Point.x, y = m_Point.y;
    d.Picture("sys9", 288, 0, 48, 36, x, y, false);
    if (!unit.m_strEquipmentCode.empty())
        d.Picture(unit.m_strEquipmentCode, 0, 0, 48, 36, x, y);
    else
        d.Picture("sys9", 216, 0, 48, 36, x, y);
    if (!unit.m_strArmorCode.empty() && unit.m_strArmorCode != kResourcePeople)
        d.Picture(unit.m_strArmorCode, 0, 0, 48, 36, x, y);
    if (!unit.m_strWeaponCode.empty()) d.Picture(unit.m_strWeaponCode, 0, 0, 48, 36, x, y);
    return d;
}

void CCityPropertyPageUnit::paintEvent(QPaintEvent* event) {
    m_pPainter->Paint(event, Picture());
}
