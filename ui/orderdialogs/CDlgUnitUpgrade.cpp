/*
 * Edits a unit's people, weapon, armor and equipment before an upgrade, while m_Logic works out
 * the results. A pick or a change of people goes to m_Logic, and ShowValues then rewrites the
 * figures and refills the three lists. Refilling moves the lists' current rows, so m_bFilling
 * keeps those signals from being taken for picks by the player. The picture is painted by the
 * dialog itself from layers that m_Logic names, so a pick also asks for a repaint.
 */
#include "ui/orderdialogs/CDlgUnitUpgrade.h"

#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "model/CRegistry.h"
#include "model/objects/CGameResource.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// The size of the figure both in its source and on the dialog, as DrawLayer does not scale.
constexpr int kPictureWidth = 48;
constexpr int kPictureHeight = 36;
// The bare figure's cell in "sys9".
const QRect kBareFigure(0, 216, kPictureWidth, kPictureHeight);

// The figures in the order of the labels: the left column, then the right one.
enum Value { kAttack, kRange, kDefence, kSpeed, kSupport, kWeight, kWeapon, kAmmo, kArmor, kEquipment,
             kProductivity, kCarrying };
// The index is a Value, and it also places the label: index / 6 is the column and index % 6 the
// line. Armor is 8, so it stands in the right column on the third line, at y = 87 + 2 * 12 = 111.
// Moving an entry here means moving it in the enum too, or ShowValues writes figures beside the
// wrong labels.
constexpr const char* kLabels[12] = {"Attack", "Range", "Defence", "Speed", "Support", "Weight",
                                     "Weapon", "Ammo",  "Armor",   "Equipment", "Productivity", "Carrying"};

// A picture that is null or has no surface is passed over, so the remaining layers still appear.
void DrawLayer(QPainter& painter, QPoint at, const CBitBuffer* picture, const QRect& source) {
    if (picture == nullptr || !picture->HasSurface()) return;
    painter.drawImage(QRect(at, source.size()), picture->KeyedImage(), source);
}

}  // namespace

CDlgUnitUpgrade::CDlgUnitUpgrade(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgUnitUpgradeLogic::kCaption);
    const CDialogUnits units(*this);
    auto* frame = new QGroupBox(this);
    units.Place(frame, 7, 7, 66, 62);
    frame->lower();
    units.Label(this, "Name", 80, 9, 28);
    m_pName = units.Label(this, "", 112, 9, 95);
    m_pName->setObjectName("name");
    units.Label(this, "People", 80, 24, 28);
    m_pPeople = new CUpDown(this);
    m_pPeople->setObjectName("people");
    m_pPeople->SetDigitsOnly(true);
    units.Place(m_pPeople, 112, 22, 40, 12);
    connect(m_pPeople, &CUpDown::Edited, this, &CDlgUnitUpgrade::OnPeopleTyped);
    connect(m_pPeople, &CUpDown::Stepped, this, [this](int pos, int) {
        m_Logic.SetPeople(pos);
        ShowValues();
    });
    units.Label(this, "Experience", 80, 39, 40);
    m_pExperience = units.Label(this, "", 122, 39, 85);
    m_pExperience->setObjectName("experience");

    auto* group = new QGroupBox("Unit Characterstics", this);
    units.Place(group, 7, 74, 200, 86);
    group->lower();
    // The right column's values are names of equipment: the wider one.
    const int labelX[2] = {14, 100}, labelWidth[2] = {40, 44}, valueX[2] = {56, 144},
              valueWidth[2] = {40, 58};
    for (int i = 0; i < 12; ++i) {
        const int column = i / 6;
        const int y = 87 + (i % 6) * 12;
        units.Label(this, kLabels[i], labelX[column], y, labelWidth[column]);
        m_pValues[i] = units.Label(this, "", valueX[column], y, valueWidth[column]);
        // The labels double as object names in lower case, "Attack" giving "attack".
        m_pValues[i]->setObjectName(QString(kLabels[i]).toLower());
    }

    m_pInfo = new QPushButton("Info", this);
    m_pInfo->setObjectName("info");
    // Buttons in a QDialog are auto-default, so Enter in the people field could press one. With
    // this off here and on "Upgrade", Enter does not confirm by accident.
    m_pInfo->setAutoDefault(false);
    units.Place(m_pInfo, 7, 166, 50, 14);
    connect(m_pInfo, &QPushButton::clicked, this, [this] { m_Logic.OnInfo(); });
    auto* upgrade = new QPushButton("Upgrade", this);
    upgrade->setObjectName("upgrade");
    upgrade->setAutoDefault(false);
    units.Place(upgrade, 157, 166, 50, 14);
    connect(upgrade, &QPushButton::clicked, this, &CDlgUnitUpgrade::OnUpgrade);

    const char* names[3] = {"weapons", "armor", "equipment"};
    for (int slot = 0; slot < 3; ++slot) {
        m_pLists[slot] = new CListCtrlColumns(this);
        m_pLists[slot]->setObjectName(names[slot]);
        m_pLists[slot]->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pLists[slot]->setSortingEnabled(false);
        units.Place(m_pLists[slot], 214, 7 + slot * 59, 300, 55);
        // The loop index serves as the Slot, so the order of the lists must match that of kColumns
        // and m_Rows. The handler captures this copy by value, as the loop variable is gone when
        // the signal comes.
        const auto which = static_cast<CDlgUnitUpgradeLogic::Slot>(slot);
        connect(m_pLists[slot], &QTreeWidget::currentItemChanged, this, [this, which](QTreeWidgetItem* item) {
            // Drops the changes that FillList causes itself and those that leave the list with no
            // current item. Without the flag a refill would call OnPick, which refills again.
            if (m_bFilling || item == nullptr) return;
            OnPick(which, m_pLists[which]->indexOfTopLevelItem(item));
        });
    }
    setFixedSize(units.ToPixels(521, 186).x(), units.ToPixels(521, 186).y());
    m_PicturePoint = units.ToPixels(23, 31);
}

