// The logic of the quantity, people and science-type dialogs: numbers held in
// their range, free people following the people, the branch codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedMessages.h"
#include "orders/forms/CDlgChangePeopleLogic.h"
#include "orders/forms/CDlgQuantityLogic.h"
#include "orders/forms/CDlgSelectScienceTypeLogic.h"

namespace {

// Checks three small dialogs that need no game world. The quantity and people dialogs share one
// rule: whatever is typed, stepped or proposed on opening is held between zero and a maximum. The
// people dialog also keeps people and free people at a constant sum. The science dialog turns a
// row into a branch code and asks for a selection when there is none.
TEST(SmallDialogLogic, TypedNumbersAreHeldBetweenZeroAndTheMaximum) {
    struct Case {
        const char* typed;
        std::int32_t maximum;
        std::int32_t held;
    };
    // Empty text counts as 0, and leading zeros don't matter. Digits too long for 32 bits give the
    // maximum instead of overflowing. A negative maximum of -3 still gives 0, so the result never
    // drops below zero.
    const Case cases[] = {
        {"", 10, 0},
        {"7", 10, 7},
        {"10", 10, 10},
        {"11", 10, 10},
        {"99999999999999999999", 10, 10},
        {"5", 0, 0},
        {"5", -3, 0},
        {"007", 10, 7},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483647, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDlgQuantityLogic::HeldNumber(c.typed, c.maximum), c.held) << c.typed;

    CDlgQuantityLogic quantity;
    quantity.m_nQuantity = 50;
    quantity.m_nMaximum = 20;
    // The starting quantity of 50 is already cut to 20 here, before any edit.
    quantity.OnInitDialog();
    EXPECT_EQ(quantity.EditText(), "20");
    quantity.OnEdited("3");
    EXPECT_EQ(quantity.m_nQuantity, 3);
    quantity.OnStepped(21);
    EXPECT_EQ(quantity.m_nQuantity, 20);
}

TEST(SmallDialogLogic, EveryChangeOfThePeopleMovesOntoTheFreePeople) {
    struct Step {
        const char* typed;  // null: the up-down's position
        std::int32_t pos;
        std::int32_t people, free;
    };
    // The sum stays at 8 throughout: 5 and 3 become 8 and 0, then 2 and 6. Each step starts from
    // the state the previous one left.
    const std::vector<Step> steps = {
        {"8", 0, 8, 0},      // 5 people, 3 free, raised to 8
        {"20", 0, 8, 0},     // above the maximum of 8
        {nullptr, 2, 2, 6},  // stepped
        {"", 0, 0, 8},      {nullptr, -1, 0, 8},
    };
    CDlgChangePeopleLogic dialog;
    dialog.m_nPeople = 5;
    dialog.m_nFreeInCity = 3;
    dialog.m_nMaximum = 8;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.FreeText(), "3");
    for (const Step& step : steps) {
        if (step.typed)
            dialog.OnEdited(step.typed);
        else
            dialog.OnStepped(step.pos);
        EXPECT_EQ(dialog.m_nPeople, step.people) << (step.typed ? step.typed : "step");
        EXPECT_EQ(dialog.m_nFreeInCity, step.free) << (step.typed ? step.typed : "step");
    }
    // A proposal above the maximum opens held at it.
    CDlgChangePeopleLogic above;
    above.m_nPeople = 12;
    above.m_nFreeInCity = 0;
    above.m_nMaximum = 10;
    above.OnInitDialog();
    EXPECT_EQ(above.m_nPeople, 10);
    // The two people cut from the proposal aren't lost: 12 and 0 become 10 and 2.
    EXPECT_EQ(above.m_nFreeInCity, 2);
}

TEST(SmallDialogLogic, ScienceTypeGivesTheBranchCodeOfTheRow) {
    // The dialog isn't handed this object, yet its texts arrive here, so it must exist before OnOK
    // is called.
    ScriptedMessages messages;
    CDlgSelectScienceTypeLogic dialog;
    EXPECT_FALSE(dialog.OnOK());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select Item"});
    EXPECT_EQ(messages.Requests()[0].caption, "Teloni");
    const char* codes[] = {"sn000", "ss000", "se000", "si000", "sm000", "sv000"};
    for (int row = 0; row < 6; ++row) {
        // A double click selects the row and confirms it in one step, so no OnOK call follows.
        EXPECT_TRUE(dialog.OnDoubleClick(row));
        EXPECT_EQ(dialog.m_strResult, codes[row]);
    }
    EXPECT_EQ(std::string(CDlgSelectScienceTypeLogic::kRows[4].label), "Military");
}

}  // namespace
