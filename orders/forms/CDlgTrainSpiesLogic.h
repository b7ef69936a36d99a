#pragma once
// What the spy-training dialog shows (the player's cities sorted by name, the
// government's money and spy costs) and the training of one spy after another
// while it stays open.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CGameCity;
class CGameGovernment;

class CDlgTrainSpiesLogic {
public:
    static constexpr const char* kCaption = "  Train Spies";
    static constexpr const char* kMessageCaption = "Train Spy";
    static constexpr std::size_t kMaxNameLength = 25;

    // The list, first city selected; the money and costs of the player's government.
    void OnInitDialog();
    // Trains a spy of the typed name (none: it holds a character outside
    // Windows-1252) in the city at that place of the list (-1: none). True
    // when a spy was made; every outcome is told in a message.
    bool Train(int selected, const std::optional<std::string>& name);

    std::vector<CGameCity*> m_Cities;
    std::int32_t m_nMoney = 0;
    std::int32_t m_nTrainingCost = 0;
    std::int32_t m_nSupportCost = 0;
    std::string m_strName = "Spy";
    CGameGovernment* m_pGovernment = nullptr;
};
