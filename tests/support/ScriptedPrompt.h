#pragma once
// Stands in for the dialogs and questions of the commands for its lifetime:
// answers from a script (then No) and records every question asked.

#include <deque>
#include <string>
#include <vector>

#include "orders/ICommandPrompt.h"

class ScriptedPrompt : public ICommandPrompt {
public:
    ScriptedPrompt() : m_pPrevious(InstallCommandPrompt(this)) {}
    ~ScriptedPrompt() override { InstallCommandPrompt(m_pPrevious); }
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    void Answer(bool yes) { m_Answers.push_back(yes); }
    // The place in the list of the object SelectGroup chooses next; -1 cancels (and so does no choice).
    void Choose(int index) { m_Choices.push_back(index); }
    const std::vector<std::string>& Questions() const { return m_Questions; }

    bool AskUnloadCaravans() override { return Next("Unload all caravans of the army?"); }
    bool AskYesNo(const std::string& question) override { return Next(question); }
    CGameObject* SelectGroup(const CListMapObject& list, const std::string& title) override;

private:
    bool Next(const std::string& question);

    std::deque<bool> m_Answers;
    std::deque<int> m_Choices;
    std::vector<std::string> m_Questions;
    ICommandPrompt* m_pPrevious;
};
