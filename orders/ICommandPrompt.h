#pragma once
// How a command asks the player for its parameters. The windows implement it
// with the real dialogs and message boxes; tests answer from a script. The
// default answers every question with No and cancels every dialog.

#include <string>

class CGameObject;
class CListMapObject;

class ICommandPrompt {
public:
    virtual ~ICommandPrompt() = default;

    // "Unload all caravans of the army?" after an army move onto a city.
    virtual bool AskUnloadCaravans() { return false; }
    // CDlgSelectGroup: one object of the list chosen under the title; null on Cancel.
    virtual CGameObject* SelectGroup(const CListMapObject& /*list*/, const std::string& /*title*/) {
        return nullptr;
    }
    // A Yes/No question not listed above; true for Yes.
    virtual bool AskYesNo(const std::string& /*question*/) { return false; }
};

// The prompt in force (never null) and the one that replaces it; null restores the default.
ICommandPrompt& CommandPrompt();
ICommandPrompt* InstallCommandPrompt(ICommandPrompt* prompt);
