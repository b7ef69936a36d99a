/*
 * Checks address entry at two levels: CheckAddress alone on a table of inputs, then a modal run of
 * the dialog in which a hook plays the user. ScriptedMessages records the message texts, so a
 * refusal can be read back from it. The dialog starts from m_strAddress and puts the new address
 * there once OK is accepted.
 */
#include "ui/gamedialogs/CDlgSetAddress.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "DialogDriving.h"
#include "ScriptedMessages.h"
#include "ui/ModalRun.h"

namespace {

// The default message serves the three rows refused for their characters; the empty input brings
// its own text.
struct AddressCase {
    QString typed;
    bool accepted;
    const char* message = "Your Address can't hold '#' or characters outside Windows-1252.";
};

class CDlgSetAddressCheck : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CDlgSetAddressCheck, AddressMustFitIntoAnOrderLine) {
    ScriptedMessages messages;
    // Seeded so that a refusal can be shown to leave the caller's string untouched.
    std::string address = "old";
    EXPECT_EQ(CDlgSetAddress::CheckAddress(GetParam().typed, address), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_TRUE(messages.Empty());
        EXPECT_EQ(GetParam().typed.toStdString(), address);
    } else {
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{GetParam().message});
        EXPECT_EQ(address, "old");
    }
}

// The bytes D0 96 are UTF-8 for a Cyrillic letter that Windows-1252 lacks. A line break is refused
// with the same text as '#'.
INSTANTIATE_TEST_SUITE_P(Cases, CDlgSetAddressCheck,
                         ::testing::Values(AddressCase{"player@example.org", true}, AddressCase{"", false, "Your Address can't be empty."},
                                           AddressCase{"a#b@example.org", false},
                                           AddressCase{"a@b\nc", false},
                                           AddressCase{QString::fromUtf8("\xD0\x96@example.org"), false}));

TEST(CDlgSetAddress, ShowsThePresentAddressAndOkHandsBackTheNewOne) {
    ScriptedMessages messages;
    CDlgSetAddress dialog;
    dialog.m_strAddress = "old@example.org";
    CloseCounter closes(dialog);
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Set Address");
        auto* edit = running.findChild<QLineEdit*>("address");
        if (!edit) return -1;
        EXPECT_EQ(edit->text(), "old@example.org");
        // The '#' makes this OK raise a message and keeps the dialog open, so the same run can go
        // on with a valid address.
        edit->setText("new#@example.org");
        Click(running, "ok");
        EXPECT_EQ(closes.closes, 0);
        edit->setText("new@example.org");
        Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strAddress, "new@example.org");
    EXPECT_EQ(messages.Requests().size(), 1u);
}

}  // namespace
