#pragma once
// "Buy Caravan" (code 39): a bid of the player (one of his cities, or his
// treasury) for goods of a caravan put up for sale. The game master settles
// the deal; here the bid holds back the buyer's money and reserves the ids of
// the caravan and army that will carry the goods.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameObject;
class CGameUnit;

class CCommandUnitBuyCaravan : public CCommand {
public:
    static constexpr std::uint32_t kCode = 39;

    explicit CCommandUnitBuyCaravan(CGameUnit* caravan = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pCaravan;
    CGameObject* m_pBuyer = nullptr;
    std::int32_t m_nQuantity = 0;
    float m_fPrice = 0.0f;
};
