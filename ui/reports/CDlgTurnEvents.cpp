/*
 * Shows the event tree and a start-up check box in a modal dialog. DoModal sets the title, the box
 * and the tree before the loop starts; Close stores the box in the caller's int and accepts.
 */
#include "ui/reports/CDlgTurnEvents.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CTreeEvent.h"

// The int is kept by reference and must outlive the dialog. Esc leaves it unchanged, as only OnOK
// writes it.
CDlgTurnEvents::CDlgTurnEvents(int& showAtStartup, QWidget* parent)
    : QDialog(parent), m_bShowAtStartup(showAtStartup) {
    m_pTree = new CTreeEvent(this);
    m_pTree->setObjectName("events");
    m_pStartup = new QCheckBox("Show events at startup", this);
    m_pStartup->setObjectName("startup");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("close");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &CDlgTurnEvents::OnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTree, 1);
    layout->addWidget(m_pStartup);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(420, 460);
}

int CDlgTurnEvents::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgTurnEvents::OnInitDialog() {
    const CGameModel* model = TheModel();
    const CGameGovernment* own = model ? model->GetGovernment(GetIDPlayer()) : nullptr;
    const QString turn = QString::number(Reg().m_nTurnNumber);
    // Without a model or a government the title falls back to the turn number alone.
    setWindowTitle(own ? QString("  Events - %1 turn %2").arg(ToQString(own->m_strName), turn)
                       : QString("  Events - turn %1").arg(turn));
    m_pStartup->setChecked(m_bShowAtStartup != 0);
    m_pTree->InitImageList();
    m_pTree->InitEventTree();
    // Group 0 goes in only when InitEventTree left the tree without a top-level item.
    if (m_pTree->topLevelItemCount() == 0) m_pTree->InsertEventGroup(0);
}

void CDlgTurnEvents::OnOK() {
    m_bShowAtStartup = m_pStartup->isChecked() ? 1 : 0;
    accept();
}
