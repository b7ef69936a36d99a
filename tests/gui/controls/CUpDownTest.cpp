/*
 * Checks a spin control at two levels: the static position arithmetic through a table of cases,
 * then live widgets driven by direct steps, key presses and typing. The widget tests connect
 * lambdas to the Stepped and Edited signals before they act, so the collected values show what the
 * control reported and in which order. Range and position are set before any step, because a step
 * starts from the current position and is held to the range.
 */
#include "ui/controls/CUpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <climits>
#include <vector>

#include "DialogDriving.h"

namespace {

struct StepCase {
    int pos;
    long long delta;
    int low, high;
    bool wrap;
    int after;
};

class CUpDownStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(CUpDownStep, PositionMovesInsideTheRange) {
    const StepCase& c = GetParam();
    EXPECT_EQ(CUpDown::StepPos(c.pos, c.delta, c.low, c.high, c.wrap), c.after);
}

// With wrap, a step past one end lands on the opposite end and the excess is dropped: 8 + 5 = 13
// passes 10 and gives 0, not 2. The one-value range 0..0 wraps onto itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, CUpDownStep,
    ::testing::Values(StepCase{5, 1, 0, 10, false, 6}, StepCase{5, -1, 0, 10, false, 4},
                      StepCase{10, 1, 0, 10, false, 10}, StepCase{0, -1, 0, 10, false, 0},
                      StepCase{10, 1, 0, 10, true, 0}, StepCase{0, -1, 0, 10, true, 10},
                      StepCase{8, 5, 0, 10, true, 0}, StepCase{0, 1, 0, 0, true, 0},
                      // The whole 32-bit range without overflow.
                      StepCase{INT_MAX, 1, INT_MIN, INT_MAX, false, INT_MAX},
                      StepCase{INT_MAX, 1, INT_MIN, INT_MAX, true, INT_MIN},
                      StepCase{INT_MIN, -1, INT_MIN, INT_MAX, true, INT_MAX},
                      StepCase{70000, 1, 0, 100000, false, 70001}));

TEST(CUpDown, AStepReportsThePositionAndLeavesTheEditAlone) {
    CUpDown spin;
    spin.SetRange(0, 100000);
    spin.SetPos(70000);
    spin.SetStep(3);
    spin.SetText("typed");
    std::vector<std::pair<int, int>> steps;
    QObject::connect(&spin, &CUpDown::Stepped, [&](int pos, int by) { steps.emplace_back(pos, by); });
    spin.stepBy(1);
    spin.stepBy(-2);
    ASSERT_EQ(steps.size(), 2u);
    // Each step starts from the last result: 70000 + 1 * 3 = 70003, then 70003 - 2 * 3 = 69997.
    // The second value is the step count passed in, not the distance moved.
    EXPECT_EQ(steps[0], std::make_pair(70003, 1));
    EXPECT_EQ(steps[1], std::make_pair(69997, -2));
    EXPECT_EQ(spin.Text(), "typed");
}

TEST(CUpDown, ArrowKeysStepAndTypingIsReportedButNotWrittenText) {
    CUpDown spin;
    spin.SetRange(0, 9);
    spin.SetPos(9);
    spin.SetWrap(true);
    spin.SetDigitsOnly(true);
    int lastPos = -1;
    QStringList edits;
    QObject::connect(&spin, &CUpDown::Stepped, [&](int pos, int) { lastPos = pos; });
    QObject::connect(&spin, &CUpDown::Edited, [&](const QString& text) { edits << text; });
    PressKey(&spin, Qt::Key_Up);
    EXPECT_EQ(lastPos, 0);
    PressKey(&spin, Qt::Key_Down);
    EXPECT_EQ(lastPos, 9);
    // With wrap on, a step up from 9 would land on 0, so staying at 9 shows that this key moves
    // nothing.
    PressKey(&spin, Qt::Key_PageUp);
    EXPECT_EQ(spin.Pos(), 9);

    spin.SetText("");
    TypeInto(&spin, "4x2");
    EXPECT_EQ(spin.Text(), "42");
    // Three keys give two reports: the x is rejected without one, and each report carries the
    // whole text so far. Neither SetText call adds an entry.
    EXPECT_EQ(edits, QStringList({"4", "42"}));
    spin.SetText("7");
    EXPECT_EQ(edits.size(), 2);
}

TEST(CUpDown, WithoutWrapTheArrowsStopAtTheEnds) {
    CUpDown spin;
    spin.SetRange(3, 1);  // taken as 1..3
    EXPECT_EQ(spin.Low(), 1);
    EXPECT_EQ(spin.High(), 3);
    spin.SetPos(7);
    EXPECT_EQ(spin.Pos(), 3);
    spin.stepBy(1);
    EXPECT_EQ(spin.Pos(), 3);
    spin.stepBy(-5);
    EXPECT_EQ(spin.Pos(), 1);
}

}  // namespace
