#pragma once
// "Unit Start Build" (code 24): a land unit of the player starts a building
// outside the cities on its army's cell, paid by its support city, or goes on
// with an unfinished one there; it works in a new army of its own.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameBuildingType;
class CGameCity;
class CGameModel;
class CGameUnit;

class CCommandUnitStartBuild : public CCommand {
public:
    static constexpr std::uint32_t kCode = 24;

    explicit CCommandUnitStartBuild(CGameUnit* unit = nullptr);

    bool IsEnabled() override;
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameUnit* m_pUnit;
    std::string m_strTypeCode;
    std::string m_strBuildingName;

private:
    // The city can pay for a new building of the type.
    static bool CanPay(const CGameCity* city, const CGameBuildingType* type);
    // The cell suits the type by the first letter of its code.
    static bool CellSuits(const CGameModel& model, const std::string& typeCode, int x, int y);
};
