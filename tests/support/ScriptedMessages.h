#pragma once
// Replaces the message-box handler for its lifetime: records every message and
// answers from a script (then with the default answer of the buttons).

#include <deque>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Answers given in order to the next messages.
    void Answer(platform::MbAnswer answer) { m_Script.push_back(answer); }

    const std::vector<platform::MessageRequest>& Requests() const { return m_Requests; }
    std::vector<std::string> Texts() const;
    bool Empty() const { return m_Requests.empty(); }
    void Clear() { m_Requests.clear(); }

private:
    std::deque<platform::MbAnswer> m_Script;
    std::vector<platform::MessageRequest> m_Requests;
    platform::MessageHandler m_Previous;
};
