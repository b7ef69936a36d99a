#pragma once
// What the six "Set Research" launchers share: the player picks one science
// of the launcher's branch that is not known yet, and the city researches it.
// Each choice is an item of its own; the items are written and read by
// CCommandCitySetResearch.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;

class CCommandCityResearchLauncher : public CCommand {
public:
    static constexpr std::uint32_t kCode = 54;

    // The branch has a science still to research.
    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameCity* m_pCity;
    std::string m_strScienceId;

protected:
    CCommandCityResearchLauncher(CGameCity* city, char branch, const char* dialogTitle);

private:
    char m_cBranch;
    const char* m_pDialogTitle;
};
