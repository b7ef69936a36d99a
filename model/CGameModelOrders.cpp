// The model operations of the orders: groups, units, ships, buildings, cities
// and routes are made and removed here, with their effects on the cities'
// people, money and stock, the id tables, the map's lists and the pictures.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/collections/CIdTables.h"

namespace {

// Colonists' armour: each person costs the city food and money instead of an item.
constexpr std::int32_t kColonistFood = 6;
// With these rates 100 colonists cost 600 food and 200 money.
constexpr std::int32_t kColonistMoney = 2;

// What a spy costs and is worth when it is recruited.
constexpr std::int16_t kSpySpeed = 3;
constexpr std::int16_t kSpySkill = 8;
constexpr std::int16_t kSpyExperience = 8;

// A unit holds at most this many people, or this much cargo.
constexpr std::int64_t kMaxUnitLoad = UINT16_MAX;

// Stores a new object under its id unless the id is empty or taken: a second
// object under one key would take the place of the first while cells and lists
// still point to it.
template <class T>
T* StoreNew(CObjectMap<T>& map, std::unique_ptr<T> object) {
    // The key is copied because the object is moved into the map below. When the id is refused,
    // the object is freed on return and the caller gets null.
    const std::string key = object->m_strId;
    if (key.empty() || map.Contains(key)) return nullptr;
    T* stored = nullptr;
    map.Put(key, std::move(object), &stored);
    return stored;
}

// Also the guard against null: RemoveCity passes null items to CreateUnit, which reads m_strCode
// behind this test.
bool IsItem(const CGameResource* resource) {
    return !IsNoItem(resource);
}
bool IsItemCode(const std::string& code) {
    return !code.empty() && code != kResourceNone;
}

std::int32_t Times(std::int64_t amount, std::int64_t count) {
    // The product is formed in 64 bits and then clamped, so a large amount ends at the 32-bit
    // limit instead of wrapping.
    return ClampToInt32(amount * count);
}

void AddPeople(std::int32_t& field, std::int64_t people) {
    // The sum is formed in 64 bits, which is why callers widen a count before negating it. The
    // result is held to the 32-bit range, not to zero: a field may become negative.
    field = ClampToInt32(field + people);
}

// Loads above what one unit carries go into several units of at most kMaxUnitLoad
// each, so that nothing the city held is lost; a load of 0 is one empty unit.
std::vector<std::uint16_t> SplitLoad(std::int64_t amount) {
    std::vector<std::uint16_t> loads;
    do {
        // 150000 gives 65535, 65535 and 18930. A negative amount is taken off in full in the first
        // pass, so it ends the loop and gives one load of 0, just like 0 itself.
        const std::int64_t load = std::min(amount, kMaxUnitLoad);
        loads.push_back(static_cast<std::uint16_t>(std::max<std::int64_t>(load, 0)));
        amount -= load;
    } while (amount > 0);
    return loads;
}

// The ruin keeps the number part of the city's id under the owner "***"; when
// another ruin has that id already, a suffix keeps both.
std::string RuinId(const CMapCity& cities, const std::string& id) {
    // The first three characters are replaced: "abc12" becomes "***12", and if that is taken
    // "***12_2", then "***12_3". An id of three characters or fewer becomes "***" alone.
    const std::string base = "***" + (id.size() > 3 ? id.substr(3) : std::string());
    std::string key = base;
    for (int n = 2; cities.Contains(key); ++n) key = base + "_" + std::to_string(n);
    return key;
}

}  // namespace

// Groups.

CGameArmy* CGameModel::CreateArmy(const CGameUnit* unit, short x, short y) {
    // The army takes its id from the unit's m_strCarrierId, so the unit must carry the new army's
    // id already. It should also be in m_MapUnit by now, because the picture set below is worked
    // out from the stored units.
    if (!unit) return nullptr;
    auto made = std::make_unique<CGameArmy>();
    made->m_strId = unit->m_strCarrierId;
    made->m_strName = unit->m_strName;
    made->m_nSpeed = unit->m_nSpeed;
    made->m_nX = x;
    made->m_nY = y;
    made->m_nTimeLeft = 0;
    // A spy group keeps its unit's experience in m_nPrisoners; for a spy fresh from CreateSpy that
    // is 8.
    if (made->IsSpyGroup()) made->m_nPrisoners = static_cast<std::uint16_t>(unit->m_nExperience);
    made->m_bReady = unit->m_bReady;
    // Storing comes before the id table and the map, so a refused id leaves both untouched.
    CGameArmy* army = StoreNew(m_MapArmy, std::move(made));
    if (!army) return nullptr;
    RegisterArmy(*army);
    AddMoveObject(x, y, army);
    SetArmyPicture(army);
    army->SetBunnerBitBuf();
    return army;
}

