/*
 * Edits a number of people through one spin control, with m_Logic holding the number and the
 * texts. Both helpers get WriteControls as their callback, which puts the people and the free
 * count on screen together. OK hands the text to the logic once more and then accepts.
 */
#include "ui/orderdialogs/CDlgChangePeople.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CUpDown.h"
#include "ui/gamedialogs/DialogButtons.h"
#include "ui/orderdialogs/CDlgQuantity.h"

CDlgChangePeople::CDlgChangePeople(QWidget* parent) : QDialog(parent) {
    m_pFree = new QLabel(this);
    m_pFree->setObjectName("free");
    m_pFree->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pSpin = MakeLogicSpin(this, "people", m_Logic, [this] { WriteControls(); });
    auto* free = new QHBoxLayout;
    free->addWidget(new QLabel(CDlgChangePeopleLogic::kFreeLabel, this));
    free->addWidget(m_pFree, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(free);
    layout->addWidget(m_pSpin);
    layout->addLayout(MakeButtonRow(
        this, "OK", "ok", [this] { OnOK(); }, ButtonRowAlign::Centre));
}

int CDlgChangePeople::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgChangePeople::OnInitDialog() {
    InitNumberDialog(*this, m_Logic, m_pSpin, [this] { WriteControls(); });
}

void CDlgChangePeople::WriteControls() {
    m_pSpin->SetPos(m_Logic.m_nPeople);
    // Comes after SetPos so that the logic's own text is what finally stands in the field.
    m_pSpin->SetText(QString::fromStdString(m_Logic.EditText()));
    m_pFree->setText(QString::fromStdString(m_Logic.FreeText()));
}

void CDlgChangePeople::OnOK() {
    // Read before accept, so the caller finds the last typed text already taken into m_Logic.
    m_Logic.OnEdited(m_pSpin->Text().toStdString());
    accept();
}
