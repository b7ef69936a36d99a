#include "ScriptedPrompt.h"

bool ScriptedPrompt::Next(const std::string& question) {
    m_Questions.push_back(question);
    if (m_Answers.empty()) return false;
    bool answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}