// Works like CreateArmy: the id comes from the ship's m_strFleetId, and the ship must be stored
// first for the picture to count its attack. The fleet itself gets no name.
CGameFleet* CGameModel::CreateFleet(const CGameShip* ship, short x, short y) {
    if (!ship) return nullptr;
    auto made = std::make_unique<CGameFleet>();
    made->m_strId = ship->m_strFleetId;
    made->m_strName = "";
    made->m_nSpeed = ship->m_nSpeed;
    made->m_nX = x;
    made->m_nY = y;
    made->m_nTimeLeft = 0;
    made->m_bReady = ship->m_bReady;
    CGameFleet* fleet = StoreNew(m_MapFleet, std::move(made));
    if (!fleet) return nullptr;
    RegisterFleet(*fleet);
    AddMoveObject(x, y, fleet);
    SetFleetPicture(fleet);
    fleet->SetBunnerBitBuf();
    return fleet;
}

bool CGameModel::ChangeArmyId(CGameArmy* army, const std::string& newId) {
    // The army must be the very object the live collection holds under its id; a copy from the
    // start-of-turn collections is refused.
    if (!army || newId.empty() || m_MapArmy.Lookup(army->m_strId) != army) return false;
    const std::string oldId = army->m_strId;
    // The step that can fail comes before the units are touched, so a taken id leaves army and
    // units as they were.
    if (!m_MapArmy.Rekey(oldId, newId)) return false;
    // Units are tied to their army by id text, not by pointer; without this pass they would belong
    // to no army after the change.
    for (CGameUnit* unit : m_MapUnit) {
        if (unit->m_strCarrierId == oldId) unit->m_strCarrierId = newId;
    }
    army->m_strId = newId;
    RegisterArmyId(newId);
    return true;
}

void CGameModel::DeleteArmy(CGameArmy* army) {
    m_MapArmy.Remove(army);
}

void CGameModel::DeleteFleet(CGameFleet* fleet) {
    m_MapFleet.Remove(fleet);
}

std::int16_t CGameModel::GetArmySpeed(const CGameArmy* army) const {
    // Null gives -1, the same answer as for a group without units.
    return army ? m_MapUnit.GetMinSpeed(army->m_strId) : -1;
}

std::int16_t CGameModel::GetFleetSpeed(const CGameFleet* fleet) const {
    return fleet ? m_MapShip.GetMinSpeed(fleet->m_strId) : -1;
}

// Units and ships.

CGameUnit* CGameModel::CreateUnit(const std::string& id, const std::string& armyId, const std::string& name,
                                  std::uint16_t people, CGameCity* city, const CGameResource* weapon,
                                  const CGameResource* armor, const CGameResource* equipment) {
    // All refusals stand here, before the id is registered and the city is charged. Because the id
    // is tested now, the StoreNew at the end cannot refuse it and lose a unit that the city has
    // already paid for.
    if (!city || id.empty() || m_MapUnit.Contains(id)) return nullptr;
    auto made = std::make_unique<CGameUnit>();
    made->m_strId = id;
    made->m_strCarrierId = armyId;
    made->m_strName = name;
    made->m_strSupportCityId = city->m_strId;
    made->SetPeople(people);
    made->SetWeapon(weapon);
    made->SetArmor(armor);
    made->SetEquipment(equipment);
    made->m_bReady = 0;
    RegisterUnit(*made);

    // The people leave the population and also use up the recruit limit: 200 recruits lower both
    // by 200. Weapon, equipment and ordinary armour then cost one piece per person.
    AddPeople(city->m_nPopulation, -std::int64_t{people});
    AddPeople(city->m_nRecruitLimit, -std::int64_t{people});
    city->m_bRecruited = 1;
    if (IsItem(weapon)) city->DecreaseResource(people, weapon->m_strCode);
    if (IsItem(equipment)) city->DecreaseResource(people, equipment->m_strCode);
    if (IsItem(armor)) {
        // Colonists are marked by the armour code kResourcePeople. They are charged by the two
        // rates above instead of one piece each: 100 people cost 200 money and 600 food.
        // DisbandUnitInCity pays back by the same rates.
        if (armor->m_strCode == kResourcePeople) {
            city->DecreaseResource(Times(kColonistMoney, people), kResourceMoney);
            city->DecreaseResource(Times(kColonistFood, people), kResourcePeople);
        } else {
            city->DecreaseResource(people, armor->m_strCode);
        }
    }
    return StoreNew(m_MapUnit, std::move(made));
}

