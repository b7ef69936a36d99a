/*
 * Drives the battle replay and simulation dialogs through their real widgets, with no user
 * present. A scoped hook receives each dialog that is run modally; its lambda clicks buttons,
 * checks state and returns the result code that ends the dialog. A dialog opened from inside
 * another one reaches the same lambda again, which tells them apart by a cast. Battle files are
 * written to a temporary directory before a replay opens them, and message texts are collected and
 * compared afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>

#include "BattleFileBuilder.h"
#include "DialogDriving.h"
#include "MoveWorld.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CRegistry.h"
#include "ui/ModalRun.h"
#include "ui/battle/CDlgBattleWarrior.h"
#include "ui/battle/CDlgGroundBattle.h"
#include "ui/battle/CDlgGroundBattleResult.h"
#include "ui/battle/CDlgGroundBattleSimulation.h"

namespace {

// Side A is the right side of the replay and side B the left. The second event takes 4 of the 10
// Bows, which is why a test later finds 4 casualties and 6 warriors on the left. The header's
// result 1 gives the text "Your win in battle" when the player is ABC.
BattleFileBuilder TwoFighterBattle() {
    BattleFileBuilder battle;
    battle.sideA = {.id = "ABCg1", .name = "Red"};
    battle.sideB = {.id = "XYZg1", .name = "Blue"};
    battle.header.combatPeopleA = 12;
    battle.header.combatPeopleB = 10;
    battle.header.result = 1;
    battle.AddFighter({.id = "ABCu1", .ownerId = "ABC", .name = "Pikes", .people = 12, .attack = 2, .speed = 2});
    battle.AddFighter({.id = "XYZu1", .ownerId = "XYZ", .name = "Bows", .people = 10, .attack = 1, .range = 3});
    battle.AddEvent('4', "ABCu1", "", 100).AddEvent('2', "ABCu1", "XYZu1", 1, 4);
    return battle;
}

// The enabled state of Start, Run, Step and Stop.
std::array<bool, 4> Buttons(QDialog& dialog) {
    std::array<bool, 4> states{};
    const char* names[] = {"start", "run", "step", "stop"};
    // The object names are part of the contract: findChild gives null for a renamed button, and
    // this line would then crash instead of failing.
    for (int i = 0; i < 4; ++i) states[i] = dialog.findChild<QPushButton*>(names[i])->isEnabled();
    return states;
}

// The constructor body runs after the members are initialised, so path is ready there although it
// is declared further down. dir must stay declared before path, which is built from it.
class ReplayDialogTest : public ::testing::Test {
protected:
    ReplayDialogTest() {
        reg->m_strIDPlayer = "ABC";
        TwoFighterBattle().WriteTo(path);
    }
    CScopedRegistry reg;
    TempDir dir;
    std::filesystem::path path = dir / "GB1.btl";
    ScriptedMessages messages;
};

// Walks the four buttons through a whole replay. The battle has two events, so the step that
// follows the second one finds nothing left to play and opens the result dialog.
TEST_F(ReplayDialogTest, ButtonsFollowRunStopStartAndTheEndOpensTheResult) {
    std::vector<std::string> results;
    bool ran = false;
    // Entered twice: first for the replay, then, while the last Step click is still being handled,
    // for the result dialog. The result branch must therefore come first and return at once.
    CScopedModalHook hook([&](QDialog& d) {
        if (auto* result = qobject_cast<CDlgGroundBattleResult*>(&d)) {
            EXPECT_EQ(d.windowTitle(), "  Battle Result");
            results.push_back(result->m_strResult);
            return int(QDialog::Rejected);
        }
        auto& replay = static_cast<CDlgGroundBattle&>(d);
        ran = true;
        EXPECT_EQ(d.windowTitle(), "  Battle Red vs Blue (turn time 0)");
        EXPECT_EQ(Buttons(d), (std::array{false, true, true, false}));
        Click(d, "run");
        EXPECT_EQ(Buttons(d), (std::array{true, false, true, true}));
        EXPECT_TRUE(replay.IsRunning());
        Click(d, "stop");
        EXPECT_EQ(Buttons(d), (std::array{true, true, true, false}));
        EXPECT_FALSE(replay.IsRunning());
        // A step while running stops the run and offers Run again.
        Click(d, "run");
        Click(d, "step");
        EXPECT_FALSE(replay.IsRunning());
        EXPECT_EQ(Buttons(d), (std::array{true, true, true, false}));
        Click(d, "step");
        // The second event has been played: 10 - 4 = 6 warriors are left. No result is shown yet,
        // because the end is noticed by the next step.
        EXPECT_EQ(replay.Replay().Left().m_nCasualties, 4);
        EXPECT_EQ(replay.Replay().Left().m_nWarriors, 6);
        EXPECT_TRUE(results.empty());
        Click(d, "step");
        // Can be checked directly after the click, since the nested result dialog has opened and
        // closed before Click returns.
        EXPECT_EQ(results, std::vector<std::string>{"Your win in battle"});
        EXPECT_EQ(Buttons(d), (std::array{true, false, false, false}));
        EXPECT_TRUE(d.findChild<QPushButton*>("result")->isEnabled());
        // Start rewinds to event 0. Stop is enabled after it, unlike in the freshly opened dialog
        // checked at the top.
        Click(d, "start");
        EXPECT_EQ(Buttons(d), (std::array{false, true, true, true}));
        EXPECT_EQ(replay.Replay().NextEventIndex(), 0u);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(CDlgGroundBattle::ShowBattle(path, nullptr));
    // Expectations inside a hook are silently skipped if it is not called, so the flag proves that
    // the replay part ran.
    EXPECT_TRUE(ran);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(ReplayDialogTest, IntervalOutOfRangeIsRefusedAndNothingRuns) {
    CScopedModalHook hook([&](QDialog& d) {
        auto& replay = static_cast<CDlgGroundBattle&>(d);
        auto* interval = d.findChild<QLineEdit*>("interval");
        interval->setText("0");
        Click(d, "run");
        EXPECT_FALSE(replay.IsRunning());
        // The refused 0 leaves the former interval of 500 in place.
        EXPECT_EQ(replay.Interval(), 500);
        // The upper bound itself is accepted: the single message expected at the end belongs to
        // the 0.
        interval->setText("1000");
        Click(d, "run");
        EXPECT_EQ(replay.Interval(), 1000);
        return int(QDialog::Rejected);
    });
    CDlgGroundBattle::ShowBattle(path, nullptr);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter an integer between 1 and 1000."});
}

TEST_F(ReplayDialogTest, PanelsStandLeftOfTheReplayAroundItsMiddle) {
    CScopedModalHook hook([&](QDialog& d) {
        auto& replay = static_cast<CDlgGroundBattle&>(d);
        // Needed before the loop below, because windowHandle() is null until the dialog has a
        // native window.
        d.show();
        // The panels come with the replay's first exposure.
        for (int i = 0; i < 100 && !d.windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
        // The panels exist by now and have to follow the move at once, as no events are processed
        // before their positions are read.
        d.move(700, 120);
        const QRect frame = d.frameGeometry();
        const int middle = frame.top() + frame.height() / 2;
        // ASSERT macros return void and can't be used in a lambda that returns int, so the failure
        // is added by hand before the null panel would be dereferenced.
        if (!replay.PanelA()) {
            ADD_FAILURE() << "no panels";
            return int(QDialog::Rejected);
        }
        EXPECT_TRUE(replay.PanelA()->isVisible());
        EXPECT_EQ(replay.PanelA()->frameGeometry().top(), middle);
        // QRect's bottom() and right() name the last pixel inside, hence the + 1. With the frame's
        // left edge at 700, panel A's right() is 699.
        EXPECT_EQ(replay.PanelB()->frameGeometry().bottom() + 1, middle);
        EXPECT_EQ(replay.PanelA()->frameGeometry().right() + 1, frame.left());
        EXPECT_EQ(replay.PanelA()->windowTitle(), "  Pikes (Morale:100%)");
        EXPECT_EQ(replay.PanelB()->windowTitle(), "  Bows (Morale:100%)");
        d.hide();
        EXPECT_FALSE(replay.PanelA()->isVisible());
        return int(QDialog::Rejected);
    });
    CDlgGroundBattle::ShowBattle(path, nullptr);
}

TEST_F(ReplayDialogTest, DamagedFileLeavesOnlyStartAndResult) {
    BattleFileBuilder battle = TwoFighterBattle();
    battle.header.firstEventOffset = 300;
    // Replaces the intact file that the fixture's constructor wrote to the same path.
    battle.WriteTo(path);
    CScopedModalHook hook([&](QDialog& d) {
        EXPECT_EQ(Buttons(d), (std::array{false, false, false, false}));
        return int(QDialog::Rejected);
    });
    CDlgGroundBattle::ShowBattle(path, nullptr);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CDlgGroundBattle::ReInitDialog()"});
    // Without this the text of the damaged file would still be in the list compared for the
    // missing one.
    messages.Clear();
    EXPECT_FALSE(CDlgGroundBattle::ShowBattle(dir / "missing.btl", nullptr));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CDlgGroundBattle::OpenBattleFile()"});
}

// The first Esc after the panels came up closes the replay and its panels,
// whichever of its windows the window system gave the keyboard.
TEST_F(ReplayDialogTest, OneEscClosesTheReplayAndItsPanels) {
    bool closed = false;
    CScopedModalHook hook([&](QDialog& d) {
        auto& replay = static_cast<CDlgGroundBattle&>(d);
        d.show();
        d.activateWindow();
        // The number of rounds is bounded so that panels which fail to appear give a failure and
        // not a hang.
        for (int i = 0; i < 100 && !(replay.PanelA() && replay.PanelA()->isVisible()); ++i)
            QCoreApplication::processEvents();
        // One more round handles what the panels' appearance has queued, such as a change of
        // focus, before the focus window is read.
        QCoreApplication::processEvents();
        if (!replay.PanelA() || !replay.PanelA()->isVisible()) {
            ADD_FAILURE() << "no panels";
            return int(QDialog::Rejected);
        }
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        closed = !d.isVisible();
        EXPECT_FALSE(replay.PanelA()->isVisible());
        EXPECT_FALSE(replay.PanelB()->isVisible());
        // The key press has already ended the dialog, so its own result is passed on instead of a
        // fixed code.
        return d.result();
    });
    CDlgGroundBattle::ShowBattle(path, nullptr);
    EXPECT_TRUE(closed) << "one Esc closes the replay";
}

class SimulationDialogTest : public MoveWorldTest {};

TEST_F(SimulationDialogTest, ViewBattleHidesTheSimulationReplaysAndShowsItAgain) {
    Open();
    // Chosen units live in the registry and would be picked up again when the form opens.
    reg->m_SimChosenUnits[0].clear();
    reg->m_SimChosenUnits[1].clear();
    int replays = 0;
    QDialog* shown = nullptr;
    CScopedModalHook hook([&](QDialog& d) {
        if (auto* replay = qobject_cast<CDlgGroundBattle*>(&d)) {
            ++replays;
            EXPECT_TRUE(shown && shown->isHidden());
            EXPECT_EQ(replay->Replay().RightName(), "First");
            return int(QDialog::Rejected);
        }
        auto& simulation = static_cast<CDlgGroundBattleSimulation&>(d);
        // Remembered for the nested call, where the replay checks that this dialog is hidden.
        shown = &d;
        EXPECT_EQ(d.windowTitle(), "  GroundBattle Simulation");
        d.show();
        auto* army = d.findChild<QComboBox*>("yourArmy");
        EXPECT_EQ(army->itemText(0), " Defined Army");
        army->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the test
        // emits it itself.
        emit army->activated(1);
        EXPECT_EQ(simulation.Form().State(CGroundBattleSimForm::kYour).m_pChosenArmy->m_strId, "abcg1");
        auto* enemy = d.findChild<QComboBox*>("enemyArmy");
        enemy->setCurrentIndex(1);
        emit enemy->activated(1);
        EXPECT_TRUE(d.findChild<QPushButton*>("viewBattle")->isEnabled());
        // Where the player dragged it: a move of the window manager's, not of the program.
        const QPoint place = d.pos() + QPoint(37, 23);
        d.move(place);
        // move() has just set this flag. With it cleared, Qt positions the dialog anew when it is
        // shown again, so the old place must be restored explicitly.
        d.setAttribute(Qt::WA_Moved, false);
        ::Click(d, "viewBattle");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.pos(), place) << "back where it was";
        d.hide();
        return int(QDialog::Rejected);
    });
    CDlgGroundBattleSimulation(*model).DoModal();
    EXPECT_EQ(replays, 1);
}

}  // namespace
