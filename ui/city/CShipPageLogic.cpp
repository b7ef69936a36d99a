/*
 * Lets the player put a ship together from the hulls and weapons in a city, or from a saved
 * design, and checks whether it can be built. One draft ship, owned by the page, takes the
 * choices, while m_nCrew, m_nQuantity and m_nLargest hold the crew and weapon numbers beside it.
 * Fill comes first for a city: it reads the recruit limit and applies the first design. Later
 * choices change the draft, Show reads its figures, and CreateCheck copies the pending numbers and
 * the name into it before testing.
 */
#include "ui/city/CShipPageLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShipType.h"
#include "ui/city/CityStockRules.h"

namespace {

CGameModel* Model() { return Reg().m_pGameModel; }

// An empty code means that nothing is chosen and never reaches the model.
const CGameResource* Item(const std::string& code) {
    return code.empty() || !Model() ? nullptr : Model()->GetResource(code);
}

// Which values of a resource fill the four cells after its name and quantity, in this order.
const int kHullValues[] = {1, 2, 5, 7};
const int kWeaponValues[] = {1, 2, 3, 6};

std::int16_t MaxCrew(const CGameResource& hull) { return ResourceValue(hull, 2); }

}  // namespace

CShipPageLogic::CShipPageLogic() : m_pShip(std::make_unique<CGameShip>()) { m_pShip->m_strName = kNewShip; }

// The first row has an empty code and stands for no choice; passed to ChooseHull or ChooseWeapon,
// it clears that part.
std::vector<CShipPageLogic::ItemRow> CShipPageLogic::Rows(const CGameCity& city, ItemList list) {
    std::vector<ItemRow> rows{{"", {list == HULLS ? "no hull" : "no weapon"}}};
    const char letter = list == HULLS ? 'v' : 'c';
    const int* values = list == HULLS ? kHullValues : kWeaponValues;
    for (const CityResource* entry : city.m_ListCityResource) {
        const CGameResource* resource = entry->m_pResource;
        // The first letter of the code separates the two kinds: v for hulls, c for weapons.
        if (!resource || resource->m_strCode.empty() || resource->m_strCode[0] != letter) continue;
        ItemRow row{resource->m_strCode, {resource->m_strName, UnsignedText(entry->m_nQuantity)}};
        for (int i = 0; i < 4; ++i) row.cells.push_back(UnsignedText(ResourceValue(*resource, values[i])));
        rows.push_back(row);
    }
    return rows;
}

// Sorts a copy of the list, so the model keeps its own order. Designs whose names compare equal
// stay in that order. The pointers still belong to the model.
std::vector<CGameShipType*> CShipPageLogic::SortedTypes() {
    std::vector<CGameShipType*> types;
    if (const CGameModel* model = Model())
        for (CGameShipType* type : model->m_ListShipType) types.push_back(type);
    std::stable_sort(types.begin(), types.end(),
                     [](const CGameShipType* a, const CGameShipType* b) { return NameLess(a->m_strName, b->m_strName); });
    return types;
}

void CShipPageLogic::Fill(const CGameCity& city) {
    // Must be read before FillTypes, because ApplyDesign compares the crew of the hull with it.
    m_nRecruitLimit = city.GetRecruitLimit();
    // A selected resource that the city has run out of is no longer kept as the selection.
    if (!m_strSelected.empty() && city.GetResourceQuantity(m_strSelected) <= 0) m_strSelected.clear();
    FillTypes(city);
}

// Applies the first design by name, so each call replaces the hull and weapon of the draft.
// Without designs both are removed and the weapon numbers are 0.
void CShipPageLogic::FillTypes(const CGameCity& city) {
    m_Types = SortedTypes();
    if (!m_Types.empty()) {
        m_nType = 0;
        ApplyDesign(city, m_Types.front());
    } else {
        m_nType = -1;
        m_pShip->SetHull(nullptr);
        m_pShip->SetWeapon(nullptr, 0);
        m_nLargest = m_nQuantity = 0;
    }
}

