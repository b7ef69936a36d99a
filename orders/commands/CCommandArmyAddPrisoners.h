#pragma once
// "Add Prisoners to City" (code 5): an army of the player hands its prisoners
// to the established city of the player it stands in; they join its people.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameCity;

class CCommandArmyAddPrisoners : public CCommand {
public:
    static constexpr std::uint32_t kCode = 5;

    explicit CCommandArmyAddPrisoners(CGameArmy* army = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameArmy* m_pArmy;

private:
    // The city that takes the army's prisoners; null when the army may not hand any over.
    static CGameCity* TargetCity(const CGameArmy* army);
};
