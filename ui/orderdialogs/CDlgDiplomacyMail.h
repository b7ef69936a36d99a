#pragma once
// "  Addresses for Diplomatic Messages": every nation with its leader and
// e-mail address; a double click opens a new mail to the address, a right
// click the nation's popup menu.

#include <QDialog>
#include <functional>

#include "orders/forms/CDlgDiplomacyMailLogic.h"

class CListCtrlColumns;
class QUrl;

class CDlgDiplomacyMail : public QDialog {
    Q_OBJECT
public:
    // Opens a mailto link; the desktop's handler unless a test puts its own.
    using MailOpener = std::function<bool(const QUrl&)>;
    static MailOpener SetMailOpener(MailOpener opener);

    explicit CDlgDiplomacyMail(QWidget* parent = nullptr);
    int DoModal();
    // The new mail to the focused row's nation.
    void OnDoubleClick();
    // The focused row's nation's popup at the screen position.
    void OnRightClick(const QPoint& globalPos);

    CDlgDiplomacyMailLogic m_Logic;

private:
    void OnInitDialog();

    CListCtrlColumns* m_pList;
};
