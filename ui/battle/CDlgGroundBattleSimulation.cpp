/*
 * Shows the two sides of a simulated battle as mirrored groups of widgets over m_Form, which holds
 * the choices. A handler passes the row or value to the form, refills the lists the form has
 * rebuilt, then calls WriteControls for the figures and buttons. m_Sides is indexed by Side and
 * filled by MakeSide, while the combos and unit lists stay empty until OnInitDialog. To fight, the
 * form runs the battle in the model, and CDlgGroundBattle opens the file at the model's battle
 * path to show its result or replay it.
 */
#include "ui/battle/CDlgGroundBattleSimulation.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/battle/CDlgGroundBattle.h"
#include "ui/battle/CDlgGroundBattleAddUnit.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"
#include "ui/gamedialogs/CClampSpinBox.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/resources/BattleSimImages.h"

using Side = CGroundBattleSimForm::Side;

namespace {

// "Unit,60;A/D,40;Type,40;Ppl,35"
constexpr unsigned kUnitColumns = 61576;

// The bonus icon of "sys1" beside a side's total.
QPixmap BonusIcon() {
    // If the bitmaps, the picture or its surface are absent, a null pixmap is returned and the
    // label beside the total stays blank.
    const CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    if (!pictures || !pictures->m_pSys1 || !pictures->m_pSys1->HasSurface()) return {};
    return QPixmap::fromImage(pictures->m_pSys1->KeyedImage().copy(70, 0, 14, 14));
}

}  // namespace

CDlgGroundBattleSimulation::CDlgGroundBattleSimulation(CGameModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model), m_Form(model) {
    setWindowTitle("  GroundBattle Simulation");
    auto* sides = new QHBoxLayout;
    // The sides are built while m_pSimulation and m_pViewBattle are still unset. Nothing in
    // MakeSide may raise a connected signal, because WriteControls leads to UpdateButtons, which
    // uses both pointers.
    sides->addWidget(MakeSide(CGroundBattleSimForm::kYour, "Your"));
    sides->addWidget(MakeSide(CGroundBattleSimForm::kEnemy, "Enemy"));
    m_pSimulation = new QPushButton("Simulation", this);
    m_pSimulation->setObjectName("simulation");
    m_pViewBattle = new QPushButton("View Battle", this);
    m_pViewBattle->setObjectName("viewBattle");
    for (QPushButton* b : {m_pSimulation, m_pViewBattle}) {
        // Disabled until UpdateButtons finds the choices of both sides made.
        b->setEnabled(false);
        b->setAutoDefault(false);
    }
    connect(m_pSimulation, &QPushButton::clicked, this, &CDlgGroundBattleSimulation::OnSimulation);
    connect(m_pViewBattle, &QPushButton::clicked, this, &CDlgGroundBattleSimulation::OnViewBattle);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pSimulation);
    buttons->addWidget(m_pViewBattle);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(buttons);
}

