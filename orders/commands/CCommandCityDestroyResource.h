#pragma once
// "Destroy Resource" (code 58): the player keeps only part of a stock of one
// of his cities ("Keep resources"); the rest is thrown away. Each order is an
// item of its own, applied against the stock of its moment.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameCity;
class CGameResource;

class CCommandCityDestroyResource : public CCommand {
public:
    static constexpr std::uint32_t kCode = 58;
    static constexpr std::size_t kMaxResourceCode = 5;

    explicit CCommandCityDestroyResource(CGameCity* city = nullptr);

    void SetResource(CGameResource* resource) { m_pResource = resource; }

    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameCity* m_pCity;
    CGameResource* m_pResource = nullptr;
    std::int32_t m_nQuantity = 0;  // to keep
};
