/*
 * Keeps a city's stock and works out its turn economy: taxes, balances, health, morale, zone
 * yields, defence and research points. The calculations leave their results in the city's fields,
 * where later ones pick them up, so order matters: zone yields come before building output, and
 * the city's income parts before the money balance. Zone work walks the city's cell and its eight
 * neighbours through shared helpers that read the model's map. Sums are made in 64 bits and
 * clamped to the field's width. Some results are added to what the field already holds, so a
 * repeated call counts twice.
 */
#include "model/objects/CGameCity.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameGovernment.h"
#include "model/map/CGameMap.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/map/MapGeometry.h"
#include "platform/ByteCodec.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

namespace {

// Branch letters in the order of the research strings and of the branch science points.
constexpr char kResearchBranches[] = "nseimv";
// These are the same six letters in another order, so an index from one string must not be used
// with the other's array: 's' is 1 for research but 5 for the points.
constexpr char kScienceBranches[] = "eimnvs";

int BranchIndex(const char* branches, char branch) {
    // strchr also finds the terminating null, which would give index 6, one past the six-element
    // arrays.
    if (branch == '\0') return -1;
    const char* found = std::strchr(branches, branch);
    return found ? static_cast<int>(found - branches) : -1;
}

// A code too short for the index gives '\0', which matches none of the letters tested below.
char LetterAt(const std::string& code, std::size_t index) {
    return index < code.size() ? code[index] : '\0';
}

std::int16_t ClampToInt16(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

// Tax of a population at a rate: population x rate x 150 / 10000, truncated toward
// zero. 150 / 10000 is 3 / 200; splitting the quotient keeps the product in 64 bits
// for every 32-bit population and rate.
std::int64_t TaxAt(std::int64_t population, std::int64_t rate) {
    // Population 1005 at rate 33 gives 33165: the quotient 165 makes 495, the remainder 165 makes
    // 495 / 200 = 2, together 497.
    std::int64_t product = population * rate;
    return product / 200 * 3 + product % 200 * 3 / 200;
}

// Morale change by tax rate 0..100.
constexpr std::array<std::int8_t, 101> kMoraleByTax = {
    10,  9,   9,   9,   9,   9,   9,   9,   8,   8,    // 0..9
    8,   7,   7,   7,   7,   7,   7,   6,   6,   6,    // 10..19
    5,   5,   5,   4,   4,   4,   3,   3,   3,   2,    // 20..29
    2,   2,   1,   1,   1,   0,   -1,  -2,  -3,  -4,   // 30..39
    -5,  -6,  -7,  -8,  -10, -11, -13, -15, -17, -19,  // 40..49
    -22, -25, -28, -31, -34, -37, -40, -43, -46, -49,  // 50..59
    -51, -54, -56, -58, -60, -62, -63, -64, -65, -66,  // 60..69
    -67, -67, -68, -68, -69, -69, -70, -70, -70, -71,  // 70..79
    -71, -71, -72, -72, -72, -73, -73, -73, -74, -74,  // 80..89
    -74, -75, -75, -75, -76, -76, -77, -77, -78, -79,  // 90..99
    -80,                                               // 100
};

// Health change by food eaten per head 0..10, for health below 70, 70..85 and above 85.
constexpr std::int8_t kHealthByFood[3][11] = {
    {-20, -10, -5, 0, 1, 2, 3, 4, 5, 6, 7},
    {-20, -10, -5, 0, 0, 1, 1, 2, 2, 3, 4},
    {-20, -10, -5, -3, 0, 1, 1, 1, 2, 2, 3},
};

// The map cell's terrain and fixed objects; null outside the grid or for a cell never seen.
struct ZoneCell {
    CGameMapPoint* point = nullptr;
    CListMapObject* objects = nullptr;
};

ZoneCell GetZoneCell(short x, short y) {
    CGameModel* model = TheModel();
    if (!model) return {};
    return {model->m_GameMap.GetPoint(x, y), model->m_GameMap.GetListObject(x, y)};
}

// The finished buildings standing on the cell (buildings outside the cities).
template <class Visit>
void ForFinishedBuildings(const ZoneCell& cell, Visit visit) {
    if (!cell.objects) return;
    for (CGameObject* object : *cell.objects) {
        // The kind must be tested first, as the static_cast below does no check of its own.
        if (object->m_nKind != KIND_BUILDING) continue;
        auto* building = static_cast<CGameBuilding*>(object);
        if (building->m_bFinished) visit(*building);
    }
}

// The city's cell, then its neighbours N, NE, E, SE, S, SW, W, NW. A city off the
// grid (a damaged record) has no zone: the steps would wrap it onto unrelated cells.
template <class Visit>
void ForZoneCells(short x, short y, Visit visit) {
    CGameModel* model = TheModel();
    if (!model || !model->m_GameMap.IsInside(x, y)) return;
    visit(x, y);
    for (const char* letter = kDirectionOrder; *letter; ++letter) {
        // Each step starts again from the city's cell, not from the neighbour visited before.
        short nx = x, ny = y;
        MoveToDirection(&nx, &ny, *letter);
        visit(nx, ny);
    }
}

}  // namespace

std::int32_t CGameCity::GetResourceQuantity(const std::string& code) const {
    if (code == kResourcePeople) return m_nFood;
    if (code == kResourceMoney) return m_nMoney;
    return m_ListCityResource.GetQuantity(code);
}

void CGameCity::IncreaseResource(std::int32_t amount, const std::string& code) {
    if (code == kResourcePeople) {
        m_nFood = ClampToInt32(std::int64_t{m_nFood} + amount);
    } else if (code == kResourceMoney) {
        m_nMoney = ClampToInt32(std::int64_t{m_nMoney} + amount);
    } else {
        m_ListCityResource.AddQuantity(amount, code);
    }
}

// Only the 32-bit range limits food and money here, so a withdrawal larger than the store leaves a
// negative amount. A caller that must not overdraw has to check GetResourceQuantity first.
void CGameCity::DecreaseResource(std::int32_t amount, const std::string& code) {
    if (code == kResourcePeople) {
        m_nFood = ClampToInt32(std::int64_t{m_nFood} - amount);
    } else if (code == kResourceMoney) {
        m_nMoney = ClampToInt32(std::int64_t{m_nMoney} - amount);
    } else {
        m_ListCityResource.Decrease(amount, code);
    }
}

void CGameCity::AddResourceProduction(std::int32_t amount, const std::string& code) {
    // Food and money live in their own fields and not in the resource list, so a production amount
    // for them is dropped.
    if (code == kResourcePeople || code == kResourceMoney) return;
    m_ListCityResource.AddProduction(amount, code);
}

void CGameCity::ResetResourceProduction() {
    m_ListCityResource.ResetProduction();
}

CityTrade* CGameCity::GetTrade(const std::string& code) const {
    return m_ListCityTrade.FindTrade(code);
}

void CGameCity::SetTrade(std::int32_t quantity, float price, const std::string& code) {
    m_ListCityTrade.SetTrade(quantity, price, code);
}

std::int32_t CGameCity::GetFreePeople() const {
    // The result goes negative when more people are assigned than the city has.
    return ClampToInt32(std::int64_t{m_nPopulation} - m_nPeopleFood - m_nPeopleScience - m_nPeopleOther);
}

std::int32_t CGameCity::GetRecruitLimit() const {
    // Free people are counted at the time of the call, so putting people to work can lower the
    // limit without a change to m_nRecruitLimit.
    return std::min(m_nRecruitLimit, GetFreePeople());
}

void CGameCity::InitRecruitLimit() {
    // A quarter of the population, rounded down: 1003 people give 250.
    m_nRecruitLimit = m_nPopulation / 4;
}

std::string CGameCity::GetResearch(char branch) const {
    int index = BranchIndex(kResearchBranches, branch);
    return index < 0 ? std::string() : m_strResearch[index];
}

bool CGameCity::SetResearch(char branch, const std::string& scienceId) {
    int index = BranchIndex(kResearchBranches, branch);
    if (index < 0) return false;
    m_strResearch[index] = scienceId;
    return true;
}

std::int16_t CGameCity::GetBranchScience(char branch) const {
    int index = BranchIndex(kScienceBranches, branch);
    return index < 0 ? 0 : m_nBranchScience[index];
}

void CGameCity::AddBranchScience(char branch, std::int32_t points) {
    int index = BranchIndex(kScienceBranches, branch);
    if (index >= 0) m_nBranchScience[index] = ClampToInt16(std::int64_t{m_nBranchScience[index]} + points);
}

void CGameCity::ResetBranchScience() {
    std::fill(std::begin(m_nBranchScience), std::end(m_nBranchScience), 0);
}

bool CGameCity::IsCapital() const {
    CGameModel* model = TheModel();
    CGameGovernment* government = model ? model->GetGovernment(GetOwnerId()) : nullptr;
    // Being the capital is not stored in the city: the owner's government names it, and without a
    // government the answer is false.
    return government && government->m_strCapitalId == m_strId;
}

bool CGameCity::IsCurrentInfo() const {
    return IsCurrentTurn(m_nInfoTurn);
}

std::int32_t CGameCity::GetTaxIncome(std::uint32_t rate) const {
    return ClampToInt32(TaxAt(m_nPopulation, rate));
}

std::int32_t CGameCity::GetOwnTaxIncome() const {
    // The city's own rate keeps its sign: a damaged negative rate is no huge unsigned one.
    return ClampToInt32(TaxAt(m_nPopulation, m_nTaxRate));
}

std::int32_t CGameCity::GetKingdomTax() const {
    // The share is taken from the tax already truncated, then truncated again: 497 at 30 percent
    // gives 149.
    return ClampToInt32(std::int64_t{GetOwnTaxIncome()} * m_nKingdomShare / 100);
}

std::int32_t CGameCity::CalcCityTaxIncome() {
    std::int32_t kingdom = GetKingdomTax();
    // The city gets the remainder and not a percentage of its own, so rounding loses nothing: 497
    // - 149 = 348.
    m_nCityTaxIncome = ClampToInt32(std::int64_t{GetOwnTaxIncome()} - kingdom);
    return kingdom;
}

std::int32_t CGameCity::GetKingdomBuildingIncome() const {
    return ClampToInt32(std::int64_t{m_nMoneyBuildingIncome} * m_nKingdomShare / 100);
}

// Splits the building income in the same way as the tax. The kingdom's part is only returned, not
// kept in the city.
std::int32_t CGameCity::CalcCityBuildingIncome() {
    std::int32_t kingdom = GetKingdomBuildingIncome();
    m_nCityBuildingIncome = ClampToInt32(std::int64_t{m_nMoneyBuildingIncome} - kingdom);
    return kingdom;
}

// Costs are held as zero or negative amounts, so everything is added. CalcCityTaxIncome and
// CalcCityBuildingIncome must have run first, or the balance uses their old results.
void CGameCity::CalcMoneyBalance() {
    // The money caravan income is part of the trade and caravan money already.
    std::int64_t withoutOverhead = std::int64_t{m_nMoney} + m_nMoneySupport + m_nMoneyTerm + m_nMaintenance +
                                   m_nConstruction + m_nTradeMoney + m_nProductionCosts;
    m_nMoneyWithoutOverhead = ClampToInt32(withoutOverhead);
    m_nMoneyBalance =
        ClampToInt32(std::int64_t{m_nMoneyWithoutOverhead} + m_nCityTaxIncome + m_nCityBuildingIncome);
}

void CGameCity::CalcFoodBalance() {
    std::int64_t eaten = std::int64_t{m_nPopulation} * m_nFoodRation;
    // A store of 500 with 100 people at ration 2 leaves 300 before caravans, support and
    // buildings. A negative balance means the food falls short.
    m_nFoodBalance =
        ClampToInt32(std::int64_t{m_nFood} - eaten + m_nFoodCaravan + m_nFoodSupport + m_nFoodBuildings);
}

// The change is added to m_nHealthChange, so that field has to be cleared before a recalculation.
void CGameCity::CalcHealthChange() {
    // Without people nothing is eaten, and nobody's health changes.
    if (m_nPopulation <= 0) return;
    // What the units and ships eat is not counted here.
    std::int64_t available = std::int64_t{m_nFood} + m_nFoodCaravan + m_nFoodBuildings;
    // People eat their ration or what there is, whichever is less, and a negative supply counts as
    // nothing eaten.
    std::int64_t eaten =
        std::max<std::int64_t>(0, std::min(std::int64_t{m_nPopulation} * m_nFoodRation, available));
    // Whole units only: 100 people at ration 3 with 250 food eat 2 each, which at health 75 reads
    // column 2 of the middle row, -5.
    std::int64_t perHead = eaten / m_nPopulation;
    int table = m_nHealth < 70 ? 0 : m_nHealth <= 85 ? 1 : 2;
    // The test keeps the index inside the eleven columns. It cannot be negative, since eaten is at
    // least 0 and the population is above 0 here.
    int change = perHead <= 10 ? kHealthByFood[table][perHead] : kHealthByFood[0][0];
    m_nHealthChange = ClampToInt32(std::int64_t{m_nHealthChange} + change);
}

// Adds to m_nMorale, so a second call in the same recalculation would count the tax twice. Rate 33
// brings +1, rate 35 nothing and rate 60 -51. The range test protects the table index.
void CGameCity::BalanceMorale() {
    if (m_nTaxRate >= 0 && m_nTaxRate <= 100) {
        m_nMorale = ClampToInt32(std::int64_t{m_nMorale} + kMoraleByTax[m_nTaxRate] + m_nMoraleAdjustment);
        return;
    }
    // A rate outside the table costs as much as 100 percent. The rate is part of the notice's
    // cause, so another bad rate shows its own notice.
    m_nMorale = ClampToInt32(std::int64_t{m_nMorale} - 80);
    NoticeOnce("tax rate " + std::to_string(m_nTaxRate), "Error,CGameCity::BalanceMorale()");
}

void CGameCity::CalcZoneProduction() {
    m_nZoneScience = 0;
    m_nZoneProduction = 0;
    m_nZoneFood = 0;
    m_nZoneMoney = 0;
    // The defence falls back to 1 here as well, so RecountDefence has to run afterwards for
    // fortifications to count.
    m_nDefence = 1;
    ForZoneCells(m_nX, m_nY, [this](short x, short y) { AddCellYield(x, y); });
}

// Sums terrain, mineral and finished buildings for one cell in locals, then adds them to the zone
// fields. CalcZoneProduction must have cleared those fields before the first cell.
void CGameCity::AddCellYield(short x, short y) {
    ZoneCell cell = GetZoneCell(x, y);
    // A cell of unknown terrain yields nothing, like a cell never seen.
    if (!cell.point || !cell.point->m_pSurfaceType) return;
    const CGameSurfaceType& surface = *cell.point->m_pSurfaceType;
    std::int64_t food = surface.m_nFood, money = surface.m_nMoney;
    std::int64_t production = surface.m_nIndustry, science = surface.m_nScience;
    int foodFactor = 1, moneyFactor = 1, scienceFactor = 1;
    if (cell.point->GetMineralResource()) {
        std::int64_t amount = cell.point->GetMineralQuantity();
        // The second letter of the mineral's code picks the yield it raises, and the factor
        // doubles what buildings add to that yield. Terrain food 3, a 'p' mineral of 5 and a road
        // bonus of 2 give 3 + 5 + 2 * 2 = 12 food, while production gets the plain 2.
        switch (LetterAt(cell.point->m_pMineral->GetCode(), 1)) {
            case 'p':
                food += amount;
                foodFactor = 2;
                break;
            case 'd':
                money += amount;
                moneyFactor = 2;
                break;
            case 'y':
                science += amount;
                scienceFactor = 2;
                break;
            default:
                break;
        }
    }
    ForFinishedBuildings(cell, [&](const CGameBuilding& building) {
        std::int64_t bonus = building.GetBonus();
        // A 'g' building adds nothing to the yields; its bonus counts in AddCellDeposit.
        switch (LetterAt(building.m_strType, 0)) {
            case 'h':
                food += bonus * foodFactor;
                break;
            case 'b':
            case 'r':
                money += bonus * moneyFactor;
                food += bonus * foodFactor;
                production += bonus;
                science += bonus * scienceFactor;
                break;
            default:
                break;
        }
    });
    m_nZoneScience = ClampToInt16(m_nZoneScience + science);
    m_nZoneProduction = ClampToInt16(m_nZoneProduction + production);
    m_nZoneFood = ClampToInt16(m_nZoneFood + food);
    m_nZoneMoney = ClampToInt16(m_nZoneMoney + money);
}

std::int16_t CGameCity::GetDepositQuantity(const std::string& code) {
    // The count starts from zero, so the result does not depend on the code asked for before. A
    // code without a second letter leaves it at 0.
    m_nDepositQuantity = 0;
    char kind = LetterAt(code, 1);
    if (kind != '\0')
        ForZoneCells(m_nX, m_nY, [this, kind](short x, short y) { AddCellDeposit(x, y, kind); });
    return m_nDepositQuantity;
}

void CGameCity::AddCellDeposit(short x, short y, char kind) {
    ZoneCell cell = GetZoneCell(x, y);
    // Building bonuses count only on a cell that holds a mineral of the wanted kind.
    if (!cell.point || !cell.point->m_pMineral || LetterAt(cell.point->m_pMineral->GetCode(), 1) != kind)
        return;
    // A mineral quantity of 10 under a finished road with bonus 2 adds 12.
    std::int64_t total = std::int64_t{m_nDepositQuantity} + cell.point->GetMineralQuantity();
    ForFinishedBuildings(cell, [&](const CGameBuilding& building) {
        char letter = LetterAt(building.m_strType, 0);
        if (letter == 'b' || letter == 'g' || letter == 'r') total += building.GetBonus();
    });
    m_nDepositQuantity = ClampToInt16(total);
}

void CGameCity::RecountDefence() {
    // A fortification's level is the defence it gives; the strongest finished one defends the city.
    m_nDefence = 1;
    CGameModel* model = TheModel();
    if (!model) return;
    // Goes through the buildings of the whole model and picks this city's by id. Levels do not add
    // up: fortifications of level 2 and 4 give a defence of 4.
    for (CGameBuilding* building : model->m_MapBuilding) {
        if (building->m_strCityId == m_strId && LetterAt(building->m_strType, 0) == 'f' && building->m_bFinished)
            m_nDefence = std::max(m_nDefence, ClampToInt16(building->GetDefence()));
    }
}

void CGameCity::IncreaseScienceProduction(const CGameBuilding& building) {
    ChangeScienceProduction(building, 1, "Error CGameCity::IncreaseScienceProduction()");
}

// Takes away the output as calculated now, not as it was added. Call it before the building's
// people, level, item or the city's yields change, and call IncreaseScienceProduction after the
// change, or the totals drift.
void CGameCity::DecreaseScienceProduction(const CGameBuilding& building) {
    ChangeScienceProduction(building, -1, "Error CGameCity::DecreaseScienceProduction()");
}

void CGameCity::ChangeScienceProduction(const CGameBuilding& building, int sign, const char* error) {
    // An empty or unfinished building is ignored in both directions, so its output must be taken
    // away while its people are still set.
    if (building.m_nPeople == 0 || !building.m_bFinished) return;
    char branch = LetterAt(building.m_strType, 1);
    if (branch == 'a') {
        // A general science building researches the branch of its production item.
        branch = LetterAt(building.m_strProductionItem, 1);
        // A general building whose item names no branch is passed over without a notice.
        if (BranchIndex(kScienceBranches, branch) < 0) return;
    } else if (BranchIndex(kScienceBranches, branch) < 0) {
        // The building's id is part of the cause, so each faulty building gets a notice of its
        // own, though the text shown is the same.
        NoticeOnce(std::string(error) + " " + building.m_strId, error);
        return;
    }
    std::int32_t output = sign * building.GetProduction();
    AddBranchScience(branch, output);
    CGameModel* model = TheModel();
    // The science is looked up at the time of the call. If SetResearch changes the branch between
    // adding and taking away, the points come off a different science.
    CGameScience* science = model ? model->GetScience(GetResearch(branch)) : nullptr;
    if (science) science->m_nResearchPoints = ClampToInt16(std::int64_t{science->m_nResearchPoints} + output);
}

void CGameCity::CopyFrom(const CGameCity& city) {
    if (this == &city) return;
    // The picture pointer is held across the assignment, so this city goes on with its own picture
    // and not the other's. The list of notices already shown is copied along.
    CBitBuffer* picture = m_pBitBuf;
    *this = city;
    m_pBitBuf = picture;
}

bool CGameCity::ReadCityRecords(const char* fileName, std::size_t recordSize, const char* error,
                                const std::function<void(CGameCity&, const platform::ByteReader&)>& read) {
    const std::filesystem::path& folder = Reg().m_strTurnDir;
    std::filesystem::path path;
    // An absent turn file is a normal case and not an error.
    if (!platform::FindNoCase(folder, fileName, path)) return true;
    platform::RecordFile file;
    platform::FileStatus status = platform::ReadRecordFile(path, recordSize, file);
    if (status == platform::FileStatus::Missing) return true;
    if (status == platform::FileStatus::Error) {
        platform::ShowMessage(error);
        return false;
    }
    CGameModel* model = TheModel();
    // Without a model no record is handed out, yet a partial file is still reported below.
    for (std::size_t i = 0; model && i < file.count(); ++i) {
        platform::ByteReader record = file.record(i);
        // Records are handed over in file order, so a city that appears twice is read twice.
        if (CGameCity* city = model->GetCity(record.text(0, 9))) read(*city, record);
    }
    // Unlike the failure above, this one comes after cities have taken in the whole records, so
    // false does not mean that the model is unchanged.
    if (file.partial()) {
        platform::ShowMessage(error);
        return false;
    }
    return true;
}

// The cause is the key and the text is only shown. The list belongs to the city, so another city
// shows its own notice for the same cause.
void CGameCity::NoticeOnce(const std::string& cause, const std::string& text) {
    if (std::find(m_NoticesShown.begin(), m_NoticesShown.end(), cause) != m_NoticesShown.end()) return;
    // The cause is noted before the message appears, so a recalculation running while it is open
    // would not show it again.
    m_NoticesShown.push_back(cause);
    platform::ShowMessage(text);
}