QWidget* CDlgGroundBattleSimulation::MakeSide(Side side, const char* title) {
    // The prefix keeps the object names apart, for example "yourArmy" and "enemyArmy".
    const QString prefix = side == CGroundBattleSimForm::kYour ? "your" : "enemy";
    auto* box = new QGroupBox(title, this);
    auto* grid = new QGridLayout(box);
    SideWidgets& w = m_Sides[side];
    auto named = [&prefix](QWidget* widget, const char* name) {
        widget->setObjectName(prefix + name);
        return widget;
    };
    w.m_pArmy = new QComboBox(box);
    w.m_pOrder = new QComboBox(box);
    w.m_pSurface = new QComboBox(box);
    w.m_pSpeed = new QLabel("0", box);
    w.m_pWarriors = new QLabel("0", box);
    w.m_pTotal = new QLabel("+0", box);
    w.m_pUnits = new CListCtrlColumns(box);
    w.m_pBonus = new CClampSpinBox(box);
    named(w.m_pArmy, "Army");
    named(w.m_pOrder, "Order");
    named(w.m_pSurface, "Surface");
    named(w.m_pSpeed, "Speed");
    named(w.m_pWarriors, "Warriors");
    named(w.m_pTotal, "Total");
    named(w.m_pUnits, "Units");
    named(w.m_pBonus, "Bonus");
    w.m_pUnits->SetImageList(BattleSimImages::Icons());
    // Set before valueChanged is connected, so a change of value caused by the limits does not
    // reach the form.
    w.m_pBonus->SetLimits(0, int(CGroundBattleSimForm::kMaxBonus));
    auto* add = new QPushButton("Add Unit", box);
    add->setObjectName(prefix + "AddUnit");
    add->setAutoDefault(false);
    auto* icon = new QLabel(box);
    icon->setPixmap(BonusIcon());

    grid->addWidget(new QLabel("Army", box), 0, 0);
    grid->addWidget(w.m_pArmy, 0, 1, 1, 3);
    grid->addWidget(new QLabel("Battle Order", box), 1, 0);
    grid->addWidget(w.m_pOrder, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Speed", box), 2, 0);
    grid->addWidget(w.m_pSpeed, 2, 1);
    grid->addWidget(new QLabel("Warriors", box), 2, 2);
    grid->addWidget(w.m_pWarriors, 2, 3);
    grid->addWidget(w.m_pUnits, 3, 0, 1, 4);
    grid->addWidget(add, 4, 0, 1, 2);
    grid->addWidget(icon, 4, 2);
    grid->addWidget(w.m_pTotal, 4, 3);
    grid->addWidget(new QLabel("Building defence bonus", box), 5, 0, 1, 3);
    grid->addWidget(w.m_pBonus, 5, 3);
    grid->addWidget(new QLabel("Surface Type", box), 6, 0);
    grid->addWidget(w.m_pSurface, 6, 1, 1, 3);

    connect(w.m_pArmy, &QComboBox::activated, this, [this, side](int index) {
        m_Form.ChooseArmy(side, index);
        // Choosing an army on one side rebuilds the surface lists of both, so both sets of combos
        // are refilled. The unit list changes for this side alone.
        FillCombos(CGroundBattleSimForm::kYour);
        FillCombos(CGroundBattleSimForm::kEnemy);
        FillUnits(side);
        WriteControls();
    });
    connect(w.m_pOrder, &QComboBox::activated, this, [this, side](int index) {
        m_Form.ChooseOrder(side, index);
        WriteControls();
    });
    connect(w.m_pSurface, &QComboBox::activated, this, [this, side](int index) {
        m_Form.ChooseSurface(side, index);
        WriteControls();
    });
    connect(w.m_pBonus, &QSpinBox::valueChanged, this, [this, side](int value) {
        m_Form.SetBuildingBonus(side, value);
        WriteControls();
    });
    connect(w.m_pUnits, &QTreeWidget::itemActivated, this, [this, side] {
        // Picks the unit for a defined army or takes it out again; with a real army the form
        // ignores the call. The refill shows the new icon and keeps the row focused.
        m_Form.ToggleUnit(side, m_Sides[side].m_pUnits->GetFocusedItem());
        FillUnits(side);
        WriteControls();
    });
    w.m_pUnits->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w.m_pUnits, &QWidget::customContextMenuRequested, this, [this, side] {
        CMainFrame* frame = Reg().m_pMainFrame;
        // The unit is looked up by the row's id at this moment, so one that has gone since the
        // list was filled gives null and no menu.
        CGameUnit* unit = m_Form.UnitOfRow(side, m_Sides[side].m_pUnits->GetFocusedItem());
        if (frame && unit) frame->ShowUnitInfoMenu(unit, QCursor::pos().x(), QCursor::pos().y());
    });
    connect(add, &QPushButton::clicked, this, [this, side] { OnAddUnit(side); });
    return box;
}

int CDlgGroundBattleSimulation::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgGroundBattleSimulation::OnInitDialog() {
    // The form comes first: FillCombos and FillUnits copy the lists that Init makes.
    m_Form.Init();
    for (Side side : {CGroundBattleSimForm::kYour, CGroundBattleSimForm::kEnemy}) {
        FillCombos(side);
        FillUnits(side);
    }
    WriteControls();
}

void CDlgGroundBattleSimulation::FillCombos(Side side) {
    const auto& s = m_Form.State(side);
    SideWidgets& w = m_Sides[side];
    // Clearing and refilling changes the current index several times; the blockers keep those
    // steps silent until the form's own indexes are set. An index of -1 leaves a combo with
    // nothing selected.
    const QSignalBlocker a(w.m_pArmy), o(w.m_pOrder), f(w.m_pSurface);
    w.m_pArmy->clear();
    for (const auto& entry : s.m_Armies) w.m_pArmy->addItem(ToQString(entry.m_strLabel));
    w.m_pArmy->setCurrentIndex(s.m_nArmyIndex);
    w.m_pOrder->clear();
    for (const char* name : CGroundBattleSimForm::kOrderNames) w.m_pOrder->addItem(name);
    w.m_pOrder->setCurrentIndex(s.m_nOrderIndex);
    w.m_pSurface->clear();
    for (const auto& entry : s.m_Surfaces) w.m_pSurface->addItem(ToQString(entry.m_strLabel));
    w.m_pSurface->setCurrentIndex(s.m_nSurfaceIndex);
}

