/*
 * Changes how many people work in a building. Propose finds the most it can take and a suggested
 * number, StartCommand asks the player and keeps the answer in m_nPeople, and AddOrder records it.
 * Apply shifts the difference into the city's count for that kind of work and brings the city's
 * totals up to date. IsEnabled also uses m_nPeople, for the city's free people, so the chosen
 * number must be stored just before AddOrder.
 */
#include "orders/commands/CCommandBuildingChangePeople.h"

#include <algorithm>
#include <vector>

#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameScience.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"
#include "platform/MessageBox.h"

namespace {

constexpr const char* kError = "Error, CCommandBuildingChangePeople::StartCommand()";

std::int32_t Clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

bool IsBranch(char letter) {
    return letter != '\0' && std::string_view("eimnsv").find(letter) != std::string_view::npos;
}

}  // namespace

CCommandBuildingChangePeople::CCommandBuildingChangePeople(CGameBuilding* building)
    : CCommand("Change People", kCode), m_pBuilding(building) {}

PeopleProposal CCommandBuildingChangePeople::Propose(const CGameBuilding& building, const CGameCity& city,
                                                     const CGameModel& model) {
    const std::int64_t now = building.m_nPeople;
    // People already inside count as available, since they can be assigned again: 40 free and 10
    // inside make 50.
    const std::int64_t available = std::int64_t{city.GetFreePeople()} + now;
    PeopleProposal result;
    if (!building.m_bFinished) {
        // A building site is limited by its build cost instead of GetMaxPeople: 50 available and a
        // cost of 30 give 30.
        result.maximum = Clamp(std::min<std::int64_t>(available, building.m_nBuildCost));
        result.proposal = result.maximum;
        return result;
    }
    result.maximum = Clamp(std::min<std::int64_t>(building.GetMaxPeople(), available));
    if (orders::TypeLetter(building, 0) != 's') {
        result.proposal = result.maximum;
        return result;
    }
    char branch = orders::TypeLetter(building, 1);
    if (branch == 'a') {
        // The universal science building researches the branch of its chosen type.
        branch = building.m_strProductionItem.size() > 1 ? building.m_strProductionItem[1] : '\0';
        // A missing or unknown branch is no error here: it becomes '\0' and ends as NoResearch. A
        // science building with a fixed type and such a letter gives Error.
        if (!IsBranch(branch)) branch = '\0';
    } else if (!IsBranch(branch)) {
        result.kind = PeopleProposal::Error;
        return result;
    }
    const CGameScience* science = branch != '\0' ? model.GetScience(city.GetResearch(branch)) : nullptr;
    if (science == nullptr) {
        result.kind = PeopleProposal::NoResearch;
        return result;
    }
    const CGameBuildingType* type = model.GetBuildingType(building.m_strType);
    if (type == nullptr) {
        result.kind = PeopleProposal::Error;
        return result;
    }
    // The present production is added back because the proposal is for the whole crew, not for
    // extra people: production 20, 100 points needed and 70 gathered give 50. A negative result
    // counts as 0.
    const std::int64_t need = std::max<std::int64_t>(
        0, std::int64_t{building.GetProduction()} + science->m_nPointsNeeded - science->m_nResearchPoints);
    const std::int64_t level = type->m_nLevel;
    const std::int64_t zone = city.m_nZoneScience;
    // Without a yield per person no number reaches the need: offer the most.
    if (level <= 0 || zone <= 0) {
        result.proposal = result.maximum;
        return result;
    }
    // Turns the yield people * zone * level / 100 around and rounds up. Need 50, zone 100 and
    // level 3 give 16 people, who yield only 48, so 17 are proposed; with level 5 exactly 10
    // suffice. The test above keeps both divisors from being zero.
    std::int64_t proposal = need * 100 / level / zone;
    if (proposal * zone * level / 100 != need) ++proposal;
    result.proposal = Clamp(std::min<std::int64_t>(proposal, result.maximum));
    return result;
}

bool CCommandBuildingChangePeople::IsEnabled() {
    if (!orders::IsPlayers(m_pBuilding)) return false;
    const CGameCity* city = orders::CityOf(m_pBuilding);
    if (city == nullptr) return false;
    m_nPeople = city->GetFreePeople();
    // With nobody free the command still makes sense while the building holds people, as they can
    // be taken out.
    if (m_nPeople <= 0 && m_pBuilding->m_nPeople == 0) return false;
    // A finished building whose type starts with 'f' keeps its people; on its building site they
    // can still be changed.
    return !(m_pBuilding->m_bFinished && orders::TypeLetter(*m_pBuilding, 0) == 'f');
}

