#pragma once
// "Destroy Building" (code 73): the player pulls down one of his finished
// buildings; the capital building is never destroyed.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameBuilding;

class CCommandBuildingDestroy : public CCommand {
public:
    static constexpr std::uint32_t kCode = 73;

    explicit CCommandBuildingDestroy(CGameBuilding* building = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    // Null once the building is gone.
    CGameBuilding* m_pBuilding;
};
