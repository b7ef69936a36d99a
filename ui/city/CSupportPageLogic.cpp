/*
 * Turns a city and the units and ships it supports into text and numbers for display, and decides
 * how far a removal of the city may go. Figures has the model recalculate the city before reading
 * it, while Rows and the removal tests read the objects as they stand. Rows walks the units and
 * then the ships, keeping those that match both the player's id and the city's id. Nothing is
 * stored between calls.
 */
#include "ui/city/CSupportPageLogic.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/city/CityDrawing.h"

SupportFigures CSupportPageLogic::Figures(CGameModel* model, CGameCity* city) {
    if (!city) return {};
    if (model) model->RecalcCity(city);
    SupportFigures f;
    f.foodSupport = city->m_nFoodSupport;
    // The support is taken out of the balance, so the two food figures add up to it again: a
    // balance of 12 with a support of -5 gives 17 and -5.
    f.cityFood = city->m_nFoodBalance - city->m_nFoodSupport;
    f.cityMoney = city->m_nMoney;
    f.moneySupport = city->m_nMoneySupport;
    return f;
}

std::vector<SupportRow> CSupportPageLogic::Rows(const CGameModel* model, const CGameCity* city) {
    std::vector<SupportRow> rows;
    if (!model || !city) return rows;
    const std::string player = GetIDPlayer();
    if (!model->GetGovernment(player)) return rows;
    auto dashOr = [](int value) { return value == 0 ? std::string("-") : CityPrintf("%u", static_cast<unsigned>(value)); };
    for (const CGameUnit* unit : model->m_MapUnit) {
        if (unit->GetOwnerId() != player || unit->m_strSupportCityId != city->m_strId) continue;
        SupportRow row{unit->m_strId, false, std::vector<std::string>(8)};
        std::vector<std::string>& c = row.cells;
        c[0] = unit->m_strName;
        if (unit->IsCaravan()) {
            // A caravan's armour code holds the code of its cargo. In the two failing cases below,
            // the support cells stay blank.
            const CGameResource* cargo =
                unit->m_strArmorCode.empty() ? nullptr : model->GetResource(unit->m_strArmorCode);
            if (unit->m_strArmorCode.empty()) {
                c[3] = "Error - Caravan";
            } else if (!cargo) {
                c[3] = "Cargo Unknown";
            } else {
                c[1] = c[2] = "-";
                c[3] = cargo->m_strName;
            }
        } else {
            c[1] = CityPrintf("%d", -static_cast<int>(unit->m_nPeople));
            // Support counts per head and is widened before multiplying: 2 for each of 50 people
            // shows -100. The ship rows below show their support unmultiplied.
            c[2] = CityPrintf("%lld", -static_cast<long long>(unit->m_nSupport) * unit->m_nPeople);
            c[3] = unit->m_strArmorCode == "ppppp" ? "Colonist" : unit->m_nAttack != 0 ? "War" : "Civil";
        }
        c[4] = CityPrintf("%u", static_cast<unsigned>(unit->m_nPeople));
        c[5] = CityPrintf("%u", static_cast<unsigned>(static_cast<std::uint16_t>(unit->m_nSpeed)));
        c[6] = dashOr(static_cast<std::uint16_t>(unit->m_nAttack));
        c[7] = dashOr(static_cast<std::uint16_t>(unit->m_nDefence));
        rows.push_back(std::move(row));
    }
    for (const CGameShip* ship : model->m_MapShip) {
        if (ship->GetOwnerId() != player || ship->m_strSupportCityId != city->m_strId) continue;
        SupportRow row{ship->m_strId, true, std::vector<std::string>(8)};
        std::vector<std::string>& c = row.cells;
        c[0] = ship->m_strName;
        c[1] = CityPrintf("%d", -static_cast<int>(ship->m_nCrew));
        c[2] = CityPrintf("%d", -static_cast<int>(ship->m_nSupport));
        const bool war = ship->m_nAttack > 0;
        c[3] = war ? "WarShip" : "Merchant";
        c[6] = war ? CityPrintf("%u", static_cast<unsigned>(ship->m_nAttack)) : "-";
        c[4] = CityPrintf("%u", static_cast<unsigned>(ship->m_nCrew));
        c[5] = CityPrintf("%u", static_cast<unsigned>(static_cast<std::uint16_t>(ship->m_nSpeed)));
        c[7] = CityPrintf("%u", static_cast<unsigned>(static_cast<std::uint16_t>(ship->m_nHullStrength)));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool CSupportPageLogic::CanRemove(const CGameCity& city) {
    return city.m_nPopulation <= 100;
}

CSupportPageLogic::Removal CSupportPageLogic::RemoveStep(const CGameCity& city) {
    // Size is tested before capital, so a capital of 101 people gives Nothing and one of 100 gives
    // Capital.
    if (!CanRemove(city)) return Removal::Nothing;
    if (city.IsCapital()) return Removal::Capital;
    return Removal::Ask;
}
