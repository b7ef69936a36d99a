/*
 * Fills the form from the public fields, runs the dialog and, on OK, turns the typed texts into
 * values that can be stored. DoModal fills the form before the dialog runs, and OnOK hands the
 * texts to CheckFields with the public fields as its outputs. Only a passed check closes the
 * dialog; a failed one leaves it open with those fields unchanged, so the player can correct the
 * entry.
 */
#include "ui/gamedialogs/CDlgNewGame.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/AsciiCase.h"
#include "platform/IniProfile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Secret.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/gamedialogs/CLimitValidator.h"
#include "ui/gamedialogs/DialogButtons.h"

// Everything the dialog takes is stored whole in teloni.ini, the password in
// its protected form.
static_assert(platform::ProtectedLength(CDlgNewGame::kPasswordLength) <= platform::kProfileValueMax);
static_assert(CDlgNewGame::kMaxGameName <= platform::kProfileValueMax);
static_assert(CDlgNewGame::kMaxIDPlayer <= platform::kProfileValueMax);

namespace {

const char* const kCaption = "  Game Settings";

QLineEdit* LimitedEdit(QWidget* parent, const char* name, int limit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The validator makes edit its parent, so the pointer need not be kept; CLimitValidator::Of
    // finds it again.
    new CLimitValidator(edit, limit);
    return edit;
}

// The result is false whatever the text, so a check can show its message and fail in one return
// statement.
bool Refuse(const std::string& text) {
    platform::ShowMessage(text, kCaption, platform::MbButtons::Ok, platform::MbIcon::Warning);
    return false;
}

}  // namespace

CDlgNewGame::CDlgNewGame(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  New Game");
    m_pGameName = LimitedEdit(this, "gameName", kMaxGameName);
    m_pIDPlayer = LimitedEdit(this, "idPlayer", kMaxIDPlayer);
    m_pPassword = LimitedEdit(this, "password", kPasswordLength);
    // The echo mode changes only what is drawn; text() still gives the real characters, which OnOK
    // compares.
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pCreateEmpty = new QCheckBox("Create empty Gamebase", this);
    m_pCreateEmpty->setObjectName("createEmpty");
    auto* fields = new QFormLayout;
    fields->addRow("Game Name", m_pGameName);
    fields->addRow("Your Id_Player", m_pIDPlayer);
    fields->addRow("Your Password", m_pPassword);
    auto* buttons = MakeButtonRow(this, "Ok", "ok", [this] { OnOK(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_pCreateEmpty, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int CDlgNewGame::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgNewGame::OnInitDialog() {
    m_pCreateEmpty->setChecked(m_bCreateEmpty);
    CLimitValidator::Of(m_pGameName)->SetText(ToQString(m_strGameName));
    CLimitValidator::Of(m_pIDPlayer)->SetText(ToQString(m_strIDPlayer));
    // Kept in the form the field holds, so that OnOK can tell an untouched password from a new
    // one.
    m_strFilledPassword = ToQString(m_strPassword);
    CLimitValidator::Of(m_pPassword)->SetText(m_strFilledPassword);
}

bool CDlgNewGame::CheckFields(const QString& name, const QString& id, const QString& password,
                              std::string& name8, std::string& id8, std::string& password8,
                              bool keptPassword) {
    if (name.isEmpty()) return false;
    std::string typedName;
    // The name becomes a folder of the program folder, beside the template's.
    if (!FromQString(name, typedName) || !platform::IsSafePathComponent(typedName, kMaxGameName))
        return Refuse("Game Name must be 1 to 8 letters, digits, '_' or '-'.");
    // The comparison ignores case, so "template" and "TEMPLATE" are refused as well.
    if (platform::EqualsNoCase(typedName, "Template")) return Refuse("Template is not a name for a game.");
    std::string typedId;
    if (!FromQString(id, typedId)) return Refuse("Your Id_Player holds a character that can't be stored.");
    std::string typedPassword;
    // The search runs only after the conversion has succeeded. A line break can't be kept because
    // an ini file holds one value to a line.
    if (!FromQString(password, typedPassword) || typedPassword.find_first_of("\r\n") != std::string::npos)
        return Refuse("Your Password holds a character that can't be stored.");
    // A stored password of 3 characters passes while it is left alone, but a newly typed one of 3
    // is refused.
    if (!keptPassword && typedPassword.size() != std::size_t(kPasswordLength))
        return Refuse("Length of password must be 8 char.");
    // The outputs are written only after the last check, so a refusal never leaves some of them
    // new and others old.
    name8 = std::move(typedName);
    id8 = std::move(typedId);
    password8 = std::move(typedPassword);
    return true;
}

void CDlgNewGame::OnOK() {
    // An empty field is no password to keep: one must be typed.
    const QString password = m_pPassword->text();
    // The texts are compared, not the edits: a password retyped exactly as it was filled in still
    // counts as kept.
    const bool kept = !password.isEmpty() && password == m_strFilledPassword;
    if (!CheckFields(m_pGameName->text(), m_pIDPlayer->text(), password, m_strGameName, m_strIDPlayer,
                     m_strPassword, kept))
        return;
    m_bCreateEmpty = m_pCreateEmpty->isChecked();
    accept();
}
