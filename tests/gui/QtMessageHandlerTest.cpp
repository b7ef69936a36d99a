/*
 * Checks the handler that shows platform messages as Qt message boxes. A test calls Show, which
 * sends a request through platform::ShowMessage while a modal hook stands in for the user: the
 * hook copies the box's properties into m_Seen, then clicks a button or returns a bare result. The
 * tests compare the answer that comes back and the recorded properties with the request.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtMessageHandler.h"

namespace {

using platform::MbAnswer;
using platform::MbButtons;
using platform::MbIcon;

// What the hook saw of the box, and what it does with it.
struct SeenBox {
    // Stays false until the hook has been handed a real QMessageBox, so a message that never
    // reached one can be told from a box with default properties.
    bool isMessageBox = false;
    QString text;
    QString caption;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
};

// The message handler is global to the process, so the fixture swaps it for the length of one test
// and puts the earlier one back.
class QtMessageHandlerTest : public ::testing::Test {
protected:
    // Setting an empty handler is the way to get hold of the previous one, so it has to come
    // before the Qt handler is installed.
    QtMessageHandlerTest() : m_Previous(platform::SetMessageHandler({})) { InstallQtMessageHandler(); }
    ~QtMessageHandlerTest() override { platform::SetMessageHandler(m_Previous); }

    // Runs one message; the hook clicks click (or, with NoButton, returns
    // result without clicking).
    MbAnswer Show(const std::string& text, const std::string& caption, MbButtons buttons, MbIcon icon,
                  QMessageBox::StandardButton click, int result = 0) {
        // The hook lives only for this call, so messages do not share one. It copies the
        // properties while the box is running instead of keeping a pointer to it.
        CScopedModalHook hook([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box) return -1;
            m_Seen = {true,
                      box->text(),
                      box->windowTitle(),
                      box->textFormat(),
                      box->icon(),
                      box->standardButtons(),
                      box->parentWidget()};
            // Stands for a box closed without a button: the result goes back as if the dialog's
            // run had ended with it.
            if (click == QMessageBox::NoButton) return result;
            // Null when the box does not have the requested standard button; the hook then returns
            // -1, which is not the value of a button.
            QAbstractButton* button = box->button(click);
            if (!button) return -1;
            button->click();
            // The click ends the box and leaves the clicked button's value as its result, as it
            // would for a user.
            return box->result();
        });
        return platform::ShowMessage(text, caption, buttons, icon);
    }

    SeenBox m_Seen;

private:
    platform::MessageHandler m_Previous;
};

// One row of the mapping: shown is the full set of buttons the box must have, neither more nor
// fewer, and click is the one pressed.
struct ButtonCase {
    MbButtons buttons;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton click;
    MbAnswer answer;
};

// The rows press each button of the five sets once, so a Cancel is checked separately in each set
// that has one.
TEST_F(QtMessageHandlerTest, ShowsTheButtonsAndMapsTheClickedOneBack) {
    using QMB = QMessageBox;
    const ButtonCase cases[] = {
        {MbButtons::Ok, QMB::Ok, QMB::Ok, MbAnswer::Ok},
        {MbButtons::OkCancel, QMB::Ok | QMB::Cancel, QMB::Ok, MbAnswer::Ok},
        {MbButtons::OkCancel, QMB::Ok | QMB::Cancel, QMB::Cancel, MbAnswer::Cancel},
        {MbButtons::YesNo, QMB::Yes | QMB::No, QMB::Yes, MbAnswer::Yes},
        {MbButtons::YesNo, QMB::Yes | QMB::No, QMB::No, MbAnswer::No},
        {MbButtons::YesNoCancel, QMB::Yes | QMB::No | QMB::Cancel, QMB::Yes, MbAnswer::Yes},
        {MbButtons::YesNoCancel, QMB::Yes | QMB::No | QMB::Cancel, QMB::No, MbAnswer::No},
        {MbButtons::YesNoCancel, QMB::Yes | QMB::No | QMB::Cancel, QMB::Cancel, MbAnswer::Cancel},
        {MbButtons::RetryCancel, QMB::Retry | QMB::Cancel, QMB::Retry, MbAnswer::Retry},
        {MbButtons::RetryCancel, QMB::Retry | QMB::Cancel, QMB::Cancel, MbAnswer::Cancel},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << int(c.buttons) << ", click " << c.click);
        EXPECT_EQ(Show("Remove city?", "", c.buttons, MbIcon::None, c.click), c.answer);
        EXPECT_TRUE(m_Seen.isMessageBox);
        EXPECT_EQ(m_Seen.buttons, c.shown);
    }
}

// The answer without a click is Cancel where the box has it, No for a plain yes/no question, and
// Ok when that is the sole button. QDialog::Accepted is 1 and matches no standard button, so it
// counts as no answer. Yes and No combined contain bits of real buttons, so the result has to
// equal one button exactly; testing single bits would accept it.
TEST_F(QtMessageHandlerTest, BoxClosedWithoutAClickAnswersItsEscapeButton) {
    const struct {
        MbButtons buttons;
        int result;
        MbAnswer answer;
    } cases[] = {
        {MbButtons::Ok, 0, MbAnswer::Ok},
        {MbButtons::OkCancel, 0, MbAnswer::Cancel},
        {MbButtons::YesNo, 0, MbAnswer::No},
        {MbButtons::YesNoCancel, 0, MbAnswer::Cancel},
        {MbButtons::RetryCancel, 0, MbAnswer::Cancel},
        // A result naming one of the box's buttons is that button's answer.
        {MbButtons::YesNo, QMessageBox::Yes, MbAnswer::Yes},
        {MbButtons::RetryCancel, QMessageBox::Retry, MbAnswer::Retry},
        // A result naming no button of the box, or several, is not an answer.
        {MbButtons::YesNo, QMessageBox::Retry, MbAnswer::No},
        {MbButtons::YesNoCancel, (QMessageBox::Yes | QMessageBox::No).toInt(), MbAnswer::Cancel},
        {MbButtons::OkCancel, QDialog::Accepted, MbAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << int(c.buttons) << ", result " << c.result);
        // NoButton makes the hook return c.result without clicking.
        EXPECT_EQ(Show("Continue?", "", c.buttons, MbIcon::None, QMessageBox::NoButton, c.result), c.answer);
    }
}

TEST_F(QtMessageHandlerTest, ShowsTheIconOfTheRequest) {
    // The names differ in one row: an Error request is shown with Qt's Critical icon.
    const std::pair<MbIcon, QMessageBox::Icon> cases[] = {
        {MbIcon::Information, QMessageBox::Information},
        {MbIcon::Warning, QMessageBox::Warning},
        {MbIcon::Error, QMessageBox::Critical},
        {MbIcon::Question, QMessageBox::Question},
        {MbIcon::None, QMessageBox::NoIcon},
    };
    for (const auto& [icon, shown] : cases) {
        // Only the icon is of interest here, so the answer is dropped; m_Seen is overwritten on
        // each run.
        Show("Under Construction", "", MbButtons::Ok, icon, QMessageBox::Ok);
        EXPECT_EQ(m_Seen.icon, shown) << int(icon);
    }
    // Without an icon of its own, a question shows the question mark and a
    // notice the exclamation mark.
    Show("Remove city?", "", MbButtons::YesNo, MbIcon::Auto, QMessageBox::No);
    EXPECT_EQ(m_Seen.icon, QMessageBox::Question);
    Show("Under Construction", "", MbButtons::Ok, MbIcon::Auto, QMessageBox::Ok);
    EXPECT_EQ(m_Seen.icon, QMessageBox::Warning);
}

// In Windows-1252 the byte E9 is é and 80 is the euro sign. The literal is split before the 5
// because a hex escape takes in all the hex digits that follow, and would read \x805 as one
// character.
TEST_F(QtMessageHandlerTest, ShowsTheTextsConvertedFromWindows1252) {
    Show(
        "Caf\xE9 \x80"
        "5",
        "R\xE9sum\xE9", MbButtons::Ok, MbIcon::None, QMessageBox::Ok);
    EXPECT_EQ(m_Seen.text, QString::fromUtf8("Café €5"));
    EXPECT_EQ(m_Seen.caption, QString::fromUtf8("Résumé"));

    Show("Under Construction", "", MbButtons::Ok, MbIcon::None, QMessageBox::Ok);
    // An empty caption is replaced by the program's name.
    EXPECT_EQ(m_Seen.caption, "Teloni");

    // A name read from a file is text, not markup.
    Show("City <b>Arlon</b> & Brel", "", MbButtons::Ok, MbIcon::None, QMessageBox::Ok);
    EXPECT_EQ(m_Seen.text, "City <b>Arlon</b> & Brel");
    // The text alone would not show the difference, since text() returns the same string in either
    // format; PlainText is what keeps the tags from being rendered as bold.
    EXPECT_EQ(m_Seen.format, Qt::PlainText);
}

// The first message is shown while no window is active and so has no parent. The second must take
// the window that has become active since, so the parent is looked up for each message.
TEST_F(QtMessageHandlerTest, BoxStandsOverTheActiveWindow) {
    Show("Under Construction", "", MbButtons::Ok, MbIcon::None, QMessageBox::Ok);
    EXPECT_EQ(m_Seen.parent, nullptr);

    QMainWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    // Stops the test if activation did not take effect, as the parent check below would then prove
    // nothing.
    ASSERT_EQ(QApplication::activeWindow(), &window);
    Show("Under Construction", "", MbButtons::Ok, MbIcon::None, QMessageBox::Ok);
    EXPECT_EQ(m_Seen.parent, &window);
}

}  // namespace
