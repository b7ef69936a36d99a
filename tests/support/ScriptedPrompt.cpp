#include "ScriptedPrompt.h"

#include "model/map/CListMapObject.h"

bool ScriptedPrompt::Next(const std::string& question) {
    m_Questions.push_back(question);
    if (m_Answers.empty()) return false;
    bool answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}

CGameObject* ScriptedPrompt::SelectGroup(const CListMapObject& list, const std::string& title) {
    m_Questions.push_back(title);
    if (m_Choices.empty()) return nullptr;
    const int index = m_Choices.front();
    m_Choices.pop_front();
    int place = 0;
    for (CGameObject* object : list)
        if (place++ == index) return object;
    return nullptr;
}
