// The program's prompt: the main frame installs it for its lifetime, its
// questions are message boxes, and its dialogs come up with their captions
// and answer as the player leaves them.

#include "ui/orderdialogs/CDialogPrompt.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "DialogDriving.h"
#include "FrameWorld.h"
#include "ScriptedMessages.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameBuilding.h"
#include "ui/ModalRun.h"
#include "ui/frame/CMainFrame.h"
#include "ui/orderdialogs/CDlgNewName.h"

namespace {

using MainFramePrompt = FrameWorld;

// Only one Yes is queued, so the second question runs without a prepared answer and has to come
// back as false.
TEST_F(MainFramePrompt, TheFrameInstallsTheDialogPromptForItsLifetime) {
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = MakeFrame();
    // The cast is done on a pointer, which gives null for another prompt type where a reference
    // cast would throw. That lets the same expression serve as the check before and after the
    // frame's life.
    EXPECT_NE(dynamic_cast<CDialogPrompt*>(&CommandPrompt()), nullptr);
    messages.Answer(platform::MbAnswer::Yes);
    EXPECT_TRUE(CommandPrompt().AskUnloadCaravans());
    EXPECT_FALSE(CommandPrompt().AskYesNo("Add Prisoners to City?"));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Unload all caravans of the army?", "Add Prisoners to City?"}));
    EXPECT_EQ(messages.Requests()[1].buttons, platform::MbButtons::YesNo);
    // The prompt accessor is still called after the frame is gone, so it must then refer to a
    // living object of another type, not to the destroyed prompt.
    frame.reset();
    EXPECT_EQ(dynamic_cast<CDialogPrompt*>(&CommandPrompt()), nullptr);
}

// The name dialog as the player meets it: the proposal shown, typing stopped
// at 25 characters, a longer proposal refused until shortened, Cancel.
TEST(DialogPromptNewName, TypingStopsAt25AndOkHandsBackTheName) {
    ScriptedMessages messages;
    CDialogPrompt prompt(nullptr);
    // The hook acts in the player's place while AskNewName runs, so it has to be in scope before
    // the call. A missing edit returns -1, which is neither Accepted (1) nor Rejected (0), instead
    // of being dereferenced.
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  New name");
        auto* edit = running.findChild<QLineEdit*>("name");
        if (!edit) return -1;
        EXPECT_EQ(edit->text(), "Legion");
        // Selecting the text makes the typing replace it. Without this the 6 letters of "Legion"
        // would stay and only 19 of the typed characters would fit.
        edit->selectAll();
        TypeInto(edit, QString(26, 'y'));
        EXPECT_EQ(edit->text(), QString(25, 'y'));  // the 26th character did nothing
        Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(prompt.AskNewName("Legion"), std::string(25, 'y'));
    // The limit on typing is silent: neither the 26th key nor OK brings up a message.
    EXPECT_TRUE(messages.Empty());
}

TEST(DialogPromptNewName, ALongerProposalIsShownWholeAndRefusedUntilShortened) {
    ScriptedMessages messages;
    CDialogPrompt prompt(nullptr);
    // The proposal is two over the limit of 25, so one Backspace is not enough and the second one
    // reaches exactly 25.
    const std::string proposal(27, 'z');
    CScopedModalHook hook([&](QDialog& running) {
        auto* edit = running.findChild<QLineEdit*>("name");
        if (!edit) return -1;
        EXPECT_EQ(edit->text().toStdString(), proposal);
        // Counts closings from here on, so the zero below shows that the refused OK left the
        // dialog running and the same edit can be used further.
        CloseCounter closes(running);
        Click(running, "ok");
        EXPECT_EQ(closes.closes, 0);
        // Puts the cursor at the end without marking anything; with a selection the first
        // Backspace would remove all the marked text at once.
        edit->end(false);
        PressKey(edit, Qt::Key_Backspace);
        PressKey(edit, Qt::Key_Backspace);
        TypeInto(edit, "#");  // back at 25, typing is stopped again
        EXPECT_EQ(edit->text().size(), 25);
        Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(prompt.AskNewName(proposal), std::string(25, 'z'));
    // One message for two clicks on OK: the refusal at 27 characters is reported, the accepted
    // name at 25 is not.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter no more than 25 characters."});
}

TEST(DialogPromptNewName, RefusedCharactersKeepTheDialogOpenAndCancelAnswersNothing) {
    ScriptedMessages messages;
    CDialogPrompt prompt(nullptr);
    CScopedModalHook hook([&](QDialog& running) {
        auto* edit = running.findChild<QLineEdit*>("name");
        if (!edit) return -1;
        CloseCounter closes(running);
        // The second text is a single Cyrillic letter given as its UTF-8 bytes, which has no place
        // in Windows-1252. Both are put in with setText, so it is OK that has to refuse them and
        // not the typing.
        for (const QString& typed : {QString("a#b"), QString::fromUtf8("\xD0\x96")}) {
            edit->setText(typed);
            Click(running, "ok");
        }
        EXPECT_EQ(closes.closes, 0);
        Click(running, "cancel");
        return running.result();
    });
    EXPECT_EQ(prompt.AskNewName("Legion"), std::nullopt);
    // Two equal texts, one for each refused name; Cancel adds none.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>(2, "A name can't hold '#', line breaks or characters outside Windows-1252."));
    // The same cancel on the dialog itself, without the prompt: the edited text must not reach the
    // name the caller put in.
    CDlgNewName dialog;
    dialog.m_Logic.m_strName = "Legion";
    // Declared while the first hook is still in scope, so the newer hook has to be the one that
    // runs.
    CScopedModalHook cancel([&](QDialog& running) {
        auto* edit = running.findChild<QLineEdit*>("name");
        if (edit) edit->setText("Other");
        Click(running, "cancel");
        return running.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_Logic.m_strName, "Legion");
}

// Supplies three named buildings and a list that points at them. The list doesn't hold copies: the
// tests compare the answer with addresses in the array. It is declared after the array and so is
// destroyed before it.
class DialogPromptSelectGroup : public ::testing::Test {
protected:
    DialogPromptSelectGroup() {
        for (int i = 0; i < 3; ++i) {
            buildings[i].m_strName = "Mill " + std::to_string(i + 1);
            list.AddTail(&buildings[i]);
        }
    }
    // Releases the left button at a point of the list's viewport.
    static void ClickAt(QListWidget* listWidget, QPoint point) {
        // The release names the left button as its cause but reports no button as still held, as a
        // real one does. sendEvent delivers at once, so the dialog's result can be read right
        // after ClickAt, and the events may live on the stack.
        QMouseEvent press(QEvent::MouseButtonPress, point, listWidget->viewport()->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, listWidget->viewport()->mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(listWidget->viewport(), &press);
        QCoreApplication::sendEvent(listWidget->viewport(), &release);
    }

    ScriptedMessages messages;
    CDialogPrompt prompt{nullptr};
    CGameBuilding buildings[3];
    CListMapObject list;
};

TEST_F(DialogPromptSelectGroup, CaptionIsTheTitleAndAClickOnEmptySpaceTakesTheFocusedRow) {
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "Select Building");
        EXPECT_TRUE(running.findChildren<QAbstractButton*>().isEmpty());
        auto* listWidget = running.findChild<QListWidget*>("list");
        if (!listWidget) return -1;
        // The extra object comes first and the list follows: Home is row 0 and buildings[0] to
        // buildings[2] are rows 1 to 3. Row 2, focused below, is therefore buildings[1].
        EXPECT_EQ(listWidget->count(), 4);
        EXPECT_EQ(listWidget->item(0)->text(), "Home");
        EXPECT_EQ(listWidget->item(3)->text(), "Mill 3");
        EXPECT_FALSE(listWidget->item(3)->icon().isNull());
        EXPECT_EQ(listWidget->currentRow(), 0);
        listWidget->setCurrentRow(2);
        // The dialog needs a real size and layout before the click, so that the point 4 pixels
        // above the viewport's bottom lies below the last of the four rows.
        running.resize(240, 320);
        running.show();
        ClickAt(listWidget, QPoint(10, listWidget->viewport()->height() - 4));
        return running.result();
    });
    CGameBuilding home;
    home.m_strName = "Home";
    EXPECT_EQ(prompt.SelectGroup(list, "Select Building", &home), &buildings[1]);
}

TEST_F(DialogPromptSelectGroup, EnterTakesTheFocusedRowAndEscapeAnswersNothing) {
    CScopedModalHook enter([&](QDialog& running) {
        auto* listWidget = running.findChild<QListWidget*>("list");
        if (!listWidget) return -1;
        listWidget->setCurrentRow(2);
        PressKey(listWidget, Qt::Key_Return);
        return running.result();
    });
    // Without a third argument there is no row in front, so row 2 is now buildings[2] and not
    // buildings[1] as in the test above.
    EXPECT_EQ(prompt.SelectGroup(list, "Select Object"), &buildings[2]);
    CScopedModalHook escape([&](QDialog& running) {
        auto* listWidget = running.findChild<QListWidget*>("list");
        if (listWidget) PressKey(listWidget, Qt::Key_Escape);
        return running.result();
    });
    EXPECT_EQ(prompt.SelectGroup(list, "Select Object"), nullptr);
    CListMapObject empty;
    CScopedModalHook none([&](QDialog& running) {
        auto* listWidget = running.findChild<QListWidget*>("list");
        if (!listWidget) return -1;
        EXPECT_EQ(listWidget->count(), 0);
        PressKey(listWidget, Qt::Key_Return);  // nothing to take: the dialog stays
        // 0 is the result a dialog starts with and also the value of Rejected, so this shows that
        // Return did not accept; the explicit reject then ends the run.
        EXPECT_EQ(running.result(), 0);
        running.reject();
        return running.result();
    });
    EXPECT_EQ(prompt.SelectGroup(empty, "Select Object"), nullptr);
}

}  // namespace
