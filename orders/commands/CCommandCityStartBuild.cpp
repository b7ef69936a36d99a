/*
 * Starts a building in a city: the order carries the city, the new building's id, its type, its
 * name and the number of people. SetParams must come before StartCommand, which takes a new id and
 * passes on to AddOrder to record the item. Apply checks the people, type, material and money
 * against the model before it asks for the building to be created.
 */
#include "orders/commands/CCommandCityStartBuild.h"

#include <vector>

#include "model/collections/CIdTables.h"
#include "model/objects/CGameBuildingType.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandCityStartBuild::CCommandCityStartBuild(CGameCity* city)
    : CCommand("City Start Build", kCode), m_pCity(city) {}

void CCommandCityStartBuild::SetParams(CGameBuildingType* type, std::int32_t people,
                                       const std::string& name) {
    // The type is kept as a pointer, so it must stay alive until the order is recorded; the name
    // is copied.
    m_pType = type;
    m_nPeople = people;
    m_strName = name;
}

void CCommandCityStartBuild::StartCommand() {
    if (m_pCity == nullptr || m_pType == nullptr) return;
    m_strBuildingId = NewBuildingId();
    // With no id to give the building, nothing is recorded.
    if (m_strBuildingId.empty()) return;
    AddOrder(0);
}

void CCommandCityStartBuild::AddOrder(std::uint32_t) {
    if (m_pCity == nullptr || m_pType == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pCity->m_strId;
    item->m_strParam1 = m_strBuildingId;
    item->m_strParam2 = m_pType->m_strCode;
    item->m_strParam3 = m_strName;
    item->m_nValue1 = m_nPeople;
    RecordOrder(std::move(item));
}

bool CCommandCityStartBuild::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || order->m_nValue1 < 1 ||
        !orders::IsValidId(order->m_strParam1) || !orders::IsValidName(order->m_strParam3))
        return false;
    CGameCity* city = orders::PlayersCity(order->m_strParam0);
    // All the free people may be used: with 30 free, an order for 30 passes and one for 31 is
    // refused.
    if (city == nullptr || city->GetFreePeople() < order->m_nValue1 ||
        !model->IsBuildingTypeKnown(order->m_strParam2))
        return false;
    const CGameBuildingType* type = model->GetBuildingType(order->m_strParam2);
    if (type == nullptr || !model->CanBuildInCity(type, city)) return false;
    // An empty resource code means the type needs no material, so the stock is not looked at.
    if (!type->m_strResourceForBuild.empty() &&
        city->GetResourceQuantity(type->m_strResourceForBuild) < type->m_nResourceQuantity)
        return false;
    // A cost equal to the city's money is still accepted.
    if (type->m_nMoneyCost > city->m_nMoneyWithoutOverhead) return false;
    m_pCity = city;
    // The order succeeds only if the model returns a building; by now m_pCity is already set, even
    // if it does not.
    return model->CreateCityBuilding(city, order->m_strParam1, order->m_strParam2, order->m_nValue1,
                                     order->m_strParam3) != nullptr;
}

std::string CCommandCityStartBuild::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           orders::NameField(order->m_strParam3),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1))});
}

std::unique_ptr<CGameOrder> CCommandCityStartBuild::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    CGameModel* model = TheModel();
    if (model == nullptr || !orders::SplitExactly(rest, 5, fields) || !orders::IsValidId(fields[0]) ||
        !orders::IsValidId(fields[1]) || !orders::IsValidId(fields[2]) || !orders::IsValidName(fields[3]))
        return nullptr;
    const std::int32_t people = orders::ParseNumber(fields[4]);
    // The id must not belong to a building yet, since applying the order creates one under it.
    // People, material and money are weighed only in Apply.
    if (people < 1 || model->GetBuilding(std::string(fields[1])) != nullptr ||
        !model->IsBuildingTypeKnown(std::string(fields[2])))
        return nullptr;
    // The first four fields are text, the name among them; the people count is set from the parsed
    // number.
    auto item = MakeOrder(fields, 4);
    item->m_nValue1 = people;
    return item;
}
