/*
 * Handles research orders as stored items: it writes the city and science ids to a line, reads
 * them back, and applies them to the city. The branch is taken from the science id itself, so one
 * object serves them all.
 */
#include "orders/commands/CCommandCitySetResearch.h"

#include <vector>

#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandCitySetResearch::CCommandCitySetResearch() : CCommand("Set Research", kCode) {}

bool CCommandCitySetResearch::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameCity* city = orders::PlayersCity(order->m_strParam0);
    if (city == nullptr) return false;
    m_pCity = city;
    // A letter that is no branch sets nothing; the research is recalculated all the same.
    if (order->m_strParam1.size() > 1) city->SetResearch(order->m_strParam1[1], order->m_strParam1);
    // An id shorter than two characters has no branch letter, so it also gets here with no
    // research set, and the order still counts as applied.
    model->RecalcResearch();
    return true;
}

std::string CCommandCitySetResearch::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandCitySetResearch::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    CGameModel* model = TheModel();
    if (model == nullptr || !orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) ||
        !orders::IsValidId(fields[1]))
        return nullptr;
    const std::string city(fields[0]);
    const std::string science(fields[1]);
    // The science must still be open to research when the line is read; Apply doesn't test this
    // again. Whether the city is the player's is tested only in Apply.
    if (!CGameModel::IsScienceId(science) || model->GetCity(city) == nullptr ||
        !model->IsScienceToResearch(science))
        return nullptr;
    return MakeOrder(fields, 2);
}
