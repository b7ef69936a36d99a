/*
 * Passes each message to one replaceable handler and returns its answer. ShowMessage fills in the
 * caption and icon first, so a handler sees neither an empty caption nor MbIcon::Auto.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MbAnswer DefaultHandler(const MessageRequest& request) {
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    switch (request.buttons) {
        case MbButtons::Ok: return MbAnswer::Ok;
        case MbButtons::YesNo:
        // The default declines, so AskYesNo gives false while no other handler is installed.
        case MbButtons::YesNoCancel: return MbAnswer::No;
        default: return MbAnswer::Cancel;
    }
}

MessageHandler& Handler() {
    // Built on first use, so a message shown during static initialisation finds a handler already.
    static MessageHandler handler = DefaultHandler;
    return handler;
}

}  // namespace

MbAnswer ShowMessage(const std::string& text, const std::string& caption, MbButtons buttons, MbIcon icon) {
    MessageRequest request{text, caption.empty() ? kApplicationTitle : caption, buttons, icon};
    if (request.icon == MbIcon::Auto) {
        bool question = buttons == MbButtons::YesNo || buttons == MbButtons::YesNoCancel;
        request.icon = question ? MbIcon::Question : MbIcon::Warning;
    }
    return Handler()(request);
}

bool AskYesNo(const std::string& text, const std::string& caption) {
    return ShowMessage(text, caption, MbButtons::YesNo) == MbAnswer::Yes;
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(Handler());
    // An empty std::function would throw when called, so the default takes its place.
    Handler() = handler ? std::move(handler) : MessageHandler(DefaultHandler);
    return previous;
}

}  // namespace platform
