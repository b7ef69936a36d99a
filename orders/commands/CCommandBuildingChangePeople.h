#pragma once
// "Change People" (code 72): how many people work in one of the player's
// buildings. Each change is an item of its own; the city's free people are
// checked when the item is applied.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameBuilding;
class CGameCity;
class CGameModel;

// What the people dialog opens with for a building.
struct PeopleProposal {
    enum Kind {
        Ask,         // open the dialog with the proposal
        NoResearch,  // the science building's branch has no research: people go to 0
        Error,       // the building's type cannot be worked out
    };
    Kind kind = Ask;
    std::int32_t maximum = 0;
    std::int32_t proposal = 0;
};

class CCommandBuildingChangePeople : public CCommand {
public:
    static constexpr std::uint32_t kCode = 72;

    explicit CCommandBuildingChangePeople(CGameBuilding* building = nullptr);

    // The proposal from the building, its city and the model; changes nothing.
    static PeopleProposal Propose(const CGameBuilding& building, const CGameCity& city,
                                  const CGameModel& model);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameBuilding* m_pBuilding;
    // The city's free people after IsEnabled, the chosen number after StartCommand.
    std::int32_t m_nPeople = 0;
};
