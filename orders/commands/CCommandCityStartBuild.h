#pragma once
// "City Start Build" (code 55): a new building of a known type in one of the
// player's cities, with its people and name, set by the city window's build
// page. Each start is an item of its own with the new building's id.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameBuildingType;
class CGameCity;

class CCommandCityStartBuild : public CCommand {
public:
    static constexpr std::uint32_t kCode = 55;

    explicit CCommandCityStartBuild(CGameCity* city = nullptr);

    void SetParams(CGameBuildingType* type, std::int32_t people, const std::string& name);

    // Takes the new building's id (reserved even when Apply then refuses).
    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    CGameCity* m_pCity;
    CGameBuildingType* m_pType = nullptr;
    std::int32_t m_nPeople = 0;
    std::string m_strName;
    std::string m_strBuildingId;
};
