#pragma once
// The object selection dialog: its caption is the caller's title, a list with
// icons and no buttons. A click in the list (on a row or on empty space) or
// Enter takes the focused row; Esc and the close box cancel.

#include <QDialog>

#include "orders/forms/CDlgSelectGroupLogic.h"

class QListWidget;

class CDlgSelectGroup : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSelectGroup(QWidget* parent = nullptr);
    // Shows what m_Logic was given; after OK m_Logic.m_pObject is the pick.
    int DoModal();

    CDlgSelectGroupLogic m_Logic;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void OnPick();

    QListWidget* m_pList;
};
