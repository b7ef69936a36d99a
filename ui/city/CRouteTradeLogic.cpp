/*
 * Builds a trade request between a city and a partner. Init fills what the city can give and the
 * possible partners, then FillIncoming and FillRoutes derive the lists that depend on the chosen
 * partner, so a partner must be set before they run. Selections are indexes with -1 for none, and
 * cities and routes are looked up in the model again when needed. Whether both cities have the
 * same owner decides if a second route, for the way back, is listed and required by Check.
 */
#include "ui/city/CRouteTradeLogic.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"

namespace {

CGameModel* Model() { return Reg().m_pGameModel; }

// Gives, for example, the name followed by the amount in brackets, so the player sees what is at
// hand while choosing.
std::string Labelled(const std::string& name, std::int64_t amount) { return name + "(" + SignedText(amount) + ")"; }

// The number of the chosen route when the model still has it, else 0.
std::uint16_t Chosen(const std::vector<Choice>& routes, int index) {
    const Choice* choice = ChoiceAt(routes, index);
    return choice && Model() && Model()->GetRoute(choice->number) ? choice->number : 0;
}

// A missing city on either side gives an empty list.
std::vector<Choice> Routes(const CGameCity* from, const CGameCity* to) {
    std::vector<Choice> routes;
    if (from && to)
        for (std::uint16_t number : RoutesBetween(*from, *to)) routes.push_back({RouteName(number, ""), "", number});
    return routes;
}

}  // namespace

void CRouteTradeLogic::Init(const CGameCity& city) {
    CGameModel* model = Model();
    m_strCityId = city.m_strId;
    m_Outgoing.clear();
    m_Partners.clear();
    m_nQuantityIn = m_nQuantityOut = 0;
    m_bWrongOwner = false;
    if (!model) return;
    // The amounts beside the names come from three sources: the food balance for food, the stock
    // for resources and the money without overhead for money.
    if (const CGameResource* food = model->GetResource(kResourcePeople))
        m_Outgoing.push_back({Labelled(food->m_strName, city.m_nFoodBalance), food->m_strCode});
    for (const CityResource* entry : city.m_ListCityResource)
        if (entry->m_pResource && IsOfferedCode(entry->m_pResource->m_strCode))
            m_Outgoing.push_back(
                {Labelled(entry->m_pResource->m_strName, entry->m_nQuantity), entry->m_pResource->m_strCode});
    if (const CGameResource* money = model->GetResource(kResourceMoney))
        m_Outgoing.push_back({Labelled(money->m_strName, city.m_nMoneyWithoutOverhead), money->m_strCode});
    m_nOutgoing = m_Outgoing.empty() ? -1 : 0;

    for (const CGameCity* other : model->m_MapCity) {
        // Cities without an owner cannot be partners, nor can the city itself.
        if (other->IsWithoutOwner() || other->m_strId == city.m_strId) continue;
        const CGameGovernment* owner = model->GetGovernment(other->GetOwnerId());
        if (!owner) {
            m_bWrongOwner = true;
            continue;
        }
        // The label shows whose city it is; the key stays the bare id, so lookups do not depend on
        // the label.
        if (owner->m_strId == GetIDPlayer())
            m_Partners.push_back({other->m_strName + "(your city)", other->m_strId});
        else
            m_Partners.push_back({other->m_strName + "(" + owner->m_strName + ")", other->m_strId});
    }
    // Sorting must come before the first partner is chosen, and that before the two calls below,
    // which read m_nPartner through Partner.
    SortChoices(&m_Partners);
    m_nPartner = m_Partners.empty() ? -1 : 0;
    FillIncoming();
    FillRoutes();
}

std::string CRouteTradeLogic::Caption() const { return "  Trade route request from " + CityName(); }

// A wrong index drops the partner but leaves the other lists as they are; Check refuses as long as
// Partner is null. A valid one refills the incoming resources and the routes, which puts their
// selections back to the first entry.
bool CRouteTradeLogic::SelectPartner(int index) {
    if (!ChoiceAt(m_Partners, index)) {
        m_nPartner = -1;
        return false;
    }
    m_nPartner = index;
    FillIncoming();
    FillRoutes();
    return true;
}

