/*
 * Asks for one name: DoModal copies the logic's proposal into the edit, and OK hands the typed
 * text to the logic, whose answer decides whether the dialog closes.
 */
#include "ui/orderdialogs/CDlgNewName.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/gamedialogs/CLimitValidator.h"
#include "ui/gamedialogs/DialogButtons.h"

CDlgNewName::CDlgNewName(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgNewNameLogic::kCaption);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("name");
    m_pName->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    new CLimitValidator(m_pName, static_cast<int>(CDlgNewNameLogic::kMaxLength));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pName);
    layout->addLayout(MakeButtonRow(this, "OK", "ok", [this] { OnOK(); }, ButtonRowAlign::Right));
}

int CDlgNewName::DoModal() {
    CLimitValidator::Of(m_pName)->SetText(ToQString(m_Logic.m_strName));
    m_pName->setFocus();
    return RunModal(*this);
}

void CDlgNewName::OnOK() {
    std::string typed;
    // Text that FromQString cannot convert arrives as nullopt, not as an empty string, so the
    // logic can tell an unusable name from an empty one.
    if (m_Logic.OnOK(FromQString(m_pName->text(), typed) ? std::optional(typed) : std::nullopt)) accept();
}
