/*
 * Turns the research of a city into texts and lays out the badges that open the research menu.
 * Fields and the academy functions are static and read only their arguments and the model. Badge
 * and HitField share the column set by SetBadges, which must be called first and again when the
 * page changes its size.
 */
#include "ui/city/CSciencePageLogic.h"

#include <cstdint>

#include "model/CGameModel.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameScience.h"
#include "ui/city/CityDrawing.h"

namespace {

// The cast matches the %u of the formats; a negative value would wrap, so -1 becomes 4294967295.
unsigned Unsigned(std::int64_t value) {
    return static_cast<unsigned>(value);
}

}  // namespace

std::array<ScienceFieldTexts, CSciencePageLogic::kFields> CSciencePageLogic::Fields(const CGameCity& city) {
    std::array<ScienceFieldTexts, kFields> fields;
    CGameModel* model = TheModel();
    for (int k = 0; k < kFields; ++k) {
        const std::string research = city.GetResearch(kFieldLetters[k]);
        const CGameScience* science =
            model != nullptr && !research.empty() ? model->GetScience(research) : nullptr;
        // No research, a science the model does not find and a missing model all show the same
        // row.
        if (science == nullptr) {
            fields[k] = {"no research", "0/0", "+0"};
            continue;
        }
        fields[k] = {science->m_strName,
                     CityPrintf("%u/%u", Unsigned(science->m_nCost), Unsigned(science->m_nPointsNeeded)),
                     CityPrintf("+%u", Unsigned(science->m_nResearchPoints))};
    }
    return fields;
}

void CSciencePageLogic::SetBadges(int x, int margin, int pageHeight) {
    m_nBadgeX = x;
    m_nMargin = margin;
    // With a height of 400 and a margin of 20 the step is 360 / 6 = 60, so the badges start at y
    // 50, 110 and so on to 350. The division drops any remainder.
    m_nStep = (pageHeight - 2 * margin) / kFields;
}

ScienceBadge CSciencePageLogic::Badge(int k) const {
    return {kBadgeWidth * k, m_nBadgeX, m_nMargin + m_nStep / 2 + k * m_nStep};
}

// The right and bottom edges are outside. With a badge at y 50 the rows 50 to 69 hit it, and a
// point in the gap below gives 0.
int CSciencePageLogic::HitField(int x, int y, int pageRight) const {
    if (x < m_nBadgeX || x >= pageRight) return 0;
    for (int k = 0; k < kFields; ++k) {
        const int top = Badge(k).y;
        if (y >= top && y < top + kBadgeHeight) return k + 1;
    }
    return 0;
}

bool CSciencePageLogic::IsAcademy(const CGameBuilding& building) {
    return building.m_strType.size() >= 2 && building.m_strType[0] == 's' && building.m_strType[1] == 'a';
}

// The second letter of the item made selects the mark, so the size is tested before that letter is
// read. Unfinished buildings have no mark.
int CSciencePageLogic::AcademyMarkX(const CGameBuilding& building) {
    if (!building.m_bFinished || !IsAcademy(building) || building.m_strProductionItem.size() < 2) return -1;
    switch (building.m_strProductionItem[1]) {
        case 'n':
            return 0;
        case 's':
            return 18;
        case 'e':
            return 38;
        case 'i':
            return 54;
        case 'm':
            return 72;
        case 'v':
            return 90;
        default:
            return -1;
    }
}

CBuildingLine CSciencePageLogic::FinishedLine(const CGameBuilding& building) {
    const int production = building.GetProduction();
    if (production == 0) return {-1, "", "", ""};
    return CBuildingLine::Produce(28, production);
}
