// The name dialog's OK: what may become a name and what keeps the dialog open.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScriptedMessages.h"
#include "orders/forms/CDlgNewNameLogic.h"

namespace {

constexpr const char* kCharsMessage = "A name can't hold '#', line breaks or characters outside Windows-1252.";
constexpr const char* kLengthMessage = "Please enter no more than 25 characters.";

TEST(CDlgNewNameLogic, OkStoresANameThatFitsAnOrderLineAndRefusesTheRestWithItsMessage) {
    const struct {
        std::optional<std::string> typed;
        const char* message;  // null: accepted
    } cases[] = {
        {"Legion", nullptr},
        {"", nullptr},  // what an empty name means is the caller's rule
        {std::string(25, 'x'), nullptr},
        {"Caf\xE9", nullptr},
        {std::string(26, 'x'), kLengthMessage},
        {"Le#gion", kCharsMessage},
        {"Le\rgion", kCharsMessage},
        {"Le\ngion", kCharsMessage},
        {std::nullopt, kCharsMessage},  // a character Windows-1252 lacks
    };
    for (const auto& c : cases) {
        ScriptedMessages messages;
        CDlgNewNameLogic logic;
        logic.m_strName = "Old";
        const bool accepted = logic.OnOK(c.typed);
        EXPECT_EQ(accepted, c.message == nullptr) << c.typed.value_or("<none>");
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.Empty());
            EXPECT_EQ(logic.m_strName, *c.typed);
        } else {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(logic.m_strName, "Old");
        }
    }
}

}  // namespace