void CCommandBuildingChangePeople::StartCommand() {
    CGameModel* model = TheModel();
    CGameCity* city = orders::CityOf(m_pBuilding);
    if (model == nullptr || city == nullptr) return;
    const PeopleProposal proposal = Propose(*m_pBuilding, *city, *model);
    // Stays 0 after the NoResearch reminder, so the command goes on to take everybody out; if the
    // building is empty already, it ends below without an item.
    std::int32_t chosen = 0;
    switch (proposal.kind) {
        case PeopleProposal::Error:
            platform::ShowMessage(kError);
            return;
        case PeopleProposal::NoResearch:
            platform::ShowMessage("Don't forget to set Research");
            break;
        case PeopleProposal::Ask: {
            // The people left free if the proposal is accepted: 40 free, 10 inside and 30 proposed
            // leave 20.
            const std::int64_t freeInCity =
                std::int64_t{city->GetFreePeople()} + m_pBuilding->m_nPeople - proposal.proposal;
            const std::optional<std::int32_t> answer = Prompt().AskChangePeople(
                "  Change People", proposal.proposal,
                static_cast<std::int32_t>(std::clamp<std::int64_t>(freeInCity, INT32_MIN, INT32_MAX)),
                proposal.maximum);
            if (!answer) return;
            chosen = *answer;
            break;
        }
    }
    if (chosen < 0 || static_cast<std::uint32_t>(chosen) == m_pBuilding->m_nPeople) return;
    m_nPeople = chosen;
    // Held apart from m_pBuilding, which Apply can reassign, for the check after the order.
    CGameBuilding* building = m_pBuilding;
    AddOrder(0);
    Views().PostRefresh();
    if (building->m_bFinished && building->IsProductionBuilding() && building->m_strProductionItem.empty())
        platform::ShowMessage("Don't forget to set the production type for this building.");
}

void CCommandBuildingChangePeople::AddOrder(std::uint32_t) {
    if (m_pBuilding == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pBuilding->m_strId;
    item->m_nValue1 = m_nPeople;
    RecordOrder(std::move(item));
}

bool CCommandBuildingChangePeople::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || order->m_nValue1 < 0) return false;
    CGameBuilding* building = orders::PlayersBuilding(order->m_strParam0);
    CGameCity* city = orders::CityOf(building);
    if (city == nullptr) return false;
    const std::int64_t before = building->m_nPeople;
    const std::int64_t after = order->m_nValue1;
    // The change may use up the free people but not exceed them: with 5 free and 10 inside, 15 is
    // accepted and 16 refused.
    if (city->GetFreePeople() + before - after < 0) return false;
    m_pBuilding = building;
    // Sets the building's new number and shifts the city's counter by the same difference: from 10
    // to 25 adds 15. It may run just once per order, because before keeps the old number and a
    // second call would add the 15 again.
    const auto move = [&](std::int32_t& count) {
        count = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{count} - before + after, INT32_MIN, INT32_MAX));
        building->m_nPeople = static_cast<std::uint32_t>(after);
    };
    if (!building->m_bFinished) {
        // A building site only takes people off the city; its economy is unchanged.
        move(city->m_nPeopleOther);
        return true;
    }
    switch (orders::TypeLetter(*building, 0)) {
        case 'p':
            // The old output has to come out before the people move and the new one go in after.
            // With 100 food from buildings, a balance of 30 and output rising from 20 to 35, the
            // balance goes to -70, the buildings to 80 and then 115, and the balance ends at 45.
            city->m_nFoodBalance -= city->m_nFoodBuildings;
            city->m_nFoodBuildings -= building->GetProduction();
            move(city->m_nPeopleFood);
            city->m_nFoodBuildings += building->GetProduction();
            city->m_nFoodBalance += city->m_nFoodBuildings;
            break;
        case 's':
            // The same order as for food: the old share is removed while the building still has
            // its old crew.
            city->DecreaseScienceProduction(*building);
            move(city->m_nPeopleScience);
            city->IncreaseScienceProduction(*building);
            break;
        default:
            move(city->m_nPeopleOther);
            break;
    }
    model->RecalcCity(city);
    return true;
}

std::string CCommandBuildingChangePeople::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandBuildingChangePeople::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int32_t people = 0;
    // Checks just the form of the line; owner, city and free people are tested in Apply, against
    // the model as it is then.
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) ||
        !orders::ParseQuantity(fields[1], people))
        return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nValue1 = people;
    return item;
}
