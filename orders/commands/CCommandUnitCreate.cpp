/*
 * Recruits a unit from a design and puts it in a new army on the city's cell. AddOrder copies the
 * design into an order with freshly drawn ids, so later changes to the design do not touch it.
 * DecodeOrderString checks the form of a line, the ids and the city's owner, while Apply also
 * checks limits, stocks and item codes before it creates the unit and then the army. The caller
 * must set m_pCity before StartCommand, since without a city AddOrder records nothing.
 */
#include "orders/commands/CCommandUnitCreate.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitShipRules.h"

namespace {

// People's armour is paid per person in food and money.
constexpr std::int64_t kColonistFood = 6;
// Both rates are 64-bit so that the products with the number of people in Apply are worked out in
// 64 bits.
constexpr std::int64_t kColonistMoney = 2;

// Writes an empty slot as the "no item" code. DecodeOrderString refuses empty fields, so a unit
// without a weapon would otherwise be lost when its line is read back.
std::string ItemCode(const std::string& code) {
    return code.empty() ? std::string(kResourceNone) : code;
}

// The resource of an item slot: null for "0" (no item); false when a code
// names no resource at all.
bool LookupItem(const CGameModel& model, const std::string& code, const CGameResource*& resource) {
    resource = nullptr;
    if (code == kResourceNone) return true;
    resource = model.GetResource(code);
    return resource != nullptr;
}

}  // namespace

CCommandUnitCreate::CCommandUnitCreate(CGameUnit* prototype) : CCommand("Create Unit", kCode), m_pPrototype(prototype) {}

void CCommandUnitCreate::StartCommand() {
    if (m_pPrototype == nullptr) return;
    if (m_pPrototype->m_strName.empty()) m_pPrototype->m_strName = "New Unit";
    AddOrder(0);
    Views().InvalidateTactic();
}

void CCommandUnitCreate::AddOrder(std::uint32_t) {
    if (m_pPrototype == nullptr || m_pCity == nullptr) return;
    // Each call draws new ids and records a separate order, so giving the command twice recruits
    // two units.
    const std::string unitId = NewUnitId();
    const std::string armyId = NewArmyId();
    if (unitId.empty() || armyId.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = unitId;
    item->m_strParam1 = armyId;
    item->m_strParam2 = m_pCity->m_strId;
    item->m_strParam3 = ItemCode(m_pPrototype->m_strWeaponCode);
    item->m_strParam4 = ItemCode(m_pPrototype->m_strArmorCode);
    item->m_strParam5 = ItemCode(m_pPrototype->m_strEquipmentCode);
    item->m_strParam6 = m_pPrototype->m_strName;
    item->m_nValue1 = m_pPrototype->m_nPeople;
    RecordOrder(std::move(item));
}

bool CCommandUnitCreate::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    if (model->GetUnit(order->m_strParam0) != nullptr || model->GetArmy(order->m_strParam1) != nullptr) return false;
    CGameCity* city = model->GetCity(order->m_strParam2);
    if (city == nullptr || city->GetOwnerId() != GetIDPlayer() || !orders::IsCount(order->m_nValue1)) return false;
    const std::int32_t people = order->m_nValue1;
    // Two separate limits apply: what this city can still recruit, and what the population of the
    // whole government allows.
    if (city->GetRecruitLimit() < people || !model->CheckPopulationLimit(city->GetOwnerId(), people)) return false;

    const std::string& weaponCode = order->m_strParam3;
    const std::string& armorCode = order->m_strParam4;
    const std::string& equipmentCode = order->m_strParam5;
    // Ordinary items are used one per person, so 100 people need 100 of the weapon in the city's
    // stock.
    if (weaponCode != kResourceNone && city->GetResourceQuantity(weaponCode) < people) return false;
    // People as armor follow another rule. For 100 people the city needs 600 in the stock kept
    // under kResourcePeople and 200 money, instead of 100 pieces of armor.
    if (armorCode == kResourcePeople) {
        if (city->GetResourceQuantity(kResourcePeople) < kColonistFood * people ||
            city->m_nMoney < kColonistMoney * people)
            return false;
    } else if (armorCode != kResourceNone && city->GetResourceQuantity(armorCode) < people) {
        return false;
    }
    if (equipmentCode != kResourceNone && city->GetResourceQuantity(equipmentCode) < people) return false;

    const CGameResource* weapon = nullptr;
    const CGameResource* armor = nullptr;
    const CGameResource* equipment = nullptr;
    // The stock tests work on codes alone, but CreateUnit needs the resources themselves. All
    // three are looked up before the first change to the model, so an unknown code is refused with
    // nothing altered.
    if (!LookupItem(*model, weaponCode, weapon) || !LookupItem(*model, armorCode, armor) ||
        !LookupItem(*model, equipmentCode, equipment))
        return false;

    // Only the second figure grows, by the number recruited. Disbanding a unit lowers both figures
    // instead.
    model->AddGovernmentPopulation(city->GetOwnerId(), 0, people);
    CGameUnit* unit = model->CreateUnit(order->m_strParam0, order->m_strParam1, order->m_strParam6,
                                        static_cast<std::uint16_t>(people), city, weapon, armor, equipment);
    if (unit == nullptr) return false;
    // The army is built around the unit, so the unit has to exist first. Both carry the name given
    // in the design.
    CGameArmy* army = model->CreateArmy(unit, city->m_nX, city->m_nY);
    if (army == nullptr) return false;
    army->m_strName = order->m_strParam6;
    Views().AddObject(army);
    Views().AddObject(unit);
    return true;
}

std::string CCommandUnitCreate::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           order->m_strParam3, order->m_strParam4, order->m_strParam5,
                                           orders::NameField(order->m_strParam6),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandUnitCreate::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t people = 0;
    if (!orders::SplitExactly(rest, 8, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::IsValidId(fields[2]) || !orders::IsValidId(fields[3]) || !orders::IsValidId(fields[4]) ||
        !orders::IsValidId(fields[5]) || !orders::IsValidName(fields[6]) || !orders::ParseCount(fields[7], people))
        return nullptr;
    // The two new ids, the city and the three item codes must all be filled in; a slot without an
    // item holds its "no item" code. The name, field 6, is left out of this test.
    for (std::size_t i = 0; i < 6; ++i)
        if (fields[i].empty()) return nullptr;
    const CGameModel* model = TheModel();
    if (model == nullptr) return nullptr;
    const CGameCity* city = model->GetCity(std::string(fields[2]));
    if (model->GetUnit(std::string(fields[0])) != nullptr || model->GetArmy(std::string(fields[1])) != nullptr ||
        city == nullptr || city->GetOwnerId() != GetIDPlayer())
        return nullptr;
    // The first seven fields are text, in the order EncodeOrderString writes them. The eighth is
    // the number of people, already parsed, and is set separately.
    auto item = MakeOrder(fields, 7);
    item->m_nValue1 = people;
    return item;
}
