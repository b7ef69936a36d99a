#pragma once
// The object selection dialog: the rows of a choice list, sorted by label,
// the first one selected; OK picks the selected row's object, Info shows the
// information of a resource or science without closing the dialog.

#include <QDialog>

#include "orders/forms/CDlgSelectObjectLogic.h"

class QLabel;
class QListWidget;
class QPushButton;

class CDlgSelectObject : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSelectObject(QWidget* parent = nullptr);
    // QDialog::Accepted with m_Logic.m_pPicked set, or QDialog::Rejected.
    int DoModal();

    CDlgSelectObjectLogic m_Logic;

private:
    void OnInitDialog();
    void OnOK();
    void OnInfo();
    void ReadSelection();

    QLabel* m_pLabel;
    QListWidget* m_pList;
    QPushButton* m_pInfo;
};
