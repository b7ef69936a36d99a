/*
 * Turns a unit or a ship of the model into the rows, labels and pictures of a panel. The Add
 * functions lay out the rows of a sheet, and the Fill functions then write to those rows by key.
 * Writing to a key that was not added does nothing, so both calls need the same mode. Equipment,
 * armor, weapon and hull codes become names through the registry's game model, with a fallback
 * text when the lookup fails. The picture functions work from the unit or ship alone and need no
 * sheet.
 */
#include "ui/info/CUnitPanelTexts.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"

namespace {

// "0" is the empty slot of the order lines and stands for no item as "" does.
bool NoCode(const std::string& code) {
    return code.empty() || code == kResourceNone;
}

// Null covers three cases: no model, an empty slot and a code the model does not know. Callers
// that must tell the last two apart test NoCode themselves.
const CGameResource* Item(const std::string& code) {
    const CGameModel* model = Reg().m_pGameModel;
    return model && !NoCode(code) ? model->GetResource(code) : nullptr;
}

// A resource's name, the unknown text for a code that does not resolve, empty for no code.
std::string ItemName(const std::string& code, const char* unknown) {
    // This test has to come before the lookup, which returns null for an empty slot too; without
    // it a unit that carries no weapon would read "Unknown weapon".
    if (NoCode(code)) return {};
    const CGameResource* item = Item(code);
    return item ? item->m_strName : unknown;
}

// The level is appended only when both numbers are nonzero: 5 at level 2 gives "5+2", 5 at level 0
// gives "5", and 0 at level 2 stays "0".
std::string WithLevel(int value, int level) {
    return value != 0 && level != 0 ? Printf("%d+%d", value, level) : Printf("%d", value);
}

// Zero becomes a dash, and other values print as unsigned 16-bit numbers, so -1 reads 65535.
std::string OrDash(int value) {
    return value != 0 ? Printf("%u", U16(value)) : std::string("-");
}

// An id that does not resolve gives an empty name, just like a city whose name is empty, so the
// Fill functions ask HasCity first.
std::string CityName(const std::string& id) {
    const CGameModel* model = Reg().m_pGameModel;
    const CGameCity* city = model && !id.empty() ? model->GetCity(id) : nullptr;
    return city ? city->GetName() : std::string();
}

bool HasCity(const std::string& id) {
    const CGameModel* model = Reg().m_pGameModel;
    return model && !id.empty() && model->GetCity(id);
}

}  // namespace

// Each entry holds the fixed key, the visible label and the initial value. The initial values
// matter after the first display too: FillUnit restores them, and the dashes of Experience and
// Productivity stay wherever it writes nothing, as for a caravan.
void CUnitPanelTexts::AddUnitFields(InfoSheet& s, Mode mode) {
    s.fields.push_back({"Unit Name", "Name", ""});
    s.fields.push_back({"Experience", "Experience", "-"});
    if (mode == Mode::Group) s.fields.push_back({"Pager", "", ""});
    s.fields.push_back({"Armor", "Armor", ""});
    s.fields.push_back({"Equipment", "Equipment", ""});
    s.fields.push_back({"Weapons", "Weapons", ""});
    for (const char* key : {"Attack", "Defence", "Ammo", "Range", "Carrying"}) s.fields.push_back({key, key, "0"});
    s.fields.push_back({"Unit Speed", "Speed", "0"});
    s.fields.push_back({"Weight", "Weight", "0"});
    s.fields.push_back({"People", "People", "0"});
    s.fields.push_back({"Support Cost", "Support Cost", "0"});
    s.fields.push_back({"Productivity", "Productivity", "-"});
    s.fields.push_back({"Support City", "Support City", ""});
}

// FillShip leaves these labels alone and overwrites each value, so ship rows need no reset between
// two ships.
void CUnitPanelTexts::AddShipFields(InfoSheet& s, Mode mode) {
    s.fields.push_back({"Ship Name", "Name", ""});
    s.fields.push_back({"Experience", "Experience", ""});
    if (mode == Mode::Group) s.fields.push_back({"Pager", "", ""});
    s.fields.push_back({"Hull", "Hull", ""});
    s.fields.push_back({"Weapon", "Weapon", ""});
    for (const char* key : {"Attack", "Ammo", "Range", "Quantity", "Cargo", "Damage"})
        s.fields.push_back({key, key, "0"});
    s.fields.push_back({"Ship Speed", "Speed", "0"});
    s.fields.push_back({"Crew", "Crew", "0"});
    s.fields.push_back({"Support", "Support", "0"});
    s.fields.push_back({"Support City", "Support City", ""});
}

