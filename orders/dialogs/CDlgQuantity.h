#pragma once
// The quantity dialog: one number 0..maximum under the caller's caption,
// typed or stepped with its up-down; wide enough for the whole caption.

#include <QDialog>

#include "orders/CDlgQuantityLogic.h"

class CUpDown;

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
