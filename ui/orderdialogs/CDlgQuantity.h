#pragma once
// The quantity dialog: one number 0..maximum under the caller's caption,
// typed or stepped with its up-down; wide enough for the whole caption.

#include <QDialog>
#include <functional>

#include "orders/forms/CDlgQuantityLogic.h"
#include "ui/QtText.h"
#include "ui/controls/CUpDown.h"

class CDlgQuantity : public QDialog {
    Q_OBJECT
public:
    explicit CDlgQuantity(QWidget* parent = nullptr);
    // QDialog::Accepted with m_Logic.m_nQuantity set, or QDialog::Rejected.
    int DoModal();

    CDlgQuantityLogic m_Logic;

private:
    void OnInitDialog();
    void WriteControls();
    void OnOK();

    CUpDown* m_pSpin;
};

// The number edit with its up-down of the small dialogs: digits only, wrapping.
CUpDown* MakeNumberSpin(QWidget* parent, const char* name);
// The width a dialog needs to show caption whole in its title bar, at least
// the template's width in dialog units.
int CaptionWidth(const QWidget& dialog, const QString& caption, int templateWidth);

// The spin of a number dialog wired to its logic: typed text and arrow steps
// go to the logic, then write shows the controls again.
template <class Logic>
CUpDown* MakeLogicSpin(QWidget* parent, const char* name, Logic& logic, const std::function<void()>& write) {
    CUpDown* spin = MakeNumberSpin(parent, name);
    QObject::connect(spin, &CUpDown::Edited, parent, [&logic, write](const QString& text) {
        logic.OnEdited(text.toStdString());
        write();
    });
    QObject::connect(spin, &CUpDown::Stepped, parent, [&logic, write](int pos) {
        logic.OnStepped(pos);
        write();
    });
    return spin;
}

// The opening of a number dialog: its caption as title, wide enough for it,
// the spin's range 0..the logic's maximum, the controls written, the spin focused.
template <class Logic>
void InitNumberDialog(QDialog& dialog, Logic& logic, CUpDown* spin, const std::function<void()>& write) {
    const QString caption = ToQString(logic.m_strCaption);
    dialog.setWindowTitle(caption);
    dialog.setMinimumWidth(CaptionWidth(dialog, caption, 112));
    logic.OnInitDialog();
    spin->SetRange(0, logic.High());
    write();
    spin->setFocus();
}
