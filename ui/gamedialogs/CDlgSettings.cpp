/*
 * Copies three flags into check boxes before the dialog runs and back into the fields on OK.
 * Cancel skips the copy back, so the fields then keep what the caller set.
 */
#include "ui/gamedialogs/CDlgSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/gamedialogs/DialogButtons.h"

namespace {

QCheckBox* Box(QWidget* parent, const char* text, const char* name) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

CDlgSettings::CDlgSettings(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Teloni Settings");
    m_pShowEvents = Box(this, "Show events at startup", "showEvents");
    m_pShowTip = Box(this, "Tactic Tip", "showTip");
    m_pShowGrid = Box(this, "Tactic Grid", "showGrid");
    auto* buttons = MakeButtonRow(
        this, "Ok", "ok", [this] { OnOK(); }, ButtonRowAlign::Right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pShowEvents);
    layout->addWidget(m_pShowTip);
    layout->addWidget(m_pShowGrid);
    // The stretch takes up spare height, so the boxes stay together at the top and the buttons at
    // the bottom when the dialog grows.
    layout->addStretch();
    layout->addLayout(buttons);
}

int CDlgSettings::DoModal() {
    // Loaded on each run, so ticks left over from a cancelled run don't come back.
    m_pShowEvents->setChecked(m_bShowEvents);
    m_pShowTip->setChecked(m_bShowTip);
    m_pShowGrid->setChecked(m_bShowGrid);
    return RunModal(*this);
}

void CDlgSettings::OnOK() {
    m_bShowEvents = m_pShowEvents->isChecked();
    m_bShowTip = m_pShowTip->isChecked();
    m_bShowGrid = m_pShowGrid->isChecked();
    accept();
}
