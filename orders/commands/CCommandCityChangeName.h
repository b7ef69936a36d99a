#pragma once
// "City Change Name" (code 53): the player renames one of his cities, from the
// city popup (the name dialog) or from the city window (the name set before);
// one item per city holds its latest name.

#include <cstdint>
#include <string>

#include "orders/commands/CCommandGroupRename.h"

class CGameCity;

class CCommandCityChangeName : public CCommandGroupRename {
public:
    static constexpr std::uint32_t kCode = 53;

    explicit CCommandCityChangeName(CGameCity* city = nullptr);

    void SetName(const std::string& name) { m_strNewName = name; }

    bool IsEnabled() override;
    // The city window's path: the name is set already.
    void StartCommand() override;
    // The popup's path: asks the name; always true.
    bool OnMapPoint() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;

    CGameCity* m_pCity;
    std::string m_strNewName;
};
