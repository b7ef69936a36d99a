#pragma once
// New Game: the game to switch to or to create, with the player's id and
// password. The caller fills the fields, runs DoModal and reads them after OK.

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;

class CDlgNewGame : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxGameName = 8;
    static constexpr int kMaxIDPlayer = 3;
    static constexpr int kPasswordLength = 8;

    explicit CDlgNewGame(QWidget* parent = nullptr);

    // Shows the fields and runs the dialog: QDialog::Accepted or Rejected.
    int DoModal();

    // What OK makes of the typed texts: true, with the fields set, when the
    // dialog may close; false keeps it open (an empty name silently, the rest
    // after a message). A password left as it was filled in (keptPassword) is
    // taken whatever its length: the stored one, or "no password" for a game
    // without one.
    static bool CheckFields(const QString& name, const QString& id, const QString& password,
                            std::string& name8, std::string& id8, std::string& password8,
                            bool keptPassword = false);

    bool m_bCreateEmpty = false;
    std::string m_strGameName;
    std::string m_strIDPlayer;
    std::string m_strPassword;

private:
    void OnInitDialog();
    void OnOK();

    QCheckBox* m_pCreateEmpty;
    QLineEdit* m_pGameName;
    QLineEdit* m_pIDPlayer;
    QLineEdit* m_pPassword;
    QString m_strFilledPassword;  // what OnInitDialog put into the password field
};