// Takes hull and weapon from the design, then sets the crew by the city. A hull for 50 with a
// recruit limit of 40 gets a crew of 0, which CreateCheck refuses later.
void CShipPageLogic::ApplyDesign(const CGameCity& city, const CGameShipType* type) {
    m_pShip->SetShipType(type);
    // The crew follows the hull as a hull choice sets it; none when the city cannot give it.
    const CGameResource* hull = Item(m_pShip->m_strHullCode);
    m_nCrew = hull && !m_pShip->m_strHullCode.empty() && MaxCrew(*hull) <= m_nRecruitLimit ? MaxCrew(*hull) : 0;
    // Raised to 0 before the cast, since -1 would turn into 65535.
    m_pShip->SetCrew(static_cast<std::uint16_t>(std::max(m_nCrew, 0)));
    m_nLargest = m_pShip->m_strWeaponCode.empty() ? 0 : std::max(city.GetResourceQuantity(m_pShip->m_strWeaponCode), 0);
    m_nQuantity = m_pShip->m_nWeaponCount;
}

// If the city lacks the crew, the refusal comes before the draft is touched: the old hull and crew
// stay, though m_strSelected already names the new one. An unknown or empty code removes the hull
// and is no refusal.
std::string CShipPageLogic::ChooseHull(const CGameCity& city, const std::string& code) {
    m_nRecruitLimit = city.GetRecruitLimit();
    const CGameResource* hull = Item(code);
    if (hull) {
        m_strSelected = code;
        if (MaxCrew(*hull) > m_nRecruitLimit) return kNoCrew;
        m_nCrew = MaxCrew(*hull);
        m_pShip->SetCrew(static_cast<std::uint16_t>(std::max(m_nCrew, 0)));
        m_pShip->SetHull(hull);
    } else {
        m_nCrew = 0;
        m_pShip->SetCrew(0);
        m_pShip->SetHull(nullptr);
        m_strSelected.clear();
    }
    return "";
}

void CShipPageLogic::ChooseWeapon(const CGameCity& city, const std::string& code) {
    const CGameResource* weapon = Item(code);
    if (weapon) {
        m_strSelected = code;
        std::int64_t largest = std::max(city.GetResourceQuantity(code), 0);
        if (m_pShip->m_strWeaponCode == code) largest += m_pShip->m_nWeaponCount;
        // The number of weapons is handed to the ship in 16 bits, so the limit stops at 65535; the
        // sum is kept in 64 bits until then.
        m_nLargest = static_cast<std::int32_t>(std::min<std::int64_t>(largest, 65535));
        // The quantity set for the former weapon is kept and only lowered: 30 becomes 20 when 20
        // is the most of the new one.
        m_nQuantity = std::min(m_nQuantity, m_nLargest);
        m_pShip->SetWeapon(weapon, static_cast<std::uint16_t>(m_nQuantity));
    } else {
        m_pShip->SetWeapon(nullptr, 0);
        m_nLargest = m_nQuantity = 0;
        m_strSelected.clear();
    }
}

// The pointers in m_Types may be older than the list in the model. The chosen one is first looked
// for in a fresh list, by address only, and read only when it is still there. Otherwise nothing
// changes.
void CShipPageLogic::ChooseDesign(const CGameCity& city, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Types.size()) return;
    const std::vector<CGameShipType*> present = SortedTypes();
    const CGameShipType* type = m_Types[index];
    if (std::find(present.begin(), present.end(), type) == present.end()) return;
    m_nType = index;
    m_strName = type->m_strName;
    m_nRecruitLimit = city.GetRecruitLimit();
    ApplyDesign(city, type);
}

// Bounded by m_nLargest, so a weapon must be chosen first; without one the result is 0.
void CShipPageLogic::SetQuantity(std::int64_t quantity) {
    m_nQuantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(quantity, 0, m_nLargest));
    m_pShip->SetWeaponCount(static_cast<std::uint16_t>(m_nQuantity));
}