int CDlgUnitUpgrade::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgUnitUpgrade::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pName->setText(ToQString(m_Logic.m_strUnitName));
    // Set before ShowValues puts the number of people into the control.
    m_pPeople->SetRange(0, m_Logic.m_nMaxPeople);
    for (int slot = 0; slot < 3; ++slot) {
        m_pLists[slot]->ClearList();
        // Columns come before rows, since FillList writes into them by number.
        m_pLists[slot]->SetColumnsText(CDlgUnitUpgradeLogic::kColumns[slot]);
        FillList(static_cast<CDlgUnitUpgradeLogic::Slot>(slot));
    }
    m_pInfo->setEnabled(false);
    ShowValues();
}

void CDlgUnitUpgrade::FillList(CDlgUnitUpgradeLogic::Slot slot) {
    // Stays set through the whole refill, including the SetRowState at the end, which moves the
    // current row too.
    m_bFilling = true;
    CListCtrlColumns* list = m_pLists[slot];
    const std::vector<CDlgUnitUpgradeLogic::Row>& rows = m_Logic.m_Rows[slot];
    // Deleting the rows loses the focus, so its index is remembered here and restored below if the
    // new list is still long enough.
    const int current = list->GetFocusedItem();
    list->DeleteAllItems();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        list->InsertRow(row, ToQString(rows[row].m_strName), -1);
        if (rows[row].m_pResource == nullptr) continue;  // the first row shows its name only
        list->AddItem(row, 1, QString::number(static_cast<std::uint32_t>(rows[row].m_nInCity)));
        // Column 0 holds the name and column 1 the number in the city, so figure 0 goes to column
        // 2 and figure 3 to column 5.
        for (std::size_t i = 0; i < rows[row].m_Figures.size(); ++i)
            list->AddItem(row, static_cast<int>(i) + 2,
                          QString::number(static_cast<std::uint32_t>(rows[row].m_Figures[i])));
    }
    if (current >= 0 && current < list->GetItemCount())
        list->SetRowState(current, CListCtrlColumns::StateFocused | CListCtrlColumns::StateSelected,
                          CListCtrlColumns::StateFocused | CListCtrlColumns::StateSelected);
    m_bFilling = false;
}