CGameUnit* CGameModel::CreateCaravan(bool treasury, const std::string& id, const std::string& armyId,
                                     CGameCity* city, const CGameResource* cargo, const std::string& name,
                                     std::uint16_t quantity) {
    if (!city || id.empty() || m_MapUnit.Contains(id)) return nullptr;
    auto made = std::make_unique<CGameUnit>();
    made->m_strId = id;
    made->m_strCarrierId = armyId;
    made->m_strName = name;
    // A treasury caravan is supported by the player, so it does not depend on the city that loaded
    // it. The cargo still comes out of that city's stock below.
    made->m_strSupportCityId = treasury ? GetIDPlayer() : city->m_strId;
    // For a caravan the people field holds the size of the load, and UnloadCaravan reads it back
    // from there. No people leave the city.
    made->SetPeople(quantity);
    made->SetCargo(cargo);
    made->m_bReady = 0;
    made->m_fPrice = 0;
    RegisterUnit(*made);
    if (IsItem(cargo)) city->DecreaseResource(quantity, cargo->m_strCode);
    return StoreNew(m_MapUnit, std::move(made));
}

CGameUnit* CGameModel::CreateMoneyCaravan(const std::string& id, const std::string& armyId,
                                          const std::string& name, std::uint16_t amount) {
    const CGameGovernment* government = GetGovernment(GetIDPlayer());
    // Without the player's government there is nobody to own the money, so nothing is made.
    if (!government || id.empty() || m_MapUnit.Contains(id)) return nullptr;
    auto made = std::make_unique<CGameUnit>();
    made->m_strId = id;
    made->m_strCarrierId = armyId;
    made->m_strName = name;
    made->m_strSupportCityId = government->m_strId;
    // The amount goes into the people field and the cargo code into the armour field, the same two
    // fields that UnloadCaravan reads. Weight and speed are set by hand because no cargo resource
    // is passed in from which they could be taken.
    made->m_nPeople = amount;
    made->m_strArmorCode = kResourceMoney;
    made->m_nWeight = 1;
    made->m_nSpeed = 2;
    made->m_bReady = 0;
    RegisterUnit(*made);
    // The treasury pays through RecalcGovernment, which counts the caravan as committed money.
    return StoreNew(m_MapUnit, std::move(made));
}

CGameUnit* CGameModel::CreateSpy(const std::string& id, const std::string& armyId, const std::string& name,
                                 CGameCity*) {
    const CGameGovernment* government = GetGovernment(GetIDPlayer());
    if (!government || id.empty() || m_MapUnit.Contains(id)) return nullptr;
    auto made = std::make_unique<CGameUnit>();
    made->m_strId = id;
    made->m_strCarrierId = armyId;
    made->m_strName = name;
    // The government supports the spy, and no city loses people or goods here.
    made->m_strSupportCityId = government->m_strId;
    made->SetPeople(1);
    made->SetWeapon(nullptr);
    made->SetArmor(nullptr);
    made->SetEquipment(nullptr);
    // These values are set after the setters above, so they stand whatever the setters put into
    // the same fields.
    made->m_nSpeed = kSpySpeed;
    made->m_nProductivity = kSpySkill;
    made->m_nExperience = kSpyExperience;
    // The support cost is fitted to the 16-bit field instead of being cut off to its low bits.
    made->m_nSupport = SaturatedField<std::uint16_t>(government->m_nSpySupportCost);
    made->m_bReady = 0;
    RegisterUnit(*made);
    return StoreNew(m_MapUnit, std::move(made));
}