// Returns the first reason against building, or an empty text. It changes the draft even when it
// refuses, because crew, weapon count and name are written to it first.
std::string CShipPageLogic::CreateCheck(const CGameCity& city) {
    const std::string resources = "There is not enough resources in the city to equip the ship.";
    CGameShip& ship = *m_pShip;
    ship.SetCrew(static_cast<std::uint16_t>(std::max(m_nCrew, 0)));
    ship.SetWeaponCount(static_cast<std::uint16_t>(m_nQuantity));
    ship.m_strName = m_strName;
    if (ship.m_strHullCode.empty()) return "Don't select shiphull.";
    // Read again, as the city may have changed since the hull was chosen.
    m_nRecruitLimit = city.GetRecruitLimit();
    if (m_nCrew <= 0 || m_nCrew > m_nRecruitLimit) return kNoCrew;
    if (city.GetResourceQuantity(ship.m_strHullCode) < 1) return resources;
    // A ship without a weapon skips the stock test.
    if (!ship.m_strWeaponCode.empty() && city.GetResourceQuantity(ship.m_strWeaponCode) < ship.m_nWeaponCount)
        return resources;
    const CGameResource* hull = Item(ship.m_strHullCode);
    const CGameResource* weapon = Item(ship.m_strWeaponCode);
    // Each crew member weighs kCrewLoad and each weapon its value 6; together they may reach value
    // 7 of the hull but not pass it. 64 bits keep the products from overflowing.
    const std::int64_t load = std::int64_t{kCrewLoad} * m_nCrew +
                              (weapon && !ship.m_strWeaponCode.empty() ? std::int64_t{ResourceValue(*weapon, 6)} * ship.m_nWeaponCount : 0);
    if (!hull || ResourceValue(*hull, 7) < load) return "The hull cannot carry this crew and these weapons.";
    const CGameModel* model = Model();
    // The nation's limit counts the new crew as well, and a missing model is refused with the same
    // text.
    if (!model || !model->CheckPopulationLimit(GetIDPlayer(), m_nCrew))
        return "Number of people in your units and ships exceeds 50% of the nation's population.";
    return "";
}

// Reads the draft as it stands, so m_nCrew or m_nQuantity show up only once they have been passed
// to the ship.
CShipPageLogic::Figures CShipPageLogic::Show() const {
    const CGameShip& ship = *m_pShip;
    Figures f;
    const CGameResource* hull = Item(ship.m_strHullCode);
    const CGameResource* weapon = Item(ship.m_strWeaponCode);
    f.hull = hull && !ship.m_strHullCode.empty() ? hull->m_strName : std::string();
    f.weapon = weapon && !ship.m_strWeaponCode.empty() ? weapon->m_strName : std::string("no weapon");
    f.attack = ship.m_nAttack;
    f.ammo = ship.m_nAmmo;
    f.range = ship.m_nRange;
    f.cargo = ship.m_nCapacity;
    f.quantity = ship.m_nWeaponCount;
    f.damage = ship.m_nHullStrength;
    f.speed = ship.m_nSpeed;
    f.crew = ship.m_nCrew;
    return f;
}

// The designs are saved only after a successful removal. FillTypes must follow, because m_Types
// would otherwise still hold the removed pointer; it also applies the first remaining design.
bool CShipPageLogic::DeleteDesign(const CGameCity& city, const CGameShipType* type) {
    CGameModel* model = Model();
    if (!model || !model->m_ListShipType.DeleteUnitType(type)) return false;
    model->WriteShipTypes();
    FillTypes(city);
    return true;
}

void CShipPageLogic::SaveDesign(const CGameCity& city) {
    CGameModel* model = Model();
    if (!model) return;
    auto type = std::make_unique<CGameShipType>();
    // A name longer than 25 bytes is cut.
    type->m_strName = m_strName.substr(0, 25);
    type->m_nWeaponCount = static_cast<std::uint16_t>(m_nQuantity);
    type->m_strHullCode = m_pShip->m_strHullCode;
    type->m_strWeaponCode = m_pShip->m_strWeaponCode;
    // The list takes over the ownership, so type must not be used after this line.
    model->m_ListShipType.AddHead(std::move(type));
    model->WriteShipTypes();
    // The new design takes its place by name, and the first of the list is applied, which need not
    // be the one just saved.
    FillTypes(city);
}
