#pragma once
// "Set Buy Request" (code 57): the player's government or one of his cities
// asks to buy a quantity of a resource from a city at a price per unit. One
// item per buyer, seller and resource holds the latest deal and the ids of
// the caravan and army that will carry the goods next turn.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;
class CGameObject;
class CGameResource;

class CCommandCitySetBuyRequest : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 57;

    explicit CCommandCitySetBuyRequest(CGameObject* buyer = nullptr);

    // The government of the buyer's owner exists and is no enemy.
    bool IsEnabled() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    // The player's government for the player id, else the city of that id; null when none.
    static CGameObject* GetBuyer(const std::string& id);

    CGameObject* m_pBuyer;
    CGameCity* m_pSeller = nullptr;
    CGameResource* m_pResource = nullptr;
    std::int32_t m_nQuantity = 0;
    float m_fPrice = 0.0f;
};
