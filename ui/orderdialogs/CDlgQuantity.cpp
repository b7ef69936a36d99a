/*
 * Runs the dialog for one number and supplies the spin and width helpers that the templates in the
 * header use. The logic owns the number: edits and steps go to it, and WriteControls shows what it
 * made of them.
 */
#include "ui/orderdialogs/CDlgQuantity.h"

#include <QVBoxLayout>
#include <algorithm>

#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/WindowCaption.h"
#include "ui/controls/CUpDown.h"
#include "ui/gamedialogs/DialogButtons.h"

CUpDown* MakeNumberSpin(QWidget* parent, const char* name) {
    auto* spin = new CUpDown(parent);
    spin->setObjectName(name);
    spin->SetDigitsOnly(true);
    spin->SetWrap(true);
    return spin;
}

int CaptionWidth(const QWidget& dialog, const QString& caption, int templateWidth) {
    // The inner call is the overload that takes only a caption, so this does not recurse. If the
    // template gives 200 pixels and the caption needs 260, the result is 260.
    return std::max(CDialogUnits(dialog).ToPixelsX(templateWidth), CaptionWidth(caption));
}

CDlgQuantity::CDlgQuantity(QWidget* parent) : QDialog(parent) {
    m_pSpin = MakeLogicSpin(this, "quantity", m_Logic, [this] { WriteControls(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSpin);
    layout->addLayout(MakeButtonRow(
        this, "OK", "ok", [this] { OnOK(); }, ButtonRowAlign::Centre));
}

int CDlgQuantity::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgQuantity::OnInitDialog() {
    InitNumberDialog(*this, m_Logic, m_pSpin, [this] { WriteControls(); });
}

void CDlgQuantity::WriteControls() {
    m_pSpin->SetPos(m_Logic.m_nQuantity);
    // Written after the position, so the logic's own text is the last thing put in the edit.
    m_pSpin->SetText(QString::fromStdString(m_Logic.EditText()));
}

void CDlgQuantity::OnOK() {
    m_Logic.OnEdited(m_pSpin->Text().toStdString());
    accept();
}
