#pragma once
// The player's e-mail address for the change request.

#include <QDialog>
#include <string>

class QLineEdit;

class CDlgSetAddress : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSetAddress(QWidget* parent = nullptr);
    int DoModal();

    // The address goes into an order line: true, with address8 set, when the
    // text can stand there; false after a message.
    static bool CheckAddress(const QString& address, std::string& address8);

    std::string m_strAddress;

private:
    void OnOK();

    QLineEdit* m_pAddress;
};
