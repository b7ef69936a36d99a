#pragma once
// The people dialog of a building: the people, 0..maximum, typed or stepped,
// with the city's free people following every change.

#include <QDialog>

#include "orders/forms/CDlgChangePeopleLogic.h"

class CUpDown;
class QLabel;

class CDlgChangePeople : public QDialog {
    Q_OBJECT
public:
    explicit CDlgChangePeople(QWidget* parent = nullptr);
    // QDialog::Accepted with m_Logic.m_nPeople set, or QDialog::Rejected.
    int DoModal();

    CDlgChangePeopleLogic m_Logic;

private:
    void OnInitDialog();
    void WriteControls();
    void OnOK();

    QLabel* m_pFree;
    CUpDown* m_pSpin;
};
