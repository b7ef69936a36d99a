/*
 * Drives the object selection dialog through modal hooks that act for the player, first directly
 * and then through the program's prompt. The caller's list pairs object pointers with texts; the
 * dialog shows the texts sorted and turns the chosen row back into a pointer, or null after
 * Cancel. A hook has to be in scope before the dialog is run.
 */
#include "ui/orderdialogs/CDlgSelectObject.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "DialogDriving.h"
#include "ScriptedMessages.h"
#include "model/objects/CGameCity.h"
#include "ui/ModalRun.h"
#include "ui/orderdialogs/CDialogPrompt.h"

namespace {

TEST(CDlgSelectObject, ShowsTheSortedRowsAndPicksTheChosenOne) {
    CGameCity rome, ostia, arles;
    for (bool showInfo : {true, false}) {
        CDlgSelectObject dialog;
        dialog.m_Logic.m_ListChoice.Add(&rome, "Rome");
        // The small letter shows that sorting ignores case: by character codes "ostia" would come
        // after "Rome".
        dialog.m_Logic.m_ListChoice.Add(&ostia, "ostia");
        dialog.m_Logic.m_ListChoice.Add(&arles, "Arles");
        dialog.m_Logic.m_strTitle = "  Select Support City";
        dialog.m_Logic.m_strLabel = "Support of unit $:5,f:2";
        dialog.m_Logic.m_bShowInfo = showInfo;
        QStringList rows;
        CScopedModalHook hook([&](QDialog& running) {
            EXPECT_EQ(running.windowTitle(), "  Select Support City");
            EXPECT_EQ(running.findChild<QLabel*>("label")->text(), "Support of unit $:5,f:2");
            // Asks whether the button would show if the dialog did, which also works while the
            // dialog itself is not on the screen.
            EXPECT_EQ(running.findChild<QPushButton*>("info")->isVisibleTo(&running), showInfo);
            auto* list = running.findChild<QListWidget*>("list");
            for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
            EXPECT_EQ(list->currentRow(), 0);
            // Row 2 is Rome, which was added first. A pick by the order of adding would return
            // Arles instead.
            list->setCurrentRow(2);
            Click(running, "ok");
            return running.result();
        });
        EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
        EXPECT_EQ(rows, QStringList({"Arles", "ostia", "Rome"}));
        EXPECT_EQ(dialog.m_Logic.m_pPicked, &rome);
    }
}

TEST(CDlgSelectObject, AnEmptyListKeepsTheDialogOpenUntilCancel) {
    ScriptedMessages messages;
    CDlgSelectObject dialog;
    CScopedModalHook hook([&](QDialog& running) {
        Click(running, "ok");
        // The refused OK leaves the starting result 0, so the dialog still has to be ended by
        // Cancel.
        EXPECT_EQ(running.result(), 0);
        EXPECT_FALSE(running.isHidden() && running.result() == QDialog::Accepted);
        Click(running, "cancel");
        return running.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select Item"});
    EXPECT_EQ(dialog.m_Logic.m_pPicked, nullptr);
}

TEST(CDlgSelectObject, ThePromptRunsItWithTheCallersTitleLabelAndInfo) {
    CGameCity rome, ostia;
    CListChoice list;
    list.Add(&rome, "Rome");
    list.Add(&ostia, "Ostia");
    CDialogPrompt prompt(nullptr);
    int runs = 0;
    CScopedModalHook hook([&](QDialog& running) {
        // One hook serves both runs below; the count makes the first end with OK and the second
        // with Cancel.
        ++runs;
        EXPECT_EQ(running.windowTitle(), "  Natural Science");
        EXPECT_TRUE(running.findChild<QPushButton*>("info")->isVisibleTo(&running));
        // Sorted, Ostia is row 0 and Rome row 1.
        running.findChild<QListWidget*>("list")->setCurrentRow(1);
        Click(running, runs == 1 ? "ok" : "cancel");
        return running.result();
    });
    EXPECT_EQ(prompt.SelectObject(list, "  Natural Science", "", true), &rome);
    EXPECT_EQ(prompt.SelectObject(list, "  Natural Science", "", true), nullptr);
}

}  // namespace
