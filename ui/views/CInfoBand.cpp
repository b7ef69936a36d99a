/*
 * Turns the selected city or group into an InfoBand, a plain list of pictures and text lines for a
 * page to paint. OfCity fills it directly; OfGroup lays down a frame and passes the band to the
 * function for the object's kind, which appends to it. Order in the picture list matters, since
 * later pictures go over earlier ones. A missing model or an unknown id gives a substitute text
 * rather than an error.
 */
#include "ui/views/CInfoBand.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"

namespace {

constexpr int kTextX = 62;

// Cuts the result at 255 characters, so a long name is shortened rather than written past the
// buffer. Arguments go through C varargs: numbers are cast to unsigned for %u and strings passed
// as c_str().
template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

BandPicture Frame(int y0) {
    return {"sys9", false, false, 12, y0, 0, 288, 48, 36};
}

BandPicture Sheet(const char* sheet, int x, int y, int srcX, int srcY) {
    return {sheet, true, false, x, y, srcX, srcY, 48, 36};
}

BandPicture Code(const std::string& code, int y0) {
    return {code, true, true, 12, y0, 0, 0, 48, 36};
}

std::string GovernmentName(const CGameModel* model, const std::string& ownerId, const char* unknown) {
    const CGameGovernment* government = model ? model->GetGovernment(ownerId) : nullptr;
    return government ? government->m_strName : unknown;
}

std::string CityName(const CGameModel* model, const std::string& id, const char* unknown) {
    const CGameCity* city = model ? model->GetCity(id) : nullptr;
    return city ? city->m_strName : unknown;
}

bool IsOwn(const CGameObject* object) {
    return OwnerViewOfId(object->GetId()) == GetIDPlayer();
}

// Lines stand 15 pixels apart from 4 above y0: with y0 at 252 they start at 248, 263 and 278. The
// banner goes in before the army's picture, which is drawn over it where the two overlap.
void Army(const CGameModel* model, const CGameArmy* army, int y0, InfoBand& band) {
    band.pictures.push_back(Sheet("sys4", 10, y0 - 2, army->m_nBannerOffset, 0));
    band.pictures.push_back(Sheet("sys9", 12, y0, army->m_nPictureX, army->m_nPictureY));
    band.lines.push_back({kTextX, y0 - 4, army->m_strName});
    band.lines.push_back({kTextX, y0 + 11,
                          Format("s:%u t:%u %s", unsigned(army->m_nSpeed), unsigned(army->m_nTimeLeft),
                                 GovernmentName(model, army->GetOwnerId(), "Unknown").c_str())});
    // The third line goes to the first case that fits: a spy group's mission, the caravan label,
    // then order and mission together. An ordinary army with only one of the two gets no third
    // line.
    if (army->IsSpyGroup())
        band.lines.push_back({kTextX, y0 + 26, army->GetMissionName()});
    else if (army->m_nPictureY == CGameModel::kCaravanArmyRow)
        band.lines.push_back({kTextX, y0 + 26, "Caravan"});
    else if (army->GetBattleOrder() && army->GetMission())
        band.lines.push_back({kTextX, y0 + 26,
                              Format("%s/%s", army->GetBattleOrderName().c_str(), army->GetMissionName().c_str())});
}

void Fleet(const CGameModel* model, const CGameFleet* fleet, int y0, InfoBand& band) {
    band.pictures.push_back(Sheet("sys4", 10, y0 - 4, fleet->m_nBannerOffset, 0));
    band.pictures.push_back(Sheet("sys9", 12, y0, fleet->m_nPictureX, fleet->m_nPictureY));
    band.lines.push_back({kTextX, y0 - 4, fleet->m_strName});
    band.lines.push_back({kTextX, y0 + 11,
                          Format("s:%u t:%u %s", unsigned(fleet->m_nSpeed), unsigned(fleet->m_nTimeLeft),
                                 GovernmentName(model, fleet->GetOwnerId(), "Unknown").c_str())});
    // A fleet needs only a battle order for its third line; no mission is asked for.
    if (fleet->GetBattleOrder()) band.lines.push_back({kTextX, y0 + 26, fleet->GetBattleOrderName()});
}

void Unit(const CGameModel* model, const CGameUnit* unit, int y0, InfoBand& band) {
    band.lines.push_back({kTextX, y0 - 4, unit->m_strName});
    const std::string player = GetIDPlayer();
    // Spies and caravans return early, so the code below deals with neither and can read
    // m_strArmorCode as a picture code or the colonists' mark.
    if (unit->IsSpy()) {
        band.pictures.push_back(Sheet("sys9", 12, y0, 0, 252));
        band.lines.push_back({kTextX, y0 + 11, GovernmentName(model, unit->GetOwnerId(), "Unknown,Error")});
        band.lines.push_back({kTextX, y0 + 26,
                              Format("%s/%s", unit->GetExperienceName().c_str(), unit->GetSpyLevelName().c_str())});
        return;
    }
    if (unit->IsCaravan()) {
        band.pictures.push_back(Sheet("sys9", 12, y0, 0, 36));
        // For a caravan m_strArmorCode is the key of the cargo in m_MapResource; an unmatched key
        // or a null model ends in "Unknown Cargo".
        const CGameResource* cargo = model ? model->m_MapResource.Lookup(unit->m_strArmorCode) : nullptr;
        band.lines.push_back({kTextX, y0 + 12,
                              cargo ? Format("s:%u c:%u %s", unsigned(unit->m_nSpeed), unsigned(unit->m_nPeople),
                                             cargo->m_strName.c_str())
                                    : Format("s:%u c:%u Unknown Cargo", unsigned(unit->m_nSpeed),
                                             unsigned(unit->m_nPeople))});
        // An own caravan whose support city id equals the player's id belongs to the government,
        // so that case is tested before any city is looked up.
        std::string owner;
        if (!IsOwn(unit))
            owner = "Owner - " + GovernmentName(model, unit->GetOwnerId(), "Error!!!");
        else if (unit->m_strSupportCityId == player)
            owner = "Government";
        else
            owner = "City owner - " + CityName(model, unit->m_strSupportCityId, "Error!!!");
        band.lines.push_back({kTextX, y0 + 26, owner});
        return;
    }
    // This code value marks colonists, so it must not reach the picture list as an armour picture,
    // and attack and defence are left out of their line.
    const bool colonists = unit->m_strArmorCode == "ppppp";
    if (unit->m_strEquipmentCode.empty())
        band.pictures.push_back(Sheet("sys9", 12, y0, 0, 216));
    else
        band.pictures.push_back(Code(unit->m_strEquipmentCode, y0));
    // Layers over one place: equipment, then armour, then weapon, so the weapon ends up on top.
    if (!colonists) {
        if (!unit->m_strArmorCode.empty()) band.pictures.push_back(Code(unit->m_strArmorCode, y0));
        if (!unit->m_strWeaponCode.empty()) band.pictures.push_back(Code(unit->m_strWeaponCode, y0));
    }
    // The level counts towards both values: level 2 with attack 3 and defence 4 shows a:5 d:6.
    const int level = unit->GetExperienceLevel();
    band.lines.push_back({kTextX, y0 + 12,
                          colonists ? Format("s:%u  Colonists", unsigned(unit->m_nSpeed))
                                    : Format("a:%u d:%u s:%u", unsigned(level + unit->m_nAttack),
                                             unsigned(level + unit->m_nDefence), unsigned(unit->m_nSpeed))});
    // The support city is named for the player's own units only; a foreign one shows just its
    // number of people.
    band.lines.push_back({kTextX, y0 + 26,
                          IsOwn(unit) ? Format("p:%u ", unsigned(unit->m_nPeople)) +
                                            CityName(model, unit->m_strSupportCityId, "No support city")
                                      : Format("p:%u", unsigned(unit->m_nPeople))});
}

void Ship(const CGameModel* model, const CGameShip* ship, int y0, InfoBand& band) {
    band.pictures.push_back(Code(ship->m_strHullCode, y0));
    if (!ship->m_strWeaponCode.empty()) band.pictures.push_back(Code(ship->m_strWeaponCode, y0));
    band.lines.push_back({kTextX, y0 - 4, ship->m_strName});
    // Only attack gains from the level here: level 2, attack 3 and hull strength 10 show a:5 d:10.
    band.lines.push_back({kTextX, y0 + 12,
                          Format("a:%u d:%u s:%u", unsigned(ship->GetExperienceLevel() + ship->m_nAttack),
                                 unsigned(ship->m_nHullStrength), unsigned(ship->m_nSpeed))});
    band.lines.push_back({kTextX, y0 + 26,
                          IsOwn(ship) ? Format("p:%u ", unsigned(ship->m_nCrew)) +
                                            CityName(model, ship->m_strSupportCityId, "No support city")
                                      : Format("p:%u", unsigned(ship->m_nCrew))});
}

}  // namespace

