#pragma once
// "Army Change BuildingName" (code 6): an army of the player renames a
// building standing on its cell outside any city.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameBuilding;

class CCommandArmyChangeBuildingName : public CCommand {
public:
    static constexpr std::uint32_t kCode = 6;

    explicit CCommandArmyChangeBuildingName(CGameArmy* army = nullptr);

    // Only where Apply acts: a building on the army's cell and no city there.
    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameArmy* m_pArmy;
    CGameBuilding* m_pBuilding = nullptr;

private:
    // The building to rename: the only one on the cell or the one the player chose.
    CGameBuilding* ChooseBuilding() const;
};
