/*
 * Runs the settings dialog modally for the eight combinations of its three options, once with OK
 * and once with Cancel. The flags go in through the dialog's members before DoModal, a hook checks
 * and clicks the boxes while it runs, and the members are read again afterwards.
 */
#include "ui/gamedialogs/CDlgSettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include "DialogDriving.h"
#include "ui/ModalRun.h"

namespace {

class CDlgSettingsRun : public ::testing::TestWithParam<int> {};

// Each bit of the parameter is one option as the frame has it: the boxes show
// them, OK hands back the flipped boxes and Cancel hands back nothing.
TEST_P(CDlgSettingsRun, BoxesShowTheOptionsAndOnlyOkTakesThemBack) {
    // Bit 0 is events, bit 1 the tip and bit 2 the grid: 5 means events and grid on, tip off.
    const bool events = GetParam() & 1, tip = GetParam() & 2, grid = GetParam() & 4;
    // A fresh dialog per button keeps the flags taken back by OK out of the Cancel pass.
    for (const char* button : {"ok", "cancel"}) {
        CDlgSettings dialog;
        dialog.m_bShowEvents = events;
        dialog.m_bShowTip = tip;
        dialog.m_bShowGrid = grid;
        CScopedModalHook hook([&](QDialog& running) {
            EXPECT_EQ(running.windowTitle(), "  Teloni Settings");
            auto* e = running.findChild<QCheckBox*>("showEvents");
            auto* t = running.findChild<QCheckBox*>("showTip");
            auto* g = running.findChild<QCheckBox*>("showGrid");
            if (!e || !t || !g) return -1;
            EXPECT_EQ(e->text(), "Show events at startup");
            EXPECT_EQ(t->text(), "Tactic Tip");
            EXPECT_EQ(g->text(), "Tactic Grid");
            EXPECT_EQ(e->isChecked(), events);
            EXPECT_EQ(t->isChecked(), tip);
            EXPECT_EQ(g->isChecked(), grid);
            // Flipping all three boxes makes a value that was not taken back differ from one that
            // was, whatever the starting state.
            e->click();
            t->click();
            g->click();
            Click(running, button);
            return running.result();
        });
        const bool ok = std::string(button) == "ok";
        EXPECT_EQ(dialog.DoModal(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.m_bShowEvents, ok ? !events : events);
        EXPECT_EQ(dialog.m_bShowTip, ok ? !tip : tip);
        EXPECT_EQ(dialog.m_bShowGrid, ok ? !grid : grid);
    }
}

// Range leaves out its upper end, so the parameters are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Options, CDlgSettingsRun, ::testing::Range(0, 8));

}  // namespace