CGameShip* CGameModel::CreateShip(const std::string& id, const std::string& fleetId, const std::string& name,
                                  std::uint16_t crew, CGameCity* city, const CGameResource* weapon,
                                  std::uint16_t weaponCount, const CGameResource* hull) {
    // As in CreateUnit, every refusal comes before the city is charged, and the id tested here is
    // still free when the ship is stored.
    if (!city || id.empty() || m_MapShip.Contains(id)) return nullptr;
    auto made = std::make_unique<CGameShip>();
    made->m_strId = id;
    made->m_strFleetId = fleetId;
    made->m_strName = name;
    made->m_strSupportCityId = city->m_strId;
    made->SetCrew(crew);
    made->SetWeapon(weapon, weaponCount);
    made->SetHull(hull);
    made->m_bReady = 0;
    RegisterShip(*made);

    // The crew is charged like recruits, but weapons are counted for the whole ship and the hull
    // is a single piece. A crew of 50 with 10 weapons costs 50 people, 10 weapons and 1 hull.
    AddPeople(city->m_nPopulation, -std::int64_t{crew});
    AddPeople(city->m_nRecruitLimit, -std::int64_t{crew});
    city->m_bRecruited = 1;
    if (IsItem(weapon)) city->DecreaseResource(weaponCount, weapon->m_strCode);
    if (IsItem(hull)) city->DecreaseResource(1, hull->m_strCode);
    return StoreNew(m_MapShip, std::move(made));
}

CGameUnit* CGameModel::UpgradeUnit(CGameUnit* unit, std::uint16_t people, CGameCity* city,
                                   const CGameResource* weapon, const CGameResource* armor,
                                   const CGameResource* equipment) {
    // With no unit or no city nothing changes, and the caller gets back the pointer it passed.
    if (!unit || !city) return unit;
    const std::uint16_t oldPeople = unit->m_nPeople;
    // The unit is first given back whole and then taken again in its new form, so the city pays
    // the difference. From 100 to 150 people the population gains 100 and loses 150, and the
    // recruit limit falls by 50. From 100 to 80 the population ends 20 higher and the recruit
    // limit is unchanged.
    AddPeople(city->m_nPopulation, oldPeople);
    if (people > oldPeople) {
        AddPeople(city->m_nRecruitLimit, -std::int64_t{people - oldPeople});
        city->m_bRecruited = 1;
    }
    // Every item comes back one unit per person, the colonists' armour too.
    for (const CText* code :
         {&unit->m_strWeaponCode, &unit->m_strArmorCode, &unit->m_strEquipmentCode}) {
        // Must run before the setters below, which overwrite the item codes and the number of
        // people that this refund is based on.
        if (IsItemCode(*code)) city->IncreaseResource(oldPeople, *code);
    }

    unit->m_strSupportCityId = city->m_strId;
    unit->m_bReady = 0;
    // Comes before SetPeople, while the unit still holds its old number of people to scale from.
    unit->ScaleExperience(people);
    unit->SetPeople(people);
    unit->SetWeapon(weapon);
    unit->SetArmor(armor);
    unit->SetEquipment(equipment);

    AddPeople(city->m_nPopulation, -std::int64_t{people});
    // Colonists' armour is charged one piece per person here, in step with the refund above and
    // unlike the food and money of CreateUnit.
    for (const CGameResource* item : {weapon, armor, equipment}) {
        if (IsItem(item)) city->DecreaseResource(people, item->m_strCode);
    }
    // Population and stock have changed in several steps, so the city's figures are worked out
    // again once at the end.
    RecalcCity(city);
    return unit;
}

// Undoes the charges of CreateUnit: the people return to the population, items return one per
// person, and 100 colonists bring back 600 food and 200 money. The recruit limit is not raised
// again.
void CGameModel::DisbandUnitInCity(CGameUnit* unit, CGameCity* city) {
    if (!unit || !city) return;
    const std::uint16_t people = unit->m_nPeople;
    AddPeople(city->m_nPopulation, people);
    if (IsItemCode(unit->m_strWeaponCode)) city->IncreaseResource(people, unit->m_strWeaponCode);
    if (IsItemCode(unit->m_strEquipmentCode)) city->IncreaseResource(people, unit->m_strEquipmentCode);
    if (unit->m_strArmorCode == kResourcePeople) {
        city->IncreaseResource(Times(kColonistFood, people), kResourcePeople);
        city->IncreaseResource(Times(kColonistMoney, people), kResourceMoney);
    } else if (IsItemCode(unit->m_strArmorCode)) {
        city->IncreaseResource(people, unit->m_strArmorCode);
    }
    // The people move from a unit into a city, so the government's total gets 0 and just its
    // people in units fall. The owner is read from the unit, so this must come before the unit is
    // deleted.
    AddGovernmentPopulation(unit->GetOwnerId(), 0, -std::int32_t{people});
    DeleteUnit(unit);
}

