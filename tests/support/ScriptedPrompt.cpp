#include "ScriptedPrompt.h"

#include "model/map/CListMapObject.h"

bool ScriptedPrompt::Next(const std::string& question) {
    m_Questions.push_back(question);
    if (m_Answers.empty()) return false;
    bool answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}

CGameObject* ScriptedPrompt::SelectGroup(const CListMapObject& list, const std::string& title,
                                         CGameObject* first) {
    m_Questions.push_back(title);
    m_FirstObjects.push_back(first);
    if (m_Choices.empty()) return nullptr;
    const int index = m_Choices.front();
    m_Choices.pop_front();
    int place = 0;
    if (first != nullptr && place++ == index) return first;
    for (CGameObject* object : list)
        if (place++ == index) return object;
    return nullptr;
}

std::optional<std::string> ScriptedPrompt::AskNewName(const std::string& name) {
    m_Questions.push_back("  New name");
    m_Proposals.push_back(name);
    if (m_Names.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(m_Names.front());
    m_Names.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompt::NextLetter(const std::string& caption) {
    m_Questions.push_back(caption);
    if (m_Letters.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(m_Letters.front());
    m_Letters.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompt::AskBattleOrder(CGameObject&) {
    return NextLetter("  Battle Order");
}

std::optional<std::string> ScriptedPrompt::AskArmyOrder(CGameArmy&) {
    return NextLetter("  Army Order");
}