// Rewrites the panel so that one sheet can show different units in turn. Spies, caravans and
// colonists (armor code kResourcePeople) relabel or reuse rows. Position and count are read in
// group mode only.
void CUnitPanelTexts::FillUnit(InfoSheet& s, const CGameUnit& u, Mode mode, unsigned position, unsigned count) {
    // Every field and the four labels start again from their initial texts.
    InfoSheet initial;
    AddUnitFields(initial, mode);
    // Without this reset a soldier shown after a caravan would still have "Good" beside the
    // Weapons row and "Owner" beside the city.
    for (const InfoField& field : initial.fields) {
        s.Set(field.key, field.value);
        s.SetLabel(field.key, field.label);
    }
    const bool spy = u.IsSpy(), caravan = u.IsCaravan();
    const int level = u.GetExperienceLevel();
    if (mode == Mode::Group) {
        // In group mode both ranks of a spy share the Experience row, and Productivity keeps its
        // dash. For a spy, m_nProductivity is the number shown with the security rank.
        if (spy)
            s.Set("Experience", Printf("Security %s(%d) Spy %s(%d)", u.GetSpyLevelName().c_str(), u.m_nProductivity,
                                       u.GetExperienceName().c_str(), u.m_nExperience));
        else if (caravan)
            s.Set("Experience", "-");
        else
            s.Set("Experience", Printf("%s (%d)", u.GetExperienceName().c_str(), u.m_nExperience));
        s.Set("Pager", Printf("%u Unit from %u", position, count));
    }
    // Set when the armor code has already supplied the Weapons row: a caravan's good or the
    // colonists' fixed text. The Armor row then stays empty.
    bool keepWeaponRow = false;
    if (const CGameResource* armor = Item(u.m_strArmorCode)) {
        if (caravan) {
            s.SetLabel("Weapons", "Good");
            s.SetLabel("People", "Cargo");
            s.SetLabel("Support City", "Owner");
            s.SetLabel("Support Cost", "Sell Cost");
            s.Set("Weapons", armor->m_strName);
            keepWeaponRow = true;
        } else if (u.m_strArmorCode == kResourcePeople) {
            s.SetLabel("Weapons", "Colonists");
            s.Set("Weapons", "(6 Food + 2 Money)");
            keepWeaponRow = true;
        } else {
            s.Set("Armor", armor->m_strName);
        }
    } else {
        s.Set("Armor", NoCode(u.m_strArmorCode) ? std::string() : std::string("Unknown armor"));
    }
    s.Set("Equipment", ItemName(u.m_strEquipmentCode, "Unknown equipment"));
    // A real weapon code still replaces the text kept above. With no weapon code and nothing to
    // keep, the row becomes empty.
    if (!NoCode(u.m_strWeaponCode) || !keepWeaponRow) s.Set("Weapons", ItemName(u.m_strWeaponCode, "Unknown weapon"));
    s.Set("Attack", WithLevel(u.m_nAttack, level));
    s.Set("Defence", WithLevel(u.m_nDefence, level));
    s.Set("Ammo", OrDash(u.m_nAmmo));
    s.Set("Range", OrDash(u.m_nRange));
    s.Set("Carrying", Printf("%d", u.m_nCarrying));
    s.Set("Unit Speed", Printf("%d", u.m_nSpeed));
    s.Set("Weight", Printf("%d", u.m_nWeight));
    s.Set("People", Printf("%u", unsigned{u.m_nPeople}));
    // A spy shows its support value as it is and a caravan its price, while other units multiply
    // by their people: 3 people at support 2 show 6.
    if (spy)
        s.Set("Support Cost", Printf("%d", int{u.m_nSupport}));
    else if (caravan)
        s.Set("Support Cost", u.GetPriceText());
    else
        s.Set("Support Cost", Printf("%d", int{u.m_nPeople} * int{u.m_nSupport}));
    // Single mode has room to split a spy's ranks over two relabelled rows. A caravan matches
    // neither branch and keeps both dashes.
    if (mode == Mode::Group) {
        if (!spy && !caravan) s.Set("Productivity", Printf("%d", u.m_nProductivity));
    } else if (spy) {
        s.SetLabel("Experience", "Spy");
        s.SetLabel("Productivity", "Security");
        s.Set("Experience", Printf("%s (%d)", u.GetExperienceName().c_str(), u.m_nExperience));
        s.Set("Productivity", Printf("%s (%d)", u.GetSpyLevelName().c_str(), u.m_nProductivity));
    } else if (!caravan) {
        s.Set("Experience", Printf("%s (%d)", u.GetExperienceName().c_str(), u.m_nExperience));
        s.Set("Productivity", Printf("%d", u.m_nProductivity));
    }
    // The player's own id in the city field means that the government pays. The test for empty
    // keeps a unit without a city from matching an empty player id.
    if (!u.m_strSupportCityId.empty() && u.m_strSupportCityId == GetIDPlayer())
        s.Set("Support City", "Your government");
    else
        s.Set("Support City", HasCity(u.m_strSupportCityId) ? CityName(u.m_strSupportCityId) : "No support city");
    s.Set("Unit Name", u.m_strName);
}