void CGameModel::UnloadCaravan(CGameUnit* caravan, CGameCity* city) {
    if (!caravan || !city) return;
    // A reference into the caravan, valid until DeleteUnit; the cargo is therefore handled first.
    const std::string& cargo = caravan->m_strArmorCode;
    const std::uint16_t quantity = caravan->m_nPeople;
    if (cargo.empty()) {
        // An empty caravan delivers nothing.
    } else if (cargo[0] == 'd') {
        // The first letter of the cargo code chooses the target: d adds to the city's caravan
        // money and p to its food, while other goods go into the stock list.
        AddPeople(city->m_nMoneyCaravan, quantity);
    } else if (cargo[0] == 'p') {
        AddPeople(city->m_nFood, quantity);
    } else {
        city->IncreaseResource(quantity, cargo);
    }
    DeleteUnit(caravan);
    // Runs after the caravan is gone, so the new figures of the city do not count it any more.
    RecalcCity(city);
}

void CGameModel::DeleteUnit(CGameUnit* unit) {
    if (!unit) return;
    // The building names its builder by id. The name is cleared so that it does not refer to a
    // unit that no longer exists; DeleteBuilding clears the link from the other side.
    if (!unit->m_strBuildingId.empty()) {
        if (CGameBuilding* building = GetBuilding(unit->m_strBuildingId)) building->m_strBuilderId.clear();
    }
    m_MapUnit.Remove(unit);
}

void CGameModel::DeleteShip(CGameShip* ship) {
    m_MapShip.Remove(ship);
}

void CGameModel::AddGovernmentPopulation(const std::string& governmentId, std::int32_t population,
                                         std::int32_t unitPopulation) {
    // An unknown government is passed over without a message, so callers need not test for it.
    CGameGovernment* government = GetGovernment(governmentId);
    if (!government) return;
    AddPeople(government->m_nPopulation, population);
    AddPeople(government->m_nPeopleInUnits, unitPopulation);
}

// Buildings and cities.

CGameBuilding* CGameModel::CreateMapBuilding(CGameUnit* builder, CGameCity* payingCity,
                                             const std::string& typeCode, const std::string& name, short x,
                                             short y) {
    const CGameBuildingType* type = GetBuildingType(typeCode);
    if (!type || !builder || !payingCity) return nullptr;
    // A number held by a building the table does not know is skipped.
    std::string id;
    do {
        // An empty id means that no number is left. It ends the loop as well, and nothing has been
        // changed by then.
        id = NewBuildingId();
    } while (!id.empty() && m_MapBuilding.Contains(id));
    if (id.empty()) return nullptr;
    auto made = std::make_unique<CGameBuilding>();
    made->m_strId = id;
    made->m_strType = typeCode;
    made->m_strName = name;
    made->m_nX = x;
    made->m_nY = y;
    made->m_bFinished = 0;
    // The cost depends on the terrain of the cell and is fixed when the building is begun.
    made->m_nBuildCost = GetBuildCost(x, y, type);
    made->m_strBuilderId = builder->m_strId;
    made->m_nLevel = static_cast<std::uint16_t>(type->m_nLevel);
    made->m_strCityId.clear();

    // Builder and building name each other by id. The army picture follows this link to show the
    // builder row while the building is unfinished.
    builder->m_strBuildingId = id;
    // The money is taken from the city's construction budget, the material from its stock.
    AddPeople(payingCity->m_nConstruction, -std::int64_t{type->m_nMoneyCost});
    payingCity->DecreaseResource(type->m_nResourceQuantity, type->m_strResourceForBuild);

    // The id was found free above, so storing succeeds and the result needs no test for null.
    CGameBuilding* building = StoreNew(m_MapBuilding, std::move(made));
    CMapBuilding::Register(*building);
    m_GameMap.AddObject(x, y, building);
    return building;
}