InfoBand CInfoBand::OfCity(const CGameModel* model, const CGameCity* city, int y0) {
    InfoBand band;
    if (!city) return band;
    band.pictures.push_back({"sys9", false, false, 12, y0, 0, 288, 48, 36});
    band.pictures.push_back({"sys8", true, false, 12, y0, 0, 48, 48, 24});
    band.lines.push_back({kTextX, y0 - 4, city->m_strName});
    band.lines.push_back(
        {kTextX, y0 + 12, Format("pop:%u def:%u", unsigned(city->m_nPopulation), unsigned(city->m_nDefence))});
    band.lines.push_back({kTextX, y0 + 26, GovernmentName(model, city->GetOwnerId(), "Unknown owner")});
    return band;
}

InfoBand CInfoBand::OfGroup(const CGameModel* model, const CGameObject* object, int y0) {
    InfoBand band;
    if (!object) return band;
    band.pictures.push_back(Frame(y0));
    // The casts rest on m_nKind matching the real class; a kind not listed keeps the bare frame
    // and no text.
    switch (object->m_nKind) {
        case KIND_ARMY: Army(model, static_cast<const CGameArmy*>(object), y0, band); break;
        case KIND_FLEET: Fleet(model, static_cast<const CGameFleet*>(object), y0, band); break;
        case KIND_UNIT: Unit(model, static_cast<const CGameUnit*>(object), y0, band); break;
        case KIND_SHIP: Ship(model, static_cast<const CGameShip*>(object), y0, band); break;
        default: break;
    }
    return band;
}
