/*
 * Swaps in a message handler that logs each request and then picks the answer. The handler
 * captures this object's address, so the destructor has to put the former one back before the
 * object is gone.
 */
#include "ScriptedMessages.h"

ScriptedMessages::ScriptedMessages() {
    m_Previous = platform::SetMessageHandler([this](const platform::MessageRequest& request) {
        m_Requests.push_back(request);
        // A scripted answer is not checked against the request's buttons.
        if (!m_Script.empty()) {
            platform::MbAnswer answer = m_Script.front();
            m_Script.pop_front();
            return answer;
        }
        switch (request.buttons) {
            case platform::MbButtons::Ok: return platform::MbAnswer::Ok;
            case platform::MbButtons::YesNo:
            case platform::MbButtons::YesNoCancel: return platform::MbAnswer::No;
            default: return platform::MbAnswer::Cancel;
        }
    });
}

ScriptedMessages::~ScriptedMessages() { platform::SetMessageHandler(m_Previous); }

std::vector<std::string> ScriptedMessages::Texts() const {
    std::vector<std::string> texts;
    for (const auto& request : m_Requests) texts.push_back(request.text);
    return texts;
}