CGameBuilding* CGameModel::CreateCityBuilding(CGameCity* city, const std::string& id,
                                              const std::string& typeCode, std::int32_t people,
                                              const std::string& name) {
    const CGameBuildingType* type = GetBuildingType(typeCode);
    // A negative number of people is refused because it is stored unsigned below and would turn
    // into a huge count.
    if (!type || !city || people < 0 || id.empty() || m_MapBuilding.Contains(id)) return nullptr;
    auto made = std::make_unique<CGameBuilding>();
    made->m_strId = id;
    made->m_strType = typeCode;
    made->m_strName = name;
    made->m_strCityId = city->m_strId;
    // The building takes the city's position, which also decides its build cost. Unlike a map
    // building it is not hung into the cell's list here; m_strCityId ties it to the city.
    made->m_nX = city->m_nX;
    made->m_nY = city->m_nY;
    made->m_bFinished = 0;
    made->m_nBuildCost = GetBuildCost(city->m_nX, city->m_nY, type);
    made->m_nPeople = static_cast<std::uint32_t>(people);
    made->m_nLevel = static_cast<std::uint16_t>(type->m_nLevel);
    made->m_pBitBuf = GetPicture(typeCode);
    made->m_bReady = 0;

    AddPeople(city->m_nConstruction, -std::int64_t{type->m_nMoneyCost});
    // The workers are counted among the city's other people: 50 workers raise m_nPeopleOther by
    // 50.
    AddPeople(city->m_nPeopleOther, people);
    city->DecreaseResource(type->m_nResourceQuantity, type->m_strResourceForBuild);

    CGameBuilding* building = StoreNew(m_MapBuilding, std::move(made));
    CMapBuilding::Register(*building);
    return building;
}

void CGameModel::DeleteBuilding(CGameBuilding* building) {
    // Goes on just for the object that the live collection holds under this id, so a start-of-turn
    // copy is never taken off the map or removed.
    if (!building || m_MapBuilding.Lookup(building->m_strId) != building) return;
    CGameCity* fortified = !building->m_strType.empty() && building->m_strType[0] == 'f'
                               ? GetCity(building->m_strCityId)
                               : nullptr;
    // Nothing may point to the building once it is freed: its cell and its builder let go of it.
    m_GameMap.DeleteObject(building->m_nX, building->m_nY, building);
    // Units are searched by the building's id, so every unit that names it lets go, not just the
    // one in m_strBuilderId.
    for (CGameUnit* unit : m_MapUnit) {
        if (unit->m_strBuildingId == building->m_strId) unit->m_strBuildingId.clear();
    }
    m_MapBuilding.Remove(building);
    // The city was looked up while the building still existed, but the count must wait for the
    // removal or it would still include this building.
    if (fortified) fortified->RecountDefence();
}

void CGameModel::DeleteCityBuildings(CGameCity* city) {
    if (!city) return;
    // The buildings are gathered first because DeleteBuilding removes from m_MapBuilding, which
    // must not change while it is being walked.
    std::vector<CGameBuilding*> doomed;
    for (CGameBuilding* building : m_MapBuilding) {
        if (building->m_strCityId == city->m_strId) doomed.push_back(building);
    }
    for (CGameBuilding* building : doomed) DeleteBuilding(building);
}

CGameCity* CGameModel::EstablishCity(CGameUnit* settler, const std::string& cityId, const std::string& name) {
    // The city is founded where the settler's army stands, so a settler without an army has no
    // place to found it. Position and remaining time are copied from the army.
    const CGameArmy* army = settler ? GetArmy(settler->m_strCarrierId) : nullptr;
    if (!army || cityId.empty() || m_MapCity.Contains(cityId)) return nullptr;
    auto made = std::make_unique<CGameCity>();
    made->m_strId = cityId;
    made->m_strName = name;
    made->m_nX = army->m_nX;
    made->m_nY = army->m_nY;
    made->m_nTimeLeft = army->m_nTimeLeft;
    made->m_nInfoTurn = static_cast<std::int32_t>(Reg().m_nTurnNumber);
    made->m_bEstablished = 0;
    // The id was tested above, so the new city is stored and the pointer can be used at once.
    CGameCity* city = StoreNew(m_MapCity, std::move(made));
    city->CalcZoneProduction();
    RegisterCity(*city);
    // The settlers become the first people and their items the first stock.
    DisbandUnitInCity(settler, city);
    m_GameMap.AddObject(city->m_nX, city->m_nY, city);
    return city;
}

