#pragma once
// How a command asks the player for its parameters. The windows implement it
// with the real dialogs and message boxes; tests answer from a script. The
// default answers every question with No and cancels every dialog.

#include <optional>
#include <string>

class CGameArmy;
class CGameObject;
class CListMapObject;

class ICommandPrompt {
public:
    virtual ~ICommandPrompt() = default;

    // "Unload all caravans of the army?" after an army move onto a city.
    virtual bool AskUnloadCaravans() { return false; }
    // CDlgSelectGroup: one object chosen under the title, from first (a row of
    // its own above the list, when given) and the list; null on Cancel.
    virtual CGameObject* SelectGroup(const CListMapObject& /*list*/, const std::string& /*title*/,
                                     CGameObject* /*first*/ = nullptr) {
        return nullptr;
    }
    // A Yes/No question not listed above; true for Yes.
    virtual bool AskYesNo(const std::string& /*question*/) { return false; }
    // CDlgNewName over a proposal: the name as the player left it; none on Cancel.
    virtual std::optional<std::string> AskNewName(const std::string& /*name*/) { return std::nullopt; }
    // CDlgBattleOrder for an army or a fleet: the battle-order letter; none on Cancel.
    virtual std::optional<std::string> AskBattleOrder(CGameObject& /*group*/) { return std::nullopt; }
    // CDlgSelectOrder for an army or spy group: the mission letter; none on Cancel.
    virtual std::optional<std::string> AskArmyOrder(CGameArmy& /*army*/) { return std::nullopt; }
};

// The prompt in force (never null) and the one that replaces it; null restores the default.
ICommandPrompt& CommandPrompt();
ICommandPrompt* InstallCommandPrompt(ICommandPrompt* prompt);
