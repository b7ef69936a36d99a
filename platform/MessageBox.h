#pragma once
// Every message of the program goes through ShowMessage. The program installs a
// handler that shows a real message box; tests install one that records the
// texts and answers from a script. Texts are 8-bit (Windows-1252) strings.

#include <functional>
#include <string>

namespace platform {

enum class MbButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// Auto picks what the original framework picked: a question mark for yes/no
// questions, an exclamation mark otherwise.
enum class MbIcon { Auto, None, Information, Warning, Error, Question };
enum class MbAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    std::string text;
    std::string caption;  // never empty: "Teloni" when the caller names none
    MbButtons buttons = MbButtons::Ok;
    MbIcon icon = MbIcon::Auto;
};

using MessageHandler = std::function<MbAnswer(const MessageRequest&)>;

inline constexpr const char* kApplicationTitle = "Teloni";

MbAnswer ShowMessage(const std::string& text, const std::string& caption = {},
                     MbButtons buttons = MbButtons::Ok, MbIcon icon = MbIcon::Auto);
// Yes/No question; true on Yes.
bool AskYesNo(const std::string& text, const std::string& caption = {});

// Installs a handler and returns the one it replaces. An empty handler restores
// the default, which writes the text to stderr and answers No, Cancel or Ok.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace platform