CGameArmy* CGameModel::RemoveCity(CGameCity* city) {
    const CGameGovernment* government = GetGovernment(GetIDPlayer());
    // Like DeleteBuilding, this accepts only the live object, not a copy of the city.
    if (!city || !government || m_MapCity.Lookup(city->m_strId) != city) return nullptr;
    const std::string cityName = city->m_strName;

    // What leaves the city, taken before the caravans change the stock list.
    struct Load {
        const CGameResource* cargo;  // null for money
        std::string name;
        std::uint16_t quantity;
        std::string id;
    };
    std::vector<Load> loads;
    const auto addLoads = [&loads](const CGameResource* cargo, const std::string& name, std::int64_t amount) {
        // SplitLoad would turn 0 into one empty load, so nothing is added for goods the city does
        // not have. 70000 pieces become two caravans, with 65535 and 4465.
        if (amount <= 0) return;
        for (std::uint16_t quantity : SplitLoad(amount)) loads.push_back({cargo, name, quantity, {}});
    };
    addLoads(nullptr, "Money from " + cityName, city->m_nMoney);
    // Food travels as the resource "ppppp"; a game without it has no food caravans.
    if (city->m_nFood > 0) {
        if (const CGameResource* food = GetResource(kResourcePeople))
            addLoads(food, "Food from " + cityName, city->m_nFood);
    }
    for (const CityResource* element : city->m_ListCityResource) {
        if (element->m_pResource)
            addLoads(element->m_pResource, element->m_pResource->m_strName + " from " + cityName,
                     element->m_nQuantity);
    }

    // Every id first: a full table gives up nothing rather than half the city.
    const std::string armyId = NewArmyId();
    std::vector<std::string> colonistIds;
    // A city without people still gives one unit of 0 people. That keeps the list from being
    // empty, and CreateArmy needs a first unit.
    const std::vector<std::uint16_t> colonists = SplitLoad(city->m_nPopulation);
    for (std::size_t i = 0; i < colonists.size(); ++i) colonistIds.push_back(NewUnitId());
    for (Load& load : loads) load.id = NewCaravanId();
    bool idsFree = !armyId.empty() && !m_MapArmy.Contains(armyId);
    // Empty ids and ids held by live units both count as failure. Up to this test the city and the
    // collections are unchanged, so returning null here leaves the city whole.
    for (const std::string& id : colonistIds) idsFree = idsFree && !id.empty() && !m_MapUnit.Contains(id);
    for (const Load& load : loads) idsFree = idsFree && !load.id.empty() && !m_MapUnit.Contains(load.id);
    if (!idsFree) return nullptr;

    const CGameUnit* first = nullptr;
    for (std::size_t i = 0; i < colonists.size(); ++i) {
        // Cannot give null, because each id was tested above. Each call also takes its people out
        // of the city.
        CGameUnit* unit = CreateUnit(colonistIds[i], armyId, "Colonists from " + cityName, colonists[i], city,
                                     nullptr, nullptr, nullptr);
        // CreateUnit made this city the supporter; it is about to become a ruin, so the capital
        // takes over.
        unit->m_strSupportCityId = government->m_strCapitalId;
        if (!first) first = unit;
    }
    city->m_nPopulation = 0;
    city->m_nPeopleFood = 0;
    city->m_nPeopleScience = 0;
    city->m_nPeopleOther = 0;
    // Comes after the colonists, because they must be stored for the picture, and before the
    // caravans, which join through the same army id.
    CGameArmy* army = CreateArmy(first, city->m_nX, city->m_nY);

    for (const Load& load : loads) {
        // The treasury flag makes the player support the caravans, since the city will have no
        // owner.
        CGameUnit* caravan =
            load.cargo ? CreateCaravan(true, load.id, armyId, city, load.cargo, load.name, load.quantity)
                       : CreateMoneyCaravan(load.id, armyId, load.name, load.quantity);
        caravan->m_bRemovedCity = 1;
    }
    // CreateMoneyCaravan does not touch the city, so without this line the money would exist
    // twice.
    city->m_nMoney = 0;

    city->m_ListCityResource.RemoveAll();
    // The army was made with the speed and picture of the colonists. The caravans have joined
    // since, and a money caravan has speed 2, so both are worked out again from all its units.
    army->m_nSpeed = GetArmySpeed(army);
    SetArmyPicture(army);
    // Must come before the id changes: the buildings are found by the city's id and would no
    // longer match the ruin's.
    DeleteCityBuildings(city);

    // The city stays on its cell as a ruin without owner.
    const std::string ruinId = RuinId(m_MapCity, city->m_strId);
    // The collection is rekeyed while the city still has its old id, and the field follows on
    // success, so key and field stay equal.
    if (m_MapCity.Rekey(city->m_strId, ruinId)) city->m_strId = ruinId;
    // The cell's city has no owner now.
    if (CListMapObject* list = m_GameMap.GetListObject(city->m_nX, city->m_nY)) list->Resummarize();
    return army;
}

