#pragma once
// What the training dialog shows and does, without a window: the trainable
// units of an army (armed ones and spies) or the armed ships of a fleet, the
// rows the player ticks in tick order, what the ticked ones cost and what the
// government has.

#include <cstdint>
#include <string>
#include <vector>

#include "model/map/CListMapObject.h"

class CGameObject;

class CDlgTrainingExperienceLogic {
public:
    static constexpr const char* kCaption = "  Training experience";
    // The picture strip's image that marks a ticked row; 0..5 are the medals.
    static constexpr int kTickedImage = 6;

    struct Row {
        CGameObject* m_pObject;
        std::string m_strName;
        std::string m_strExperience;
        std::string m_strPeople;
        std::string m_strCost;
        int m_nMedal;  // the experience level
        std::int32_t m_nCost;
    };

    void OnInitDialog();
    // A double or right click: ticks or unticks the focused row.
    void Toggle();
    // False (after its message) while nothing is ticked.
    bool OnOK();
    bool IsTicked(int row) const;
    // The row's image: the ticked mark or its medal.
    int Image(int row) const;

    CGameObject* m_pGroup = nullptr;
    std::vector<Row> m_Rows;
    int m_nFocused = -1;
    std::int32_t m_nGovernmentMoney = 0;
    std::int32_t m_nTrainingCost = 0;
    CListMapObject m_Ticked;  // not owning
};
