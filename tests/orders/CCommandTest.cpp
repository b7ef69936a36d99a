/*
 * Runs the command base classes against a real COrderSystem and checks the results in its order
 * list, its saved flag and the log of applied names. The order system has to be placed in the
 * registry before StartCommand runs, because the command looks for it there. StartCommand leads to
 * AddOrder, which records or updates an order, and recording in turn leads to Apply. The last test
 * covers the replaceable prompt and view sink, which fall back to their defaults once the scripted
 * ones leave scope.
 */
#include <gtest/gtest.h>

#include "RecordingViewSink.h"
#include "ScriptedPrompt.h"
#include "model/CRegistry.h"
#include "orders/CCommand.h"
#include "orders/COrderSystem.h"

namespace {

// A command of the shared StartCommand: the caller sets the id, the command
// records it, and Apply refuses ids that the test names.
class RenameCommand : public CCommandAddAtStart {
public:
    RenameCommand() : CCommandAddAtStart("Unit Change Name", 21) {}

    // An order with the same code and id is changed in place, so a unit has one rename order and
    // keeps its position in the list. The new text is set before RecordUpdatedOrder, because Apply
    // reads it from the order.
    void AddOrder(std::uint32_t) override {
        COrderSystem* system = OrderSystem();
        if (CGameOrder* earlier = system != nullptr ? system->FindOrder(m_nCode, m_strId) : nullptr) {
            earlier->m_strParam1 = m_strName;
            RecordUpdatedOrder(earlier);
            return;
        }
        auto item = std::make_unique<CGameOrder>(m_nCode);
        item->m_strParam0 = m_strId;
        item->m_strParam1 = m_strName;
        RecordOrder(std::move(item));
    }

    // The name is logged before the refusal is decided, so a refused order still shows up in
    // m_Applied.
    bool Apply(CGameOrder* order) override {
        m_Applied.push_back(order->m_strParam1);
        return order->m_strParam0 != m_strRefused;
    }

    std::string m_strId;
    std::string m_strName;
    std::string m_strRefused;
    std::vector<std::string> m_Applied;
};

TEST(CCommand, BaseBodiesDoNothing) {
    CCommand command("Set New Password", 102);
    CGameOrder item(102);
    EXPECT_TRUE(command.IsEnabled());
    EXPECT_TRUE(command.OnMapPoint());
    EXPECT_TRUE(command.Apply(&item));
    EXPECT_EQ(command.EncodeOrderString(&item), "");
    EXPECT_EQ(command.DecodeOrderString("FOOu1#5"), nullptr);
    EXPECT_EQ(command.m_strTitle, "Set New Password");
    EXPECT_EQ(command.m_nCode, 102u);
}

TEST(CCommand, RecordedOrderIsAppliedAndStaysWhenRefused) {
    CScopedRegistry reg;
    COrderSystem system;
    reg->m_pOrderSystem = &system;

    RenameCommand command;
    command.m_strId = "FOOu1";
    command.m_strName = "Hero";
    command.m_strRefused = "FOOu1";
    command.StartCommand();
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(command.m_Applied, std::vector<std::string>{"Hero"});
    EXPECT_FALSE(system.m_bSaved);

    // A second rename of the same unit refreshes the item in its place.
    command.m_strId = "FOOu2";
    command.StartCommand();
    // Set by hand, so that the false checked below can only come from the update of the existing
    // order.
    system.m_bSaved = true;
    command.m_strId = "FOOu1";
    command.m_strName = "Villain";
    command.StartCommand();
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "Villain");
    EXPECT_FALSE(system.m_bSaved);
    // The middle "Hero" belongs to FOOu2, which was started with the name left unchanged.
    EXPECT_EQ(command.m_Applied, (std::vector<std::string>{"Hero", "Hero", "Villain"}));
}

TEST(CCommand, WithoutOrderSystemNothingIsRecorded) {
    CScopedRegistry reg;
    RenameCommand command;
    command.StartCommand();
    EXPECT_TRUE(command.m_Applied.empty());
}

TEST(CCommand, PromptAndViewSinkAreReplacedForTheirLifetime) {
    EXPECT_FALSE(CommandPrompt().AskUnloadCaravans());
    {
        ScriptedPrompt prompt;
        RecordingViewSink views;
        prompt.Answer(true);
        EXPECT_TRUE(CommandPrompt().AskUnloadCaravans());
        // One answer was scripted and the first question used it up; the next question gets false.
        EXPECT_FALSE(CommandPrompt().AskYesNo("Sure?"));
        EXPECT_EQ(prompt.Questions(),
                  (std::vector<std::string>{"Unload all caravans of the army?", "Sure?"}));
        ViewSink().CenterOn(3, 4);
        ViewSink().AddObject(nullptr);
        EXPECT_EQ(views.Calls(), (std::vector<std::string>{"CenterOn 3,4", "AddObject null"}));
    }
    EXPECT_EQ(&CommandPrompt(), &CommandPrompt());
    EXPECT_FALSE(CommandPrompt().AskUnloadCaravans());
    ViewSink().PostRefresh();  // the default sink takes any call
}

}  // namespace
