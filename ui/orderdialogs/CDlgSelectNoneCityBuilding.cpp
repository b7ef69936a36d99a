/*
 * Lets the player choose a building to build, name it and see its cost. The logic holds the
 * entries, the values and the name; ShowValues writes them to the controls, while ReadName and
 * ReadSelection carry the player's input back before the logic acts. OnInitDialog fills the lists
 * once for each run, and a change of row refreshes only the values. The icons are painted by the
 * dialog itself, not by child widgets.
 */
#include "ui/orderdialogs/CDlgSelectNoneCityBuilding.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "orders/OrderLine.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/battle/BattlePictures.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/gamedialogs/CLimitValidator.h"

CDlgSelectNoneCityBuilding::CDlgSelectNoneCityBuilding(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgSelectNoneCityBuildingLogic::kCaption);
    const CDialogUnits units(*this);
    m_pLabel = units.Label(this, "", 7, 5, 200, "label");
    units.Label(this, "Building name", 7, 18, 56);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("name");
    units.Place(m_pName, 64, 16, 96, 12);
    // The limit is that of a name in an order line, since the name ends up there.
    new CLimitValidator(m_pName, static_cast<int>(orders::kMaxNameLength));
    units.Label(this, "Cost build", 7, 32, 56);
    m_pCost = units.Label(this, "", 80, 32, 40, "cost");
    units.Label(this, "Resource", 7, 44, 56);
    m_pResource = units.Label(this, "", 64, 44, 96, "resource");
    units.Label(this, "Quantity resources", 7, 56, 70);
    m_pQuantity = units.Label(this, "", 80, 56, 40, "quantity");

    m_pList = new QListWidget(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    units.Place(m_pList, 7, 70, 150, 92);
    // This signal also fires when code changes the row, which is why OnInitDialog blocks it while
    // filling the list.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelchange(); });

    auto* info = new QPushButton("Info", this);
    info->setObjectName("info");
    units.Place(info, 164, 70, 50, 14);
    connect(info, &QPushButton::clicked, this, &CDlgSelectNoneCityBuilding::OnInfo);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    units.Place(cancel, 164, 88, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    units.Place(ok, 164, 106, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CDlgSelectNoneCityBuilding::OnOK);

    units.Label(this, "City-builder ", 222, 5, 50, nullptr, 8);
    m_pCity = units.Label(this, "", 274, 5, 100, "city", 8);
    // Up to three lines between the city and the materials, the money icon beside them.
    units.Label(this, "City Money without overhead", 222, 13, 54, nullptr, 26)->setWordWrap(true);
    m_pMoney = units.Label(this, "", 293, 18, 40, "money");
    m_pMaterials = new CListCtrlColumns(this);
    m_pMaterials->setObjectName("materials");
    units.Place(m_pMaterials, 222, 40, 175, 122);
    // The controls stand at fixed places without a layout, so the dialog must not be resized.
    setFixedSize(units.ToPixels(404, 169).x(), units.ToPixels(404, 169).y());
    // Each icon fills a gap left before a number: the cost caption runs from 7 to 63, the icon
    // starts at 64 and the cost at 80. The money row does the same with 276, 277 and 293.
    m_IconPoints[0] = units.ToPixels(64, 32);
    m_IconPoints[1] = units.ToPixels(277, 18);
}

int CDlgSelectNoneCityBuilding::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgSelectNoneCityBuilding::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pLabel->setText(ToQString(m_Logic.m_strLabel));
    {
        // Without the blocker, clearing and filling would run OnSelchange in the middle. That
        // would read the edit's old text over the name the logic has just set, and change
        // m_nSelected before it is used below. The block ends with this scope, so the player's own
        // changes are heard.
        const QSignalBlocker quiet(m_pList);
        m_pList->clear();
        for (const ChoiceEntry* row : m_Logic.m_List.Rows()) m_pList->addItem(ToQString(row->m_strLabel));
        // A negative index means that the logic chose no entry, and the list is left without a
        // selection.
        if (m_Logic.m_List.m_nSelected >= 0) m_pList->setCurrentRow(m_Logic.m_List.m_nSelected);
    }
    m_pMaterials->ClearList();
    m_pMaterials->SetColumnsText(CDlgSelectNoneCityBuildingLogic::kMaterialColumns);
    // The name opens the row in the first column and the quantity goes into column 1 of the same
    // row.
    for (int row = 0; row < static_cast<int>(m_Logic.m_Materials.size()); ++row) {
        m_pMaterials->InsertRow(row, ToQString(m_Logic.m_Materials[row].m_strName), -1);
        m_pMaterials->AddItem(row, 1, ToQString(m_Logic.m_Materials[row].m_strQuantity));
    }
    ShowValues();
}

void CDlgSelectNoneCityBuilding::ShowValues() {
    CLimitValidator::Of(m_pName)->SetText(ToQString(m_Logic.m_strBuildingName));
    m_pCost->setText(QString::number(m_Logic.m_nBuildCost));
    m_pResource->setText(ToQString(m_Logic.m_strResourceName));
    m_pQuantity->setText(QString::number(m_Logic.m_nResourceQuantity));
    m_pCity->setText(ToQString(m_Logic.m_strCityName));
    m_pMoney->setText(QString::number(m_Logic.m_nCityMoney));
}

void CDlgSelectNoneCityBuilding::ReadSelection() {
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    m_Logic.m_List.m_nSelected = selected.isEmpty() ? -1 : m_pList->row(selected.front());
}

bool CDlgSelectNoneCityBuilding::ReadName() {
    std::string name;
    // On failure the logic's name stays as it was; the callers decide whether that matters.
    if (!FromQString(m_pName->text(), name)) return false;
    // A '#' would end the name's field in the order line: it is left out.
    std::erase(name, '#');
    // For example, "Mill #2" is stored as "Mill 2". The edit keeps the '#' until ShowValues next
    // writes the name back.
    m_Logic.m_strBuildingName = name;
    return true;
}

void CDlgSelectNoneCityBuilding::OnSelchange() {
    // The typed name is stored first because ShowValues rewrites the edit from the logic and would
    // otherwise lose it. The result is ignored: a name that cannot be converted gives way to the
    // logic's name.
    ReadName();
    ReadSelection();
    m_Logic.OnSelchange();
    ShowValues();
}

void CDlgSelectNoneCityBuilding::OnInfo() {
    // Only the selection is read, so asking for information leaves the name in the logic
    // untouched.
    ReadSelection();
    m_Logic.OnInfo();
}

void CDlgSelectNoneCityBuilding::OnOK() {
    // Unlike a change of row, OK insists on a name that can be converted: the dialog stays open
    // and the focus returns to the edit.
    if (!ReadName()) {
        m_pName->setFocus();
        return;
    }
    ReadSelection();
    if (m_Logic.OnOK()) accept();
}

void CDlgSelectNoneCityBuilding::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Child widgets are drawn over the dialog's own surface, so a control moved onto one of these
    // points would hide the icon.
    for (const QPoint& point : m_IconPoints) BattlePictures::DrawIcon(painter, point, 14);
}