// Lists the offered resources the model knows, not the stock of the partner, and so carries no
// amounts.
void CRouteTradeLogic::FillIncoming() {
    m_Incoming.clear();
    CGameModel* model = Model();
    if (model && Partner()) {
        if (const CGameResource* food = model->GetResource(kResourcePeople))
            m_Incoming.push_back({food->m_strName, food->m_strCode});
        for (const CGameResource* resource : model->m_MapResource)
            if (IsOfferedCode(resource->m_strCode)) m_Incoming.push_back({resource->m_strName, resource->m_strCode});
        if (const CGameResource* money = model->GetResource(kResourceMoney))
            m_Incoming.push_back({money->m_strName, money->m_strCode});
    }
    m_nIncoming = m_Incoming.empty() ? -1 : 0;
}

// The first list runs from the partner to the city, the second the other way and only between
// cities of one owner. Both selections go back to the first route.
void CRouteTradeLogic::FillRoutes() {
    const CGameCity* partner = Partner();
    m_Routes1 = Routes(partner, City());
    m_Routes2 = SameOwner() ? Routes(City(), partner) : std::vector<Choice>();
    m_nRoute1 = m_Routes1.empty() ? -1 : 0;
    m_nRoute2 = m_Routes2.empty() ? -1 : 0;
}

// The model makes the reverse of the chosen first route, and the lists are then read again so that
// a new way back can appear in m_Routes2. True only says that a partner was chosen, not that a
// route was made.
bool CRouteTradeLogic::MakeDefault() {
    if (!Partner()) return false;
    if (CGameModel* model = Model()) model->CreateReverseRoute(model->GetRoute(Route1()));
    FillRoutes();
    return true;
}

// Both quantities must be above 0. The second route is asked for only between cities of one owner,
// as Route2 is 0 for other pairs.
std::string CRouteTradeLogic::Check() const {
    if (!Partner() || OutgoingCode().empty() || IncomingCode().empty() || m_nQuantityIn <= 0 ||
        m_nQuantityOut <= 0 || Route1() == 0 || (SameOwner() && Route2() == 0))
        return kIncomplete;
    // Reached only when both codes are filled in, so two empty choices are reported as incomplete
    // and not as equal.
    if (OutgoingCode() == IncomingCode()) return kSameResources;
    return "";
}

const CGameCity* CRouteTradeLogic::City() const { return Model() ? Model()->GetCity(m_strCityId) : nullptr; }

const CGameCity* CRouteTradeLogic::Partner() const {
    const Choice* choice = ChoiceAt(m_Partners, m_nPartner);
    return choice && Model() ? Model()->GetCity(choice->key) : nullptr;
}

// False also when either city cannot be found, which leaves the second route out.
bool CRouteTradeLogic::SameOwner() const {
    const CGameCity* city = City();
    const CGameCity* partner = Partner();
    return city && partner && city->GetOwnerId() == partner->GetOwnerId();
}

std::string CRouteTradeLogic::OutgoingCode() const {
    const Choice* choice = ChoiceAt(m_Outgoing, m_nOutgoing);
    return choice ? choice->key : std::string();
}

std::string CRouteTradeLogic::IncomingCode() const {
    const Choice* choice = ChoiceAt(m_Incoming, m_nIncoming);
    return choice ? choice->key : std::string();
}

std::uint16_t CRouteTradeLogic::Route1() const { return Chosen(m_Routes1, m_nRoute1); }

std::uint16_t CRouteTradeLogic::Route2() const { return SameOwner() ? Chosen(m_Routes2, m_nRoute2) : 0; }

std::string CRouteTradeLogic::CityName() const {
    const CGameCity* city = City();
    return city ? city->m_strName : std::string();
}

std::string CRouteTradeLogic::PartnerName() const {
    const CGameCity* partner = Partner();
    return partner ? partner->m_strName : std::string();
}
