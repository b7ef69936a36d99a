/*
 * Keeps the state of an offer for a caravan: who buys, how much and at what price. OnInitDialog
 * collects the possible buyers, starts from the caravan's own quantity and price and selects the
 * first buyer, which fetches that buyer's money. From then on a typed or stepped value goes
 * through PriceRule or QuantityRule, which compare the cost with m_nMoney and change the other
 * value when it is too high. Result can be read at any moment, as the fields are updated with each
 * change.
 */
#include "orders/forms/CDlgBuyCaravanLogic.h"

#include <algorithm>
#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "orders/forms/CDlgSetCaravanPriceLogic.h"

namespace {

float Truncated(float value) {
    TruncateToHundredths(&value);
    return value;
}

std::string Format(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// A caravan keeps the amount of its goods in m_nPeople; without a caravan the limit is 0.
std::int32_t CDlgBuyCaravanLogic::MaxQuantity() const {
    return m_pCaravan != nullptr ? m_pCaravan->m_nPeople : 0;
}

void CDlgBuyCaravanLogic::OnInitDialog() {
    m_Buyers.clear();
    m_nBuyer = -1;
    m_nMoney = 0;
    CGameModel* model = TheModel();
    if (model == nullptr || m_pCaravan == nullptr) return;
    const std::string& home = m_pCaravan->m_strSupportCityId;
    CGameGovernment* government = model->GetGovernment(GetIDPlayer());
    if (government != nullptr) {
        // The support id can name a city or the government itself. Whoever already supports the
        // caravan is left out of the buyers, here and in the city loop below.
        if (home != government->m_strId && government->HasCapital())
            m_Buyers.push_back({"Your Government", government});
        for (CGameCity* city : model->m_MapCity)
            if (city->GetOwnerId() == government->m_strId && city->m_strId != home)
                m_Buyers.push_back({city->m_strName, city});
    }
    // The government is sorted in among the cities by its label, so index 0 is the first label and
    // not necessarily the treasury.
    std::stable_sort(m_Buyers.begin(), m_Buyers.end(),
                     [](const Buyer& a, const Buyer& b) { return a.m_strLabel < b.m_strLabel; });
    // Quantity and price must be set before a buyer is selected, because PriceRule works on them.
    // With no buyer the money stays 0, and a caravan with a price above 0 ends at quantity 0.
    m_nQuantity = m_pCaravan->m_nPeople;
    m_fPrice = m_pCaravan->m_fPrice;
    if (!m_Buyers.empty())
        OnSelectBuyer(0);
    else
        PriceRule();

    m_strName = m_pCaravan->m_strName;
    if (home == GetIDPlayer()) {
        m_strOwner = "Your government";
    } else {
        const CGameCity* city = model->GetCity(home);
        m_strOwner = city != nullptr ? city->m_strName : std::string("Error");
    }
    // For a caravan the armor code names the resource it carries.
    const CGameResource* cargo = model->GetResource(m_pCaravan->m_strArmorCode);
    m_strCargo = cargo != nullptr ? cargo->m_strName : std::string();
    m_strCaravanPrice = Format("%6.2f", m_pCaravan->m_fPrice);
    m_strCaravanQuantity = std::to_string(m_pCaravan->m_nPeople);
}

void CDlgBuyCaravanLogic::OnSelectBuyer(int index) {
    CGameModel* model = TheModel();
    if (model == nullptr || index < 0 || index >= static_cast<int>(m_Buyers.size())) return;
    m_nBuyer = index;
    CGameObject* buyer = m_Buyers[index].m_pObject;
    if (buyer->m_nKind == KIND_CITY) {
        auto* city = static_cast<CGameCity*>(buyer);
        // The city is recalculated before its spendable money is read, so the limit rests on
        // current figures.
        model->RecalcCity(city);
        m_nMoney = city->m_nMoneyWithoutOverhead;
    } else {
        m_nMoney = static_cast<CGameGovernment*>(buyer)->m_nAvailableMoney;
    }
    // Another buyer may have less money: the cost is held within it at once.
    PriceRule();
}

// The price stands and the quantity gives way. With money 1000, 500 pieces at 2.50 would cost
// 1250, so the quantity drops to 1000 / 2.50 = 400 and the cost to 1000.
void CDlgBuyCaravanLogic::PriceRule() {
    m_fPrice = Truncated(m_fPrice);
    m_fCost = Truncated(static_cast<float>(m_nQuantity * static_cast<double>(m_fPrice)));
    if (static_cast<double>(m_nMoney) < m_fCost) {
        // Keeps a price of zero out of the division below.
        if (m_fPrice <= 0.0f) {
            m_nQuantity = 0;
            m_fCost = 0.0f;
        } else {
            m_nQuantity = static_cast<std::int32_t>(m_nMoney / static_cast<double>(m_fPrice));
            m_fCost = Truncated(static_cast<float>(m_nMoney));
        }
    }
}

// The quantity stands and the price gives way: with money 100, 40 pieces at 5.00 would cost 200,
// so the price becomes 100 / 40 = 2.50.
void CDlgBuyCaravanLogic::QuantityRule() {
    m_fCost = static_cast<float>(m_nQuantity * static_cast<double>(m_fPrice));
    if (static_cast<double>(m_nMoney) < m_fCost) {
        if (m_nQuantity < 1) {
            m_fPrice = 0.0f;
            m_fCost = 0.0f;
        } else {
            m_fPrice = static_cast<float>(static_cast<double>(m_nMoney) / m_nQuantity);
            m_fCost = static_cast<float>(m_nMoney);
        }
    }
}

void CDlgBuyCaravanLogic::OnQuantityEntered(std::int32_t quantity) {
    m_nQuantity = std::clamp(quantity, 0, MaxQuantity());
    QuantityRule();
}

void CDlgBuyCaravanLogic::OnPriceEntered(float price) {
    m_fPrice = WrapPrice(price);
    PriceRule();
}

// Steps wrap round at both ends: with 300 pieces, up from 300 gives 0 and down from 0 gives 300.
void CDlgBuyCaravanLogic::OnQuantitySpin(bool up) {
    if (up)
        m_nQuantity = m_nQuantity + 1 > MaxQuantity() ? 0 : m_nQuantity + 1;
    else
        m_nQuantity = m_nQuantity - 1 < 0 ? MaxQuantity() : m_nQuantity - 1;
    QuantityRule();
}

void CDlgBuyCaravanLogic::OnPriceSpin(bool up) {
    m_fPrice = StepPrice(m_fPrice, up);
    PriceRule();
}

BuyCaravanChoice CDlgBuyCaravanLogic::Result() const {
    // m_nBuyer is -1 or an index that OnSelectBuyer has checked; without a buyer the choice
    // carries null.
    CGameObject* buyer = m_nBuyer >= 0 ? m_Buyers[m_nBuyer].m_pObject : nullptr;
    return {buyer, m_nQuantity, m_fPrice};
}

std::string CDlgBuyCaravanLogic::CostText() const {
    return Format("%10.2f", m_fCost);
}

std::string CDlgBuyCaravanLogic::PriceText() const {
    return Format("%.2f", m_fPrice);
}
