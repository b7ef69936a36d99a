/*
 * Checks that a turn number is held between the first and last stored turn, both as plain
 * arithmetic in ClampTurn and in the running dialog. RunSelectTurn does the modal work for the
 * dialog tests: it sets the hook, finds the spin box, lets the test's lambda act on it and hands
 * back the dialog's turn after DoModal(). Typing goes to the line edit inside the spin box, where
 * text may stay out of range until the entry is finished; steps go to the spin box itself and stop
 * at the bounds.
 */
#include "ui/gamedialogs/CDlgSelectTurn.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

#include "DialogDriving.h"
#include "ui/ModalRun.h"
#include "ui/gamedialogs/CClampSpinBox.h"

namespace {

// Looked up as a child because QAbstractSpinBox keeps its lineEdit() accessor protected.
QLineEdit* Edit(CClampSpinBox& spin) {
    return spin.findChild<QLineEdit*>();
}

struct ClampCase {
    std::uint32_t turn, first, last, held;
};

class CDlgSelectTurnClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(CDlgSelectTurnClamp, TurnIsHeldBetweenTheStoredTurns) {
    const ClampCase& c = GetParam();
    EXPECT_EQ(CDlgSelectTurn::ClampTurn(c.turn, c.first, c.last), c.held);
}

// Both bounds belong to the range, so 3 and 9 stay as they are. With both bounds 0, a turn of 7
// becomes 0. Read as signed, 0xFFFFFFFF is -1 and comes out as 3, not 9.
INSTANTIATE_TEST_SUITE_P(Cases, CDlgSelectTurnClamp,
                         ::testing::Values(ClampCase{1, 3, 9, 3}, ClampCase{12, 3, 9, 9},
                                           ClampCase{3, 3, 9, 3}, ClampCase{9, 3, 9, 9},
                                           ClampCase{5, 3, 9, 5}, ClampCase{0, 0, 0, 0},
                                           ClampCase{7, 0, 0, 0},
                                           // Compared as signed: the top half is below the first.
                                           ClampCase{0xFFFFFFFFu, 3, 9, 3}));

// Runs the dialog for turns first..last at current; drive acts on the turn field.
template <class Drive>
int RunSelectTurn(std::uint32_t current, std::uint32_t first, std::uint32_t last, std::uint32_t& chosen,
                  Drive&& drive) {
    CDlgSelectTurn dialog(current, first, last);
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Select Turn");
        auto* turn = running.findChild<CClampSpinBox*>("turn");
        if (!turn) return -1;
        drive(running, *turn);
        return running.result();
    });
    const int result = dialog.DoModal();
    // Copied out before the local dialog is destroyed, and whatever the result, so chosen is
    // overwritten after Cancel too.
    chosen = dialog.m_nTurn;
    return result;
}

TEST(CDlgSelectTurn, TypedTurnIsHeldInRangeWhenTheEntryIsFinished) {
    struct Typed {
        const char* text;
        const char* shown;
    };
    // 1 rises to 3, 12 falls to 9 and 7 stays. An emptied field goes back to 5, the turn the
    // dialog was opened with.
    for (const Typed t : {Typed{"1", "3"}, Typed{"12", "9"}, Typed{"7", "7"}, Typed{"", "5"}}) {
        std::uint32_t chosen = 0;
        const int result = RunSelectTurn(5, 3, 9, chosen, [&](QDialog& running, CClampSpinBox& turn) {
            EXPECT_EQ(Edit(turn)->text(), "5");
            Edit(turn)->selectAll();
            PressKey(Edit(turn), Qt::Key_Delete);
            TypeInto(Edit(turn), t.text);
            EXPECT_EQ(Edit(turn)->text(), t.text);  // not clamped while typing
            // Finishes the entry directly, so the shown text can be checked before OK is clicked.
            turn.Clamp();
            EXPECT_EQ(Edit(turn)->text(), t.shown);
            Click(running, "ok");
        });
        EXPECT_EQ(result, QDialog::Accepted) << t.text;
        EXPECT_EQ(chosen, std::uint32_t(QString(t.shown).toUInt())) << t.text;
    }
}

TEST(CDlgSelectTurn, OkTakesWhatIsTypedHeldInRange) {
    std::uint32_t chosen = 0;
    RunSelectTurn(5, 3, 9, chosen, [](QDialog& running, CClampSpinBox& turn) {
        Edit(turn)->selectAll();
        TypeInto(Edit(turn), "12");
        // Clamp() is not called here, so OK itself has to bring the typed 12 down to 9.
        Click(running, "ok");
    });
    EXPECT_EQ(chosen, 9u);
}

TEST(CDlgSelectTurn, ArrowsStepInsideTheStoredTurns) {
    std::uint32_t chosen = 0;
    RunSelectTurn(8, 3, 9, chosen, [](QDialog& running, CClampSpinBox& turn) {
        // From 8 the first step reaches 9 and the second changes nothing. Down gives 8, and ten
        // steps back would give -2, which is held at 3.
        turn.stepBy(1);
        turn.stepBy(1);
        EXPECT_EQ(turn.value(), 9);
        PressKey(&turn, Qt::Key_Down);
        EXPECT_EQ(turn.value(), 8);
        turn.stepBy(-10);
        EXPECT_EQ(turn.value(), 3);
        EXPECT_EQ(Edit(turn)->text(), "3");
        Click(running, "ok");
    });
    EXPECT_EQ(chosen, 3u);
}

TEST(CDlgSelectTurn, WithoutStoredTurnsTheOnlyValueIsZeroAndCancelIsRejected) {
    // Starts at a value outside the range, so the 0 checked later must have come from the dialog.
    std::uint32_t chosen = 99;
    EXPECT_EQ(RunSelectTurn(0, 0, 0, chosen,
                            [](QDialog& running, CClampSpinBox& turn) {
                                // With the range 0 to 0, neither a step up nor a typed 4 can leave
                                // 0.
                                turn.stepBy(1);
                                EXPECT_EQ(turn.value(), 0);
                                Edit(turn)->selectAll();
                                TypeInto(Edit(turn), "4");
                                Click(running, "ok");
                            }),
              QDialog::Accepted);
    EXPECT_EQ(chosen, 0u);
    EXPECT_EQ(
        RunSelectTurn(4, 1, 6, chosen, [](QDialog& running, CClampSpinBox&) { Click(running, "cancel"); }),
        QDialog::Rejected);
}

TEST(CDlgSelectTurn, LargeTurnsShowNoThousandsSeparator) {
    std::uint32_t chosen = 0;
    RunSelectTurn(12345, 1, 20000, chosen, [](QDialog& running, CClampSpinBox& turn) {
        // Compares the text, since a separator would show there and not in the value.
        EXPECT_EQ(Edit(turn)->text(), "12345");
        Click(running, "ok");
    });
    EXPECT_EQ(chosen, 12345u);
}

}  // namespace