void CDlgGroundBattleSimulation::FillUnits(Side side) {
    CListCtrlColumns* list = m_Sides[side].m_pUnits;
    // Focus is kept by row number, not by unit. With row 4 focused and three rows after the
    // refill, no row is given the focus.
    const int focused = list->GetFocusedItem();
    list->ClearList();
    list->SetColumns(kUnitColumns);
    const auto& rows = m_Form.State(side).m_Units;
    for (int i = 0; i < int(rows.size()); ++i) {
        list->InsertRow(i, ToQString(rows[i].m_strName), rows[i].m_nImage);
        list->AddItem(i, 1, ToQString(rows[i].m_strAttackDefence));
        list->AddItem(i, 2, ToQString(rows[i].m_strType));
        list->AddItem(i, 3, ToQString(rows[i].m_strPeople));
    }
    if (focused >= 0 && focused < int(rows.size()))
        list->SetRowState(focused, CListCtrlColumns::StateFocused | CListCtrlColumns::StateSelected,
                          CListCtrlColumns::StateFocused | CListCtrlColumns::StateSelected);
}

void CDlgGroundBattleSimulation::WriteControls() {
    for (Side side : {CGroundBattleSimForm::kYour, CGroundBattleSimForm::kEnemy}) {
        const auto& s = m_Form.State(side);
        SideWidgets& w = m_Sides[side];
        w.m_pSpeed->setText(QString::number(s.m_nSpeed));
        w.m_pWarriors->setText(QString::number(s.m_nWarriors));
        w.m_pTotal->setText(QString("+%1").arg(s.m_nTotalBonus));
        // Writing on a difference alone leaves the cursor and typed text in peace while the user
        // edits. The blocker stops setValue from calling back into SetBuildingBonus and this
        // method.
        if (w.m_pBonus->value() != int(s.m_nBuildingBonus)) {
            const QSignalBlocker block(w.m_pBonus);
            w.m_pBonus->setValue(int(s.m_nBuildingBonus));
        }
    }
    UpdateButtons();
}

void CDlgGroundBattleSimulation::UpdateButtons() {
    // Once all six choices are made the buttons stay enabled.
    if (!m_Form.CanSimulate()) return;
    m_pSimulation->setEnabled(true);
    m_pViewBattle->setEnabled(true);
}

// A negative result from Run means there is no battle to show. The replay dialog is not run here:
// it opens the file, reads the header, shows the result and closes the file, in that order, since
// the result is shown only once the header has been read.
void CDlgGroundBattleSimulation::OnSimulation() {
    if (m_Form.Run() < 0) return;
    CDlgGroundBattle replay(this);
    if (!replay.OpenBattleFile(m_Model.GetBattleFilePath())) return;
    if (replay.ReadBattleHeader()) replay.ShowSimulationResult();
    replay.CloseBattleFile();
}

void CDlgGroundBattleSimulation::OnViewBattle() {
    if (m_Form.Run() < 0) return;
    // The parent is this dialog's own parent, because this dialog is hidden while the replay is on
    // the screen.
    CDlgGroundBattle replay(parentWidget());
    if (!replay.OpenBattleFile(m_Model.GetBattleFilePath())) return;
    // Hidden, the dialog stays in its modal run; it comes back where it was.
    const QPoint place = pos();
    hide();
    replay.DoModal();
    move(place);
    show();
}

// The dialog lives to the end of the method, so the type taken by reference from its form is still
// valid in AddSimUnit. That call rebuilds the form's unit rows, and FillUnits brings them to the
// screen. If no id could be made, the rows are as before.
void CDlgGroundBattleSimulation::OnAddUnit(Side side) {
    CDlgGroundBattleAddUnit dialog(m_Model, this);
    if (dialog.DoModal() != QDialog::Accepted) return;
    const auto& form = dialog.Form();
    m_Form.AddSimUnit(side, form.WorkingType(), form.Experience());
    FillUnits(side);
    WriteControls();
}