// Routes.

CGameRoute* CGameModel::CreateReverseRoute(const CGameRoute* route) {
    // The ends change places: a route from (3, 4) to (7, 4) gives one from (7, 4) to (3, 4), with
    // the steps reversed to match. It gets a number of its own, and the given route is not
    // changed.
    if (!route) return nullptr;
    auto made = std::make_unique<CGameRoute>();
    made->m_nNumber = m_MapRoute.NewRouteNumber();
    made->m_nStartX = route->m_nFinishX;
    made->m_nStartY = route->m_nFinishY;
    made->m_nFinishX = route->m_nStartX;
    made->m_nFinishY = route->m_nStartY;
    made->m_nRouteType = route->m_nRouteType;
    made->m_strPath = route->GetReversePath();
    made->m_strName = route->GetReverseName();
    return m_MapRoute.AddRoute(std::move(made));
}

CGameCargoRoute* CGameModel::CreateCargoRoute(const std::string& id, const CGameCity* from,
                                              const CGameCity* to, const CGameResource* resource,
                                              std::uint16_t quantity, std::uint16_t routeNumber) {
    // Both cities are needed because the route keeps their ids. A missing resource is allowed and
    // is stored as an empty code.
    if (!from || !to) return nullptr;
    auto made = std::make_unique<CGameCargoRoute>();
    made->m_strId = id;
    made->m_strFromCity = from->m_strId;
    made->m_strToCity = to->m_strId;
    made->m_strResource = resource ? resource->m_strCode : std::string();
    made->m_nQuantity = quantity;
    made->m_nRouteNumber = routeNumber;
    CGameCargoRoute* stored = StoreNew(m_MapCargoRoute, std::move(made));
    // The id is registered only for a route that was stored; an empty or taken id gives null and
    // leaves the table alone.
    if (stored) RegisterCargoRoute(id);
    return stored;
}

CGameTradeRoute* CGameModel::CreateTradeRoute(const std::string& id, const CGameCity* cityA,
                                              const CGameCity* cityB, const CGameResource* resourceA,
                                              const CGameResource* resourceB, std::uint16_t quantityA,
                                              std::uint16_t quantityB, std::uint16_t routeNumber) {
    // Each side keeps its own city, goods and quantity, while the route number is stored on side
    // A. Ids and missing resources are handled as in CreateCargoRoute.
    if (!cityA || !cityB) return nullptr;
    auto made = std::make_unique<CGameTradeRoute>();
    made->m_strId = id;
    made->m_strCityA = cityA->m_strId;
    made->m_strResourceA = resourceA ? resourceA->m_strCode : std::string();
    made->m_nQuantityA = quantityA;
    made->m_nRouteNumberA = routeNumber;
    made->m_strCityB = cityB->m_strId;
    made->m_strResourceB = resourceB ? resourceB->m_strCode : std::string();
    made->m_nQuantityB = quantityB;
    CGameTradeRoute* stored = StoreNew(m_MapTradeRoute, std::move(made));
    if (stored) RegisterTradeRoute(id);
    return stored;
}

void CGameModel::DeleteCargoRoute(CGameCargoRoute* route) {
    m_MapCargoRoute.Remove(route);
}

void CGameModel::DeleteTradeRoute(CGameTradeRoute* route) {
    m_MapTradeRoute.Remove(route);
}
