#pragma once
// "  Select ScienceType": one of the six science branches; a double click on a
// row is OK.

#include <QDialog>

#include "orders/forms/CDlgSelectScienceTypeLogic.h"

class QListWidget;

class CDlgSelectScienceType : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSelectScienceType(QWidget* parent = nullptr);
    // QDialog::Accepted with m_Logic.m_strResult set, or QDialog::Rejected.
    int DoModal();

    CDlgSelectScienceTypeLogic m_Logic;

private:
    void OnOK();

    QListWidget* m_pList;
};
