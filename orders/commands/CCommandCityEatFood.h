#pragma once
// "Eat Food" (code 52): the food ration of one of the player's cities, 0 to
// 10, set by the city window's food page; one item per city.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;

class CCommandCityEatFood : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 52;
    static constexpr std::int32_t kMaxRation = 10;

    explicit CCommandCityEatFood(CGameCity* city = nullptr);

    void SetRation(std::int32_t ration) { m_nRation = ration; }

    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameCity* m_pCity;
    std::int32_t m_nRation = 0;
};
