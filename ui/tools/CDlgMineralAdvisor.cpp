/*
 * Connects five check boxes and a mineral list to the state of the tactical view. A click updates
 * the dialog's own fields, then the view's state, then asks the view to redraw. Each list item
 * carries its filter character as integer data, with '*' for all minerals. OnCreate only fills the
 * controls and leaves the view's state alone.
 */
#include "ui/tools/CDlgMineralAdvisor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "model/CGameModel.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/views/CViewTactic.h"

using Logic = CDlgMineralAdvisorLogic;

CDlgMineralAdvisor::CDlgMineralAdvisor(CViewTactic* view, QWidget* parent)
    : CToolWindow(QStringLiteral("  Mineral Advisor"), parent ? parent : view, view), m_pView(view) {
    auto* grid = new QGridLayout(this);
    // Check boxes in the order of the window: Science, Food, Money, Wood, Stone.
    const int order[] = {Logic::kScience, Logic::kFood, Logic::kMoney, Logic::kWood, Logic::kStone};
    int row = 0;
    // Boxes are stored under their switch number, not their row, so the window order can differ
    // from the field order.
    for (int which : order) {
        m_pChecks[which] = new QCheckBox(QString::fromLatin1(Logic::SwitchText(which)), this);
        // The clicked signal comes from the user and not from setChecked, so loading the boxes in
        // OnCreate does not run OnCheck.
        connect(m_pChecks[which], &QCheckBox::clicked, this, [this, which] { OnCheck(which); });
        grid->addWidget(m_pChecks[which], row++, 0, 1, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("Minerals"), this), row, 0);
    m_pMineralList = new QComboBox(this);
    m_pMineralList->setMinimumContentsLength(14);
    connect(m_pMineralList, &QComboBox::activated, this, &CDlgMineralAdvisor::OnSelchangeMinerals);
    grid->addWidget(m_pMineralList, row, 1);
}

// The array is indexed directly by switch number, so its order must match the values of the Logic
// constants. The pointer lets callers both read and write the field.
int* CDlgMineralAdvisor::SwitchField(int which) {
    int* const fields[Logic::kSwitchCount] = {&m_bFood, &m_bMoney, &m_bScience, &m_bStone, &m_bWood};
    return fields[which];
}

void CDlgMineralAdvisor::OnCreate() {
    // Emptied first so that a repeated OnCreate does not list the minerals twice.
    m_pMineralList->clear();
    if (const CGameModel* model = TheModel())
        for (const Logic::Choice& choice : Logic::Choices(model->m_MapResource))
            m_pMineralList->addItem(ToQString(choice.name), QVariant(int(choice.value)));
    else
        m_pMineralList->addItem(QStringLiteral("All minerals"), QVariant(int('*')));
    // The entry is found by its data, so its position in the list does not matter.
    m_pMineralList->setCurrentIndex(m_pMineralList->findData(QVariant(int('*'))));
    m_cMineralFilter = '*';
    for (int which = 0; which < Logic::kSwitchCount; ++which) m_pChecks[which]->setChecked(*SwitchField(which));
}

void CDlgMineralAdvisor::OnCheck(int which) {
    // All boxes are copied into the fields, but only the clicked switch is applied to the view.
    for (int w = 0; w < Logic::kSwitchCount; ++w) *SwitchField(w) = m_pChecks[w]->isChecked() ? 1 : 0;
    if (!m_pView) return;
    Logic::ApplySwitch(m_pView->State(), which, *SwitchField(which) != 0);
    m_pView->InvalidateTactic();
}

void CDlgMineralAdvisor::OnSelchangeMinerals(int index) {
    // An index of -1 means no entry is selected and has no data to read.
    if (index < 0) return;
    m_cMineralFilter = static_cast<char>(m_pMineralList->itemData(index).toInt());
    // The dialog's own filter is already updated here, even when the view is gone and its QPointer
    // reads null.
    if (!m_pView) return;
    m_pView->State().m_cMineralFilter = m_cMineralFilter;
    m_pView->InvalidateTactic();
}

void CDlgMineralAdvisor::OnDestroy() {
    PostUserMessage(m_pView, UWM_TACTIC_MINERALADVISORCLOSED);
}