void CUnitPanelTexts::FillShip(InfoSheet& s, const CGameShip& ship, Mode mode, unsigned position,
                               unsigned count) {
    const bool group = mode == Mode::Group;
    s.Set("Experience", Printf("%s (%d)", ship.GetExperienceName().c_str(), ship.m_nExperience));
    if (group) s.Set("Pager", Printf("%u Ship from %u", position, count));
    // A missing hull is tested here because ItemName would return an empty text for it, while
    // group mode shows "error".
    if (NoCode(ship.m_strHullCode))
        s.Set("Hull", group ? "error" : "");
    else
        s.Set("Hull", ItemName(ship.m_strHullCode, "Unknown hull"));
    s.Set("Weapon", ItemName(ship.m_strWeaponCode, "Unknown weapon"));
    s.Set("Attack", WithLevel(ship.m_nAttack, ship.GetExperienceLevel()));
    s.Set("Ammo", OrDash(ship.m_nAmmo));
    s.Set("Range", OrDash(ship.m_nRange));
    s.Set("Quantity", OrDash(ship.m_nWeaponCount));
    s.Set("Cargo", Printf("%d", ship.m_nCapacity));
    s.Set("Damage", Printf("%d", ship.m_nHullStrength));
    s.Set("Ship Speed", Printf("%d", ship.m_nSpeed));
    s.Set("Crew", Printf("%u", unsigned{ship.m_nCrew}));
    // Zero support is a dash in group mode but "0" in single mode. Unlike a unit's cost, it is not
    // multiplied by the crew.
    s.Set("Support", group ? OrDash(ship.m_nSupport) : Printf("%u", unsigned{ship.m_nSupport}));
    const std::string& city = ship.m_strSupportCityId;
    // For a city that cannot be found, group mode goes by whether the id is empty, single mode by
    // whether the player owns the ship.
    if (HasCity(city))
        s.Set("Support City", CityName(city));
    else if (group)
        s.Set("Support City", city.empty() ? "No support city" : "unknown city");
    else
        s.Set("Support City", ship.GetOwnerId() == GetIDPlayer() ? "No support city" : "Unknown support city");
    s.Set("Ship Name", ship.m_strName);
}

// Caravans and spies get one fixed picture. Other units get up to three, all at the same point, in
// the order equipment, armor, weapon; that order must stay if they are painted one over the other.
std::vector<InfoPicture> CUnitPanelTexts::UnitPictures(const CGameUnit& u, int x, int y) {
    // Cells are 36 high, so source offsets 36, 216 and 252 are rows 1, 6 and 7, counted from zero.
    auto sys9 = [x, y](int srcY) { return InfoPicture{"sys9", 0, srcY, 48, 36, x, y, true}; };
    if (u.IsCaravan()) return {sys9(36)};
    if (u.IsSpy()) return {sys9(252)};
    std::vector<InfoPicture> pictures;
    if (NoCode(u.m_strEquipmentCode))
        pictures.push_back(sys9(216));
    else
        pictures.push_back({u.m_strEquipmentCode, 0, 0, 48, 36, x, y, true});
    // Colonists have no armor picture, as their armor code stands for people.
    if (!NoCode(u.m_strArmorCode) && u.m_strArmorCode != kResourcePeople)
        pictures.push_back({u.m_strArmorCode, 0, 0, 48, 36, x, y, true});
    if (!NoCode(u.m_strWeaponCode)) pictures.push_back({u.m_strWeaponCode, 0, 0, 48, 36, x, y, true});
    return pictures;
}

std::vector<InfoPicture> CUnitPanelTexts::ShipPictures(const CGameShip& ship, int x, int y) {
    if (NoCode(ship.m_strHullCode)) return {};
    return {{ship.m_strHullCode, 0, 0, 48, 36, x, y, true}};
}
