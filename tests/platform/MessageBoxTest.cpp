/*
 * Sends messages through the platform's message functions and checks the request that arrives and
 * the answer that comes back, with no window shown. Most tests let ScriptedMessages collect the
 * requests and supply answers; the last two install handlers themselves. The handler is shared by
 * the whole process, so a test that replaces it must put the previous one back before it ends.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include "ScriptedMessages.h"

using platform::MbAnswer;
using platform::MbButtons;
using platform::MbIcon;

TEST(MessageBoxTest, EmptyCaptionBecomesTheApplicationTitle) {
    ScriptedMessages messages;
    platform::ShowMessage("Check your Id_Player.");
    platform::ShowMessage("Sure?", "Build Building", MbButtons::YesNo);
    ASSERT_EQ(messages.Requests().size(), 2u);
    EXPECT_EQ(messages.Requests()[0].text, "Check your Id_Player.");
    EXPECT_EQ(messages.Requests()[0].caption, "Teloni");
    EXPECT_EQ(messages.Requests()[1].caption, "Build Building");
}

// An icon given explicitly passes through unchanged, and None counts as explicit: it must not be
// turned into a default the way Auto is.
TEST(MessageBoxTest, AutoIconIsAQuestionOnlyForYesNo) {
    struct Case {
        MbButtons buttons;
        MbIcon icon;
        MbIcon shown;
    } cases[] = {
        {MbButtons::Ok, MbIcon::Auto, MbIcon::Warning},
        {MbButtons::OkCancel, MbIcon::Auto, MbIcon::Warning},
        {MbButtons::RetryCancel, MbIcon::Auto, MbIcon::Warning},
        {MbButtons::YesNo, MbIcon::Auto, MbIcon::Question},
        {MbButtons::YesNoCancel, MbIcon::Auto, MbIcon::Question},
        {MbButtons::YesNo, MbIcon::Information, MbIcon::Information},
        {MbButtons::Ok, MbIcon::None, MbIcon::None},
    };
    ScriptedMessages messages;
    for (const Case& c : cases) {
        // Drops the request of the previous case, so index 0 below is the one just made.
        messages.Clear();
        platform::ShowMessage("text", "", c.buttons, c.icon);
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_EQ(messages.Requests()[0].icon, c.shown) << static_cast<int>(c.buttons);
        EXPECT_EQ(messages.Requests()[0].buttons, c.buttons);
    }
}

TEST(MessageBoxTest, AskYesNoIsTrueOnlyOnYes) {
    ScriptedMessages messages;
    // Answers are used up in the order they are queued; the third question below finds none left.
    messages.Answer(MbAnswer::Yes);
    messages.Answer(MbAnswer::No);
    EXPECT_TRUE(platform::AskYesNo("You have not saved order. Continue?"));
    EXPECT_FALSE(platform::AskYesNo("You have not saved order. Continue?"));
    EXPECT_FALSE(platform::AskYesNo("Unscripted"));  // the default answer of yes/no is No
    ASSERT_EQ(messages.Requests().size(), 3u);
    EXPECT_EQ(messages.Requests()[0].buttons, MbButtons::YesNo);
    EXPECT_EQ(messages.Requests()[0].caption, "Teloni");
}

TEST(MessageBoxTest, HandlerIsReplacedAndRestored) {
    int outer = 0, inner = 0;
    // The lambda refers to local counters, so it must not stay installed after the test returns.
    // Retry is not a button of the plain message below, which shows that the handler's answer is
    // returned as it is.
    platform::MessageHandler previous = platform::SetMessageHandler([&](const platform::MessageRequest&) {
        ++outer;
        return MbAnswer::Retry;
    });
    {
        platform::MessageHandler replaced = platform::SetMessageHandler([&](const platform::MessageRequest&) {
            ++inner;
            return MbAnswer::Yes;
        });
        EXPECT_EQ(platform::ShowMessage("a"), MbAnswer::Yes);
        // Here replaced holds the outer handler, so the next message must reach that one again.
        platform::SetMessageHandler(replaced);
    }
    EXPECT_EQ(platform::ShowMessage("b"), MbAnswer::Retry);
    // Counts of one show that a message goes to the current handler only, not also to the one it
    // replaced.
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
    platform::SetMessageHandler(previous);
}

TEST(MessageBoxTest, EmptyHandlerRestoresTheDefaultAnswers) {
    platform::MessageHandler previous = platform::SetMessageHandler({});
    // Without a handler the message is printed to the error stream, so that stream is captured
    // until the answers are checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::ShowMessage("m", "", MbButtons::Ok), MbAnswer::Ok);
    // The default is No even though a Cancel button is offered; with RetryCancel it is Cancel.
    EXPECT_EQ(platform::ShowMessage("m", "", MbButtons::YesNoCancel), MbAnswer::No);
    EXPECT_EQ(platform::ShowMessage("m", "", MbButtons::RetryCancel), MbAnswer::Cancel);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("[Teloni] m"), std::string::npos);
    platform::SetMessageHandler(previous);
}
