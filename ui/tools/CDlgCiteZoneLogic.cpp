/*
 * Builds the assessment texts from the model and a site city whose position the caller has already
 * set. It lists the mineral deposits, filtered by resource code, then rates the point, then reads
 * the zone figures. The site is changed on the way, because its zone figures are recalculated.
 */
#include "ui/tools/CDlgCiteZoneLogic.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameSurfaceType.h"

namespace {

// Output beyond 159 characters is cut off by snprintf. Arguments go through C varargs, so strings
// must be passed with c_str().
template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// A zero amount adds no line; "Iron" with 40 adds "Iron  40%" and a line break.
void AddLine(std::string& lines, const std::string& name, int amount) {
    if (amount != 0) lines += Format("%s  %d%%\n", name.c_str(), amount);
}

}  // namespace

CDlgCiteZoneLogic::Texts CDlgCiteZoneLogic::EvaluatePoint(CGameModel& model, CGameCity& site) {
    Texts texts;
    bool stoneSeen = false, woodSeen = false;
    for (CGameResource* resource : model.m_MapResource) {
        const std::string& code = resource->m_strCode;
        // The length test comes first so that code[1] can be read; only codes starting with 'x' go
        // on.
        if (code.size() < 2 || code[0] != 'x') continue;
        const char letter = code[1];
        if (letter == 'd' || letter == 'p' || letter == 'y') continue;
        // Stone and wood: only the first type met counts, whatever its amount.
        if (letter == 's' || letter == 'w') {
            // A reference, so that setting seen below marks the right one of the two flags for the
            // rest of the loop.
            bool& seen = letter == 's' ? stoneSeen : woodSeen;
            if (seen) continue;
            seen = true;
            AddLine(texts.minerals, letter == 's' ? "Stone" : "Wood", site.GetDepositQuantity(code));
            continue;
        }
        AddLine(texts.minerals, resource->m_strName, site.GetDepositQuantity(code));
    }
    const int x = site.m_nX, y = site.m_nY;
    texts.coordinates = Format("( %u, %u )", unsigned(x), unsigned(y));
    switch (model.CheckCityPoint(x, y)) {
        case CGameModel::kCityPointWrong: texts.status = "Wrong point for new city"; break;
        case CGameModel::kCityPointRisky: texts.status = "Risk point for new city"; break;
        default: texts.status = "Right point for new city"; break;
    }
    // Has to run before the four percentages below are read, or they would show figures from
    // before this calculation.
    site.CalcZoneProduction();
    const CGameSurfaceType* surface = model.GetMapSurfaceType(x, y);
    // A cell without a surface type shows a dash instead of a number.
    texts.defence = surface ? Format("%u", unsigned(surface->m_nDefence)) : "-";
    texts.science = Format("%u %%", unsigned(site.m_nZoneScience));
    texts.industrial = Format("%u %%", unsigned(site.m_nZoneProduction));
    texts.food = Format("%u %%", unsigned(site.m_nZoneFood));
    texts.money = Format("%u %%", unsigned(site.m_nZoneMoney));
    return texts;
}