void CDlgUnitUpgrade::OnPick(CDlgUnitUpgradeLogic::Slot slot, int row) {
    m_Logic.OnPick(slot, row);
    ShowValues();
    // The picked item can change the picture, which no control shows; only paintEvent draws it.
    update();
}

void CDlgUnitUpgrade::OnPeopleTyped(const QString& text) {
    // toLongLong still reads numbers beyond int, such as 3000000000, where toInt would give 0.
    // Empty text gives 0.
    m_Logic.SetPeople(text.toLongLong());
    ShowValues();
}

void CDlgUnitUpgrade::ShowValues() {
    m_pPeople->SetPos(m_Logic.m_nPeople);
    // Text that already matches is left alone, so typing is not disturbed. With 12 people "012" is
    // rewritten as "12", and an emptied field shows the number that m_Logic holds.
    if (m_pPeople->Text() != QString::number(m_Logic.m_nPeople)) m_pPeople->SetText(QString::number(m_Logic.m_nPeople));
    m_pExperience->setText(ToQString(m_Logic.m_strExperience));
    m_pValues[kAttack]->setText(ToQString(m_Logic.m_strAttack));
    m_pValues[kDefence]->setText(ToQString(m_Logic.m_strDefence));
    m_pValues[kRange]->setText(QString::number(m_Logic.m_nRange));
    m_pValues[kSpeed]->setText(QString::number(m_Logic.m_nSpeed));
    m_pValues[kSupport]->setText(QString::number(m_Logic.m_nSupport));
    m_pValues[kWeight]->setText(QString::number(m_Logic.m_nWeight));
    // Two enums share these names: the plain kWeapon is a place among the labels, the qualified
    // one an index into m_strNames. The same goes for kArmor and kEquipment.
    m_pValues[kWeapon]->setText(ToQString(m_Logic.m_strNames[CDlgUnitUpgradeLogic::kWeapon]));
    m_pValues[kAmmo]->setText(QString::number(m_Logic.m_nAmmo));
    m_pValues[kArmor]->setText(ToQString(m_Logic.m_strNames[CDlgUnitUpgradeLogic::kArmor]));
    m_pValues[kEquipment]->setText(ToQString(m_Logic.m_strNames[CDlgUnitUpgradeLogic::kEquipment]));
    m_pValues[kProductivity]->setText(QString::number(m_Logic.m_nProductivity));
    m_pValues[kCarrying]->setText(QString::number(m_Logic.m_nCarrying));
    // One pick or a new number of people can change what is left in the city, so all three lists
    // are rebuilt and not just the one clicked.
    for (int slot = 0; slot < 3; ++slot) FillList(static_cast<CDlgUnitUpgradeLogic::Slot>(slot));
    m_pInfo->setEnabled(m_Logic.m_bInfoEnabled);
}

void CDlgUnitUpgrade::OnUpgrade() {
    // If m_Logic returns false, the dialog stays open with the picks as they are.
    if (m_Logic.OnUpgrade()) accept();
}

void CDlgUnitUpgrade::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The base paintEvent is not called, so the background is filled here, limited to the area
    // that needs painting.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    if (pictures != nullptr) {
        const QRect whole(0, 0, kPictureWidth, kPictureHeight);
        // Later layers are drawn over earlier ones, so the order from PictureLayers matters. The
        // bare figure is a cell of a shared sheet; the others are pictures of their own, read from
        // their top left corner, and a name that is not registered is skipped.
        for (const std::string& layer : m_Logic.PictureLayers()) {
            if (layer == CDlgUnitUpgradeLogic::kBareFigure)
                DrawLayer(painter, m_PicturePoint, pictures->m_pSys9, kBareFigure);
            else if (pictures->IsRegistered(layer))
                DrawLayer(painter, m_PicturePoint, pictures->GetBitBuf(layer), whole);
        }
    }
    // Reported after every paint, even when there were no pictures to draw.
    m_Logic.OnPainted();
}
