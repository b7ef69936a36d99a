#pragma once
// "City Remove" (code 59): the player gives up one of his small cities (at
// most 100 people, never the capital); its people and goods leave in a new
// army and the city stays as a ruin.

#include <cstdint>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameArmy;
class CGameCity;

class CCommandCityRemove : public CCommand {
public:
    static constexpr std::uint32_t kCode = 59;
    static constexpr std::int32_t kMaxPeople = 100;

    explicit CCommandCityRemove(CGameCity* city = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    // The army that left the city, then its units, into the information view.
    static void AddArmyToInfoView(CGameArmy* army);

    CGameCity* m_pCity;
};
