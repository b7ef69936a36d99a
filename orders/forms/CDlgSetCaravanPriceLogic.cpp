/*
 * Edits a caravan's price apart from the caravan, which changes only when OK writes the result
 * back. OnInitDialog must run first, with the caravan set, to load the price and the texts. A
 * price of 0 means keeping, both when read and when written. Spin steps and typed prices wrap at
 * the ends of the range, while OK holds an outside price at its limit.
 */
#include "orders/forms/CDlgSetCaravanPriceLogic.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"

namespace {

constexpr float kLowest = 0.01f;
constexpr float kHighest = 9999.99f;

float Truncated(float price) {
    TruncateToHundredths(&price);
    return price;
}

}  // namespace

float WrapPrice(float price) {
    // Tested before the cut to hundredths: a step down from 0.01 lands near 0 and jumps to the
    // top, a step up from 9999.99 returns to 0.01.
    if (price < kLowest) price = kHighest;
    else if (price > kHighest) price = kLowest;
    return Truncated(price);
}

float StepPrice(float price, bool up) {
    return WrapPrice(up ? price + 0.01f : price - 0.01f);
}

void CDlgSetCaravanPriceLogic::OnInitDialog() {
    if (m_pCaravan == nullptr) return;
    m_bKeeping = m_pCaravan->m_fPrice == 0.0f;
    m_fPrice = m_bKeeping ? 0.0f : m_pCaravan->m_fPrice;
    m_strName = m_pCaravan->m_strName;
    const CGameModel* model = TheModel();
    const CGameResource* cargo = model != nullptr ? model->GetResource(m_pCaravan->m_strArmorCode) : nullptr;
    m_strCargo = cargo != nullptr ? cargo->m_strName : std::string();
    // A caravan supported by the government itself carries the player's id where a city id would
    // stand.
    if (m_pCaravan->m_strSupportCityId == GetIDPlayer()) {
        m_strOwner = "Your government";
    } else {
        const CGameCity* city = model != nullptr ? model->GetCity(m_pCaravan->m_strSupportCityId) : nullptr;
        m_strOwner = city != nullptr ? city->m_strName : std::string("Error");
    }
}

void CDlgSetCaravanPriceLogic::OnKeeping() {
    m_bKeeping = !m_bKeeping;
    // Unticking starts from 1.00; the price shown before the box was ticked is not restored.
    m_fPrice = Truncated(m_bKeeping ? 0.0f : 1.0f);
}

void CDlgSetCaravanPriceLogic::OnSpin(bool up) {
    m_fPrice = StepPrice(m_fPrice, up);
}

void CDlgSetCaravanPriceLogic::OnPriceEntered(float price) {
    m_fPrice = WrapPrice(price);
}

void CDlgSetCaravanPriceLogic::OnOK() {
    float price = m_bKeeping ? 0.0f : Truncated(m_fPrice);
    // Anything under 0.01 is stored as exactly 0, which the next OnInitDialog reads as keeping.
    if (price < kLowest) price = 0.0f;
    else if (price > kHighest) price = kHighest;
    if (m_pCaravan != nullptr) m_pCaravan->m_fPrice = price;
}

std::string CDlgSetCaravanPriceLogic::PriceText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(m_fPrice));
    return text;
}
