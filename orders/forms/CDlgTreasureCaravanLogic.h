#pragma once
// What the treasure-caravan dialog shows and does: the treasury of the
// player's government, the amount of the next caravan (at most 10000 and
// never more than the treasury) and its name; caravans are made one after
// another while the dialog stays open.

#include <cstdint>
#include <optional>
#include <string>

class CGameGovernment;

class CDlgTreasureCaravanLogic {
public:
    static constexpr const char* kCaption = "  Treasure Caravan";
    static constexpr const char* kMessageCaption = "Treasure Caravan";
    static constexpr std::size_t kMaxNameLength = 25;
    static constexpr std::int32_t kMaxAmount = 10000;

    enum class Outcome { Close, Stay };

    void OnInitDialog();
    void OnAmountEdited(std::int32_t amount);
    // "Create ": amount 0 closes the dialog; otherwise a caravan of the typed
    // name (none: outside Windows-1252) is made when it may be, and every
    // outcome is told in a message.
    Outcome OnCreate(const std::optional<std::string>& name, std::int32_t amount);

    std::int32_t m_nAmount = 0;
    std::string m_strName = "New Caravan";
    std::int32_t m_nTreasure = 0;
    std::int32_t m_nMaximum = 0;
    CGameGovernment* m_pGovernment = nullptr;

private:
    void ReadTreasure();
};
