/*
 * Checks the entry rules of the new-game dialog, both directly through CheckFields with a table of
 * entries and by running the dialog modally. In a modal test the hook is set before DoModal(); its
 * lambda receives the running dialog, types into the fields and clicks buttons, and the result and
 * the dialog's members are checked once DoModal() returns. ScriptedMessages is created first in
 * each new-game test and keeps the messages raised, so a test can also prove that none came. The
 * warning dialog is driven the same way through its two buttons.
 */
#include "ui/gamedialogs/CDlgNewGame.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

#include "DialogDriving.h"
#include "ScriptedMessages.h"
#include "ui/ModalRun.h"
#include "ui/gamedialogs/CDlgGameBaseWarning.h"

namespace {

// The outcome and the message are separate fields because a refusal can be silent: an empty game
// name gives false with no message.
struct FieldsCase {
    const char* name;
    const char* id;
    QString password;
    bool accepted;
    const char* message;  // null: none
};

class CDlgNewGameFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(CDlgNewGameFields, OkClosesOnlyOnAGoodNameAndAnEightCharacterPassword) {
    const FieldsCase& c = GetParam();
    ScriptedMessages messages;
    // Starting values that no case enters, so a value written by CheckFields can be told from one
    // left alone.
    std::string name = "OLD", id = "OLD", password = "OLD";
    EXPECT_EQ(CDlgNewGame::CheckFields(c.name, c.id, c.password, name, id, password), c.accepted);
    if (c.message) {
        // Asserted because the lines below index the first request.
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_EQ(messages.Requests()[0].text, c.message);
        EXPECT_EQ(messages.Requests()[0].caption, "  Game Settings");
        EXPECT_EQ(messages.Requests()[0].icon, platform::MbIcon::Warning);
    } else {
        EXPECT_TRUE(messages.Empty());
    }
    if (c.accepted) {
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(id, c.id);
    } else {
        EXPECT_EQ(name, "OLD");  // nothing taken from a refused entry
    }
}

const char* const kBadName = "Game Name must be 1 to 8 letters, digits, '_' or '-'.";
const char* const kLength = "Length of password must be 8 char.";

// An empty name is refused silently even when the password is empty too, so the name is judged
// before the length. Passwords of 7 and 9 characters fail and 8 passes. The name Template is
// refused in either spelling, and an empty id is accepted. In the last row the two bytes D0 96 are
// one UTF-8 character, so the password has 8 characters, passes the length rule and fails only
// because that character can't be stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, CDlgNewGameFields,
    ::testing::Values(FieldsCase{"", "ABC", "12345678", false, nullptr},
                      FieldsCase{"", "", "", false, nullptr},
                      FieldsCase{"ARDA", "ABC", "1234567", false, kLength},
                      FieldsCase{"ARDA", "ABC", "123456789", false, kLength},
                      FieldsCase{"ARDA", "ABC", "12345678", true, nullptr},
                      FieldsCase{"ARDA", "", QString::fromLatin1("pass\xE9wrd"), true,
                                 nullptr},  // é is in Windows-1252
                      FieldsCase{"../ARDA", "ABC", "12345678", false, kBadName},
                      FieldsCase{"AR DA", "ABC", "12345678", false, kBadName},
                      FieldsCase{"Template", "ABC", "12345678", false, "Template is not a name for a game."},
                      FieldsCase{"TEMPLATE", "ABC", "12345678", false, "Template is not a name for a game."},
                      FieldsCase{"ARDA", "ABC", QString::fromUtf8("1234567\xD0\x96"), false,
                                 "Your Password holds a character that can't be stored."}));

TEST(CDlgNewGame, FieldsAreShownTypingStopsAtTheLimitsAndOkHandsThemBack) {
    ScriptedMessages messages;
    CDlgNewGame dialog;
    dialog.m_strGameName = "ARDA";
    dialog.m_strIDPlayer = "AB";
    dialog.m_strPassword = "secret";
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  New Game");
        auto* name = running.findChild<QLineEdit*>("gameName");
        auto* id = running.findChild<QLineEdit*>("idPlayer");
        auto* password = running.findChild<QLineEdit*>("password");
        auto* box = running.findChild<QCheckBox*>("createEmpty");
        // Leaves before a missing field is used as a null pointer; -1 is neither QDialog::Accepted
        // (1) nor QDialog::Rejected (0).
        if (!name || !id || !password || !box) return -1;
        EXPECT_EQ(name->text(), "ARDA");
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->text(), "Create empty Gamebase");
        // The typed text is added to what the field already holds until its limit is reached: ARDA
        // takes NORT and stops at 8, AB takes C and stops at 3, and secret takes 12 and stops at
        // 8.
        TypeInto(name, "NORTHERN");
        TypeInto(id, "CDE");
        TypeInto(password, "12345");
        EXPECT_EQ(name->text(), "ARDANORT");
        EXPECT_EQ(id->text(), "ABC");
        EXPECT_EQ(password->text(), "secret12");
        box->setChecked(true);
        Click(running, "ok");
        // The result is read straight after the click, so the button's handler must have run by
        // then.
        return running.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strGameName, "ARDANORT");
    EXPECT_EQ(dialog.m_strIDPlayer, "ABC");
    EXPECT_EQ(dialog.m_strPassword, "secret12");
    EXPECT_TRUE(dialog.m_bCreateEmpty);
    EXPECT_TRUE(messages.Empty());
}

