/*
 * Records a ship design as an order and builds the ship from it, alone in a new fleet on the
 * city's cell. AddOrder copies the design and two fresh ids into an item; Apply reads only that
 * item and the model, so recorded and decoded orders are treated alike. Decoding refuses lines
 * that taken ids or the city's stock rule out, while recruits, population and hull capacity are
 * tested only in Apply. The caller sets m_pCity before StartCommand.
 */
#include "orders/commands/CCommandShipCreate.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitShipRules.h"

namespace {

// Every crewman takes this much of the hull's capacity.
constexpr std::int64_t kCrewLoad = 6;

// An empty code and one that starts with 0 both mean no weapon, so 0 and 07 count alike.
bool IsNoWeaponCode(const std::string& code) {
    return code.empty() || code[0] == '0';
}

}  // namespace

CCommandShipCreate::CCommandShipCreate(CGameShip* prototype) : CCommand("Create Ship", kCode), m_pPrototype(prototype) {}

void CCommandShipCreate::StartCommand() {
    if (m_pPrototype == nullptr) return;
    if (m_pPrototype->m_strName.empty()) m_pPrototype->m_strName = "New Ship";
    AddOrder(0);
}

void CCommandShipCreate::AddOrder(std::uint32_t) {
    if (m_pPrototype == nullptr || m_pCity == nullptr || m_pPrototype->m_strHullCode.empty()) return;
    // Both ids are chosen now and stored in the item, so that a replay makes the ship and its
    // fleet under the same ids.
    const std::string shipId = NewShipId();
    const std::string fleetId = NewFleetId();
    if (shipId.empty() || fleetId.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = shipId;
    item->m_strParam1 = fleetId;
    item->m_strParam2 = m_pCity->m_strId;
    // A weapon code with a count of zero and a count without a code both make an unarmed ship. The
    // text 0 fills the field because decoding refuses a line with an empty one.
    const bool armed = m_pPrototype->m_nWeaponCount != 0 && !m_pPrototype->m_strWeaponCode.empty();
    item->m_strParam3 = armed ? m_pPrototype->m_strWeaponCode : std::string("0");
    item->m_strParam4 = m_pPrototype->m_strHullCode;
    item->m_strParam5 = m_pPrototype->m_strName;
    item->m_nValue1 = m_pPrototype->m_nCrew;
    item->m_nValue2 = m_pPrototype->m_nWeaponCount;
    RecordOrder(std::move(item));
    Views().InvalidateTactic();
}

bool CCommandShipCreate::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    // Ids already taken refuse the order, so the same item cannot build its ship a second time.
    if (model->GetShip(order->m_strParam0) != nullptr || model->GetFleet(order->m_strParam1) != nullptr) return false;
    CGameCity* city = model->GetCity(order->m_strParam2);
    // Only the player's own cities build, and no count leaves its 16-bit field.
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || !orders::IsCount(order->m_nValue1) ||
        order->m_nValue2 < 0 || order->m_nValue2 > 65535)
        return false;
    const std::int32_t crew = order->m_nValue1;
    if (city->GetRecruitLimit() < crew || !model->CheckPopulationLimit(city->GetOwnerId(), crew)) return false;

    const std::string& hullCode = order->m_strParam4;
    if (hullCode.empty() || hullCode == "0") return false;
    CGameResource* hull = model->GetResource(hullCode);
    if (hull == nullptr || city->GetResourceQuantity(hullCode) < 1) return false;

    // Code and count are brought into agreement in the item itself: zero weapons turn the code
    // into 0, and a code for no weapon turns the count into 0. The armed branch below therefore
    // has at least one weapon to count.
    if (order->m_nValue2 == 0) order->m_strParam3 = "0";
    CGameResource* weapon = nullptr;
    // The sum is 64 bits wide because up to 65535 weapons times their weight could exceed 32 bits.
    // A crew of 50 loads 300 and 10 weapons of weight 20 add 200, so a hull of capacity 500
    // carries them and one of 499 is refused.
    std::int64_t load = kCrewLoad * crew;
    if (IsNoWeaponCode(order->m_strParam3)) {
        order->m_nValue2 = 0;
    } else {
        if (city->GetResourceQuantity(order->m_strParam3) < order->m_nValue2) return false;
        weapon = model->GetResource(order->m_strParam3);
        if (weapon == nullptr) return false;
        load += std::int64_t{weapon->m_nWeight} * order->m_nValue2;
    }
    if (hull->m_nCapacity < load) return false;

    model->AddGovernmentPopulation(city->GetOwnerId(), 0, crew);
    CGameShip* ship = model->CreateShip(order->m_strParam0, order->m_strParam1, order->m_strParam5,
                                        static_cast<std::uint16_t>(crew), city, weapon,
                                        static_cast<std::uint16_t>(order->m_nValue2), hull);
    if (ship == nullptr) return false;
    // The fleet's id is not passed here; CreateShip received it, and the ship brings it along.
    CGameFleet* fleet = model->CreateFleet(ship, city->m_nX, city->m_nY);
    if (fleet == nullptr) return false;
    fleet->m_strName = ship->m_strName;
    Views().AddObject(fleet);
    Views().AddObject(ship);
    return true;
}

std::string CCommandShipCreate::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2, order->m_strParam3, order->m_strParam4,
                  orders::NameField(order->m_strParam5), std::to_string(static_cast<std::uint32_t>(order->m_nValue1)),
                  std::to_string(static_cast<std::uint32_t>(order->m_nValue2))});
}

std::unique_ptr<CGameOrder> CCommandShipCreate::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t crew = 0;
    std::uint16_t weapons = 0;
    if (!orders::SplitExactly(rest, 8, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::IsValidId(fields[2]) || !orders::IsValidField(fields[3], orders::kMaxIdLength) ||
        !orders::IsValidField(fields[4], orders::kMaxIdLength) || !orders::IsValidName(fields[5]) ||
        !orders::ParseCount(fields[6], crew) || !orders::ParseUInt16(fields[7], weapons))
        return nullptr;
    // No field may be empty, which also allows the look at the hull code's first character below.
    for (std::string_view field : fields)
        if (field.empty()) return nullptr;
    const CGameModel* model = TheModel();
    if (model == nullptr || fields[4][0] == '0') return nullptr;
    const std::string shipId(fields[0]), fleetId(fields[1]), cityId(fields[2]), weapon(fields[3]), hull(fields[4]);
    const CGameCity* city = model->GetCity(cityId);
    if (model->GetShip(shipId) != nullptr || model->GetFleet(fleetId) != nullptr || city == nullptr ||
        city->GetOwnerId() != GetIDPlayer())
        return nullptr;
    // An unarmed line needs no weapons in stock, whatever count it gives; Apply sets that count to
    // 0.
    if (!IsNoWeaponCode(weapon) && city->GetResourceQuantity(weapon) < weapons) return nullptr;
    if (city->GetResourceQuantity(hull) < 1) return nullptr;
    auto item = MakeOrder(fields, 6);
    item->m_nValue1 = crew;
    item->m_nValue2 = weapons;
    return item;
}
