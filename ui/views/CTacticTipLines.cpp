#include "ui/views/CTacticTipLines.h"

#include <cstdarg>
#include <cstdio>

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/map/CListMapObject.h"

namespace {

std::string Format(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    // Names are short; a longer line is still made whole.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The nation's name of an owner id; null when the model does not know it.
const CGameGovernment* Government(const std::string& ownerId) {
    const CGameModel* model = TheModel();
    return model ? model->GetGovernment(ownerId) : nullptr;
}

std::string InfoTurn(bool current, int turn) {
    return current ? std::string() : Format("-info %d turn", turn);
}

}  // namespace

CTacticTipLines::GroupTexts CTacticTipLines::MakeGroupTexts(const CListMapObject* moving) {
    GroupTexts texts;
    const CGameModel* model = TheModel();
    if (!moving || !model) return texts;

    int armies = 0, people = 0, cargo = 0, spies = 0, fleets = 0, crew = 0, battles = 0;
    const CGameArmy* army = nullptr;
    const CGameArmy* spy = nullptr;
    const CGameFleet* fleet = nullptr;
    const CGameObject* battle = nullptr;
    for (const CGameObject* object : *moving) {
        switch (object->m_nKind) {
            case KIND_ARMY: {
                const auto* group = static_cast<const CGameArmy*>(object);
                if (group->IsSpyGroup()) {
                    spy = ++spies == 1 ? group : nullptr;
                } else {
                    army = ++armies == 1 ? group : nullptr;
                    int p = 0, c = 0;
                    model->GetArmyPeopleAndCargo(group->m_strId, p, c);
                    people += p;
                    cargo += c;
                }
                break;
            }
            case KIND_FLEET: {
                const auto* group = static_cast<const CGameFleet*>(object);
                fleet = ++fleets == 1 ? group : nullptr;
                int c = 0;
                model->GetFleetCrew(group->m_strId, c);
                crew += c;
                break;
            }
            case KIND_BATTLE:
                battle = ++battles == 1 ? object : nullptr;
                break;
            default:
                break;
        }
    }

    if (battles == 1) texts.battles = battle->GetName();
    if (battles > 1) texts.battles = Format("%d Battles", battles);

    if (fleets == 1) {
        const CGameGovernment* owner = Government(fleet->GetOwnerId());
        texts.fleets = owner ? Format("%s(%d) %s", fleet->m_strName.c_str(), crew, owner->m_strName.c_str())
                             : Format("%s(%d)", fleet->m_strName.c_str(), crew);
    }
    if (fleets > 1) texts.fleets = Format("%d Fleets(%d)", fleets, crew);

    if (armies > 0) {
        texts.armies = armies == 1 ? Format("%s(", army->m_strName.c_str()) : Format("%d Armies(", armies);
        if (people != 0) texts.armies += Format("p:%d", people);
        texts.armies += cargo != 0 ? Format("c:%d)", cargo) : std::string(")");
        if (armies == 1) {
            if (const CGameGovernment* owner = Government(army->GetOwnerId()))
                texts.armies += " " + owner->m_strName;
        }
    }

    if (spies == 1) texts.spies = spy->m_strName;
    if (spies > 1) texts.spies = Format("%d Spies", spies);
    return texts;
}

std::string CTacticTipLines::CityLine(const CGameCity& city) {
    if (city.IsWithoutOwner()) return city.m_strName;
    const CGameGovernment* owner = Government(city.GetOwnerId());
    // Population and defence are signed in the model: a negative figure reads as one.
    std::string line = Format("*%s(pop:%d def:%d)%s", city.m_strName.c_str(), city.m_nPopulation,
                              static_cast<int>(city.m_nDefence), owner ? owner->m_strName.c_str() : "");
    return line + InfoTurn(city.IsCurrentInfo(), city.m_nInfoTurn);
}

std::string CTacticTipLines::BuildingLine(const CGameBuilding& building) {
    std::string name = building.m_strName;
    if (name.empty()) {
        const CGameModel* model = TheModel();
        const CGameBuildingType* type = model ? model->GetBuildingType(building.m_strType) : nullptr;
        name = type ? type->m_strName : "error";
    }
    // The build cost of an unfinished building is the work it still needs.
    std::string line =
        building.m_bFinished ? name : Format("%s(build left %d)", name.c_str(), building.m_nBuildCost);
    return line + InfoTurn(building.IsCurrentInfo(), building.m_nInfoTurn);
}

std::string CTacticTipLines::SurfaceLine(int x, int y) {
    const CGameModel* model = TheModel();
    const CGameSurfaceType* surface = model ? model->GetMapSurfaceType(x, y) : nullptr;
    return surface ? Format("%s (%u,%u)", surface->m_strName.c_str(), static_cast<unsigned>(x),
                            static_cast<unsigned>(y))
                   : Format("Unknown surface (%u,%u)", static_cast<unsigned>(x), static_cast<unsigned>(y));
}

void CTacticTipLines::SetTexts(const CListMapObject* fixed, const std::string& armies,
                               const std::string& spies, const std::string& fleets,
                               const std::string& battles) {
    m_lines.clear();
    if (fixed) {
        // An owned city comes first; a ruin or a city of nobody shows its name.
        if (const CGameCity* city = fixed->GetOwnedCity())
            AddLine(CityLine(*city));
        else if (const CGameCity* ruin = fixed->GetCityWithoutOwner())
            AddLine(CityLine(*ruin));
        for (const CGameObject* object : *fixed) {
            if (object->m_nKind != KIND_BUILDING || object->GetOwnerId() == "***") continue;
            AddLine(BuildingLine(*static_cast<const CGameBuilding*>(object)));
        }
    }
    for (const std::string* text : {&armies, &spies, &fleets, &battles})
        if (!text->empty()) AddLine(*text);
}

void CTacticTipLines::AddSurfaceLine(int x, int y) {
    AddLine(SurfaceLine(x, y));
}

void CTacticTipLines::AddLine(std::string line) {
    if (GetLineCount() < kMaxLines) m_lines.push_back(std::move(line));
}