// A game without a password fills in "no password", longer than the field's limit.
TEST(CDlgNewGame, FilledInPasswordIsShownWholeAndKeptWhenLeftAsItWas) {
    // Lengths 11, 6 and 8: above, below and exactly at the 8 characters a newly typed password
    // must have.
    for (const char* filled : {"no password", "secret", "12345678"}) {
        SCOPED_TRACE(filled);
        ScriptedMessages messages;
        CDlgNewGame dialog;
        dialog.m_strGameName = "ARDA";
        dialog.m_strIDPlayer = "abc";
        dialog.m_strPassword = filled;
        CScopedModalHook hook([&](QDialog& running) {
            auto* password = running.findChild<QLineEdit*>("password");
            if (!password) return -1;
            EXPECT_EQ(password->text(), filled);
            TypeInto(password, "xxxxxxxxx");  // no longer than the limit or the filled-in text
            // "no password" is already 11 long and takes nothing, "secret" takes two x's to reach
            // 8, and "12345678" is full.
            EXPECT_EQ(password->text().size(), std::max<qsizetype>(8, qsizetype(std::strlen(filled))));
            // Removes only what was typed: two characters after "secret", none for the other two.
            // The field then holds the filled-in text again.
            for (qsizetype i = password->text().size(); i > qsizetype(std::strlen(filled)); --i)
                PressKey(password, Qt::Key_Backspace);
            EXPECT_EQ(password->text(), filled);
            Click(running, "ok");
            return running.result();
        });
        // Accepted even at 11 and 6 characters, lengths that are refused for a changed password.
        // The rule is waived because the text equals what was filled in.
        EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
        EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
        EXPECT_EQ(dialog.m_strPassword, filled);
    }
}

TEST(CDlgNewGame, AChangedPasswordMustHaveEightCharacters) {
    ScriptedMessages messages;
    CDlgNewGame dialog;
    dialog.m_strGameName = "ARDA";
    dialog.m_strPassword = "no password";
    // Declared outside the hook so that the lambda can read the count while the dialog is still
    // running.
    CloseCounter closes(dialog);
    CScopedModalHook hook([&](QDialog& running) {
        auto* password = running.findChild<QLineEdit*>("password");
        if (!password) return -1;
        // One Backspace takes the 11 characters to 10, which is neither the filled-in text nor 8
        // long, so the first OK is refused. Two more leave 8, and the second OK takes them.
        PressKey(password, Qt::Key_Backspace);
        EXPECT_EQ(password->text(), "no passwor");
        Click(running, "ok");
        EXPECT_EQ(closes.closes, 0);  // stays open
        PressKey(password, Qt::Key_Backspace);
        PressKey(password, Qt::Key_Backspace);
        EXPECT_EQ(password->text(), "no passw");
        Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // Exactly one message: the first OK raised it and the second raised none.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Length of password must be 8 char."});
    EXPECT_EQ(dialog.m_strPassword, "no passw");
}

// An empty name keeps the dialog open silently; an empty password is none to
// keep and must be typed. Cancel then changes nothing.
TEST(CDlgNewGame, AnEmptyNameOrPasswordKeepsTheDialogOpenAndCancelChangesNothing) {
    struct Case {
        const char* name;
        const char* password;
        std::vector<std::string> messages;
    };
    const Case cases[] = {{"", "12345678", {}}, {"ARDA", "", {"Length of password must be 8 char."}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages;
        CDlgNewGame dialog;
        dialog.m_strGameName = c.name;
        dialog.m_strPassword = c.password;
        CloseCounter closes(dialog);
        // Both clicks go to the same running dialog, so the refused OK must leave it open for
        // Cancel to end it.
        CScopedModalHook hook([&](QDialog& running) {
            Click(running, "ok");
            EXPECT_EQ(closes.closes, 0);
            Click(running, "cancel");
            return running.result();
        });
        EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(dialog.m_strGameName, c.name);
        EXPECT_EQ(dialog.m_strPassword, c.password);
    }
}

// Each pair holds a button's name and the result DoModal() should give after it is clicked.
class CDlgGameBaseWarningButtons : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(CDlgGameBaseWarningButtons, ContinueAcceptsAndCancelRejects) {
    CDlgGameBaseWarning dialog;
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Warning!");
        // The return value of Click is checked so that a button that could not be clicked is
        // reported here, not just as a wrong result below.
        EXPECT_TRUE(Click(running, GetParam().first));
        return running.result();
    });
    EXPECT_EQ(dialog.DoModal(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CDlgGameBaseWarningButtons,
                         ::testing::Values(std::pair<const char*, int>{"continue", QDialog::Accepted},
                                           std::pair<const char*, int>{"cancel", QDialog::Rejected}));

}  // namespace
