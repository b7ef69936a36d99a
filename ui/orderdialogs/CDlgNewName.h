#pragma once
// "  New name": one name of at most 25 characters, over the caller's proposal.

#include <QDialog>

#include "orders/forms/CDlgNewNameLogic.h"

class QLineEdit;

class CDlgNewName : public QDialog {
    Q_OBJECT
public:
    explicit CDlgNewName(QWidget* parent = nullptr);
    // Shows m_Logic.m_strName; after OK it holds the name typed.
    int DoModal();

    CDlgNewNameLogic m_Logic;

private:
    void OnOK();

    QLineEdit* m_pName;
};
