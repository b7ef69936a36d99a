/*
 * Exercises the loading of cities from a turn's cities.dat, the adding of remembered cities from
 * the previous turn's cityall.dat, and the writing of this turn's cityall.dat. InitMapCity() runs
 * the whole path after OpenTurn() has set up a World; Add() feeds one record to AddCity() when no
 * file is needed. Loading also touches state outside the collection, namely the map cells and the
 * table of city numbers, and the tests check that these follow when cities are replaced, removed
 * or copied. The remaining tests cover the counting of the player's own cities and the stepping
 * between them.
 */
#include "model/collections/CMapCity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TurnMemoryFixture.h"
#include "model/objects/CGameResource.h"
#include "model/collections/CIdTables.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CMapCityTest : public TurnMemoryFixture {
protected:
    // Turns the record into file bytes and reads it as InitMapCity() would find it in a file. The
    // model's collection owns the city that is returned.
    CGameCity* Add(const rec::City& city) {
        rec::Bytes bytes = rec::RecordBytes(city);
        return model.m_MapCity.AddCity(platform::ByteReader(bytes));
    }

    // Lists the ids in collection order, which also tells this turn's cities from the remembered
    // ones added behind them.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const CGameCity* city : model.m_MapCity) ids.push_back(city->GetId());
        return ids;
    }
};

TEST_F(CMapCityTest, OwnedCityTakesEveryFieldAndItsStockAndStandsOnItsCell) {
    // The resource must be known before the load, because the stock line of the city refers to it
    // by its code.
    auto iron = std::make_unique<CGameResource>();
    iron->m_strCode = "xiron";
    model.m_MapResource.Put("xiron", std::move(iron));
    World world = TurnWorld(3, {});
    // Neighbouring fields hold different values, so a swapped pair would show. Each research code
    // has as its second letter the one GetResearch() is asked for, such as sn1 for 'n'.
    world.cities = {{.id = "abc1",
                     .name = "Rome",
                     .x = 4,
                     .y = 6,
                     .population = 1001,
                     .peopleInScience = 11,
                     .peopleInFood = 22,
                     .peopleInOther = 33,
                     .money = -70,
                     .taxRate = 40,
                     .kingdomShare = 15,
                     .productivity = 80,
                     .health = 60,
                     .food = 900,
                     .ration = 3,
                     .value = 0xDEADBEEF,
                     .zoneScience = 5,
                     .zoneProduction = 6,
                     .zoneFood = 7,
                     .zoneMoney = 8,
                     .defence = 9,
                     .researchNatural = "sn1",
                     .researchSocial = "ss2",
                     .researchEconomic = "se3",
                     .researchEngineering = "si4",
                     .researchMilitary = "sm5",
                     .researchNavy = "sv6"}};
    world.cityResources = {{.city = "abc1", .resource = "xiron", .stock = 12}};
    OpenTurn(world);

    ASSERT_TRUE(model.m_MapCity.InitMapCity());

    const CGameCity* city = model.GetCity("abc1");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->m_strName, "Rome");
    EXPECT_EQ(city->m_nX, 4);
    EXPECT_EQ(city->m_nY, 6);
    EXPECT_EQ(city->m_nPopulation, 1001);
    EXPECT_EQ(city->m_nPeopleScience, 11);
    EXPECT_EQ(city->m_nPeopleFood, 22);
    EXPECT_EQ(city->m_nPeopleOther, 33);
    EXPECT_EQ(city->m_nMoney, -70);
    EXPECT_EQ(city->m_nTaxRate, 40);
    EXPECT_EQ(city->m_nKingdomShare, 15);
    EXPECT_EQ(city->m_nProductivity, 80);
    EXPECT_EQ(city->m_nHealth, 60);
    EXPECT_EQ(city->m_nFood, 900);
    EXPECT_EQ(city->m_nFoodRation, 3);
    // The value has its top bit set. The cast compares the 32 bits as they were written, whatever
    // the sign of the field.
    EXPECT_EQ(static_cast<std::uint32_t>(city->m_nRecordValue), 0xDEADBEEFu);
    EXPECT_EQ(city->m_nZoneScience, 5);
    EXPECT_EQ(city->m_nZoneProduction, 6);
    EXPECT_EQ(city->m_nZoneFood, 7);
    EXPECT_EQ(city->m_nZoneMoney, 8);
    EXPECT_EQ(city->m_nDefence, 9);
    EXPECT_EQ(city->GetResearch('n'), "sn1");
    EXPECT_EQ(city->GetResearch('s'), "ss2");
    EXPECT_EQ(city->GetResearch('e'), "se3");
    EXPECT_EQ(city->GetResearch('i'), "si4");
    EXPECT_EQ(city->GetResearch('m'), "sm5");
    EXPECT_EQ(city->GetResearch('v'), "sv6");
    // Not in the record: 250 is a quarter of the 1001 inhabitants with the fraction dropped.
    EXPECT_EQ(city->m_nRecruitLimit, 250);
    EXPECT_EQ(city->m_nInfoTurn, 3);
    // The stock comes from a separate list of city resources and is joined to the city by its id.
    EXPECT_EQ(city->GetResourceQuantity("xiron"), 12);
    EXPECT_THAT(FixedAt(4, 6), ElementsAre(city));
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// An id that starts with *** marks a city without owner. Its record still carries numbers, but
// they are ignored and the object keeps its defaults.
TEST_F(CMapCityTest, CityWithoutOwnerKeepsOnlyIdNameAndPosition) {
    OpenTurn(TurnWorld(1, {}));
    // The numbers given here all differ from those expected below, so a value copied by mistake
    // would be noticed.
    const CGameCity* ruin = Add({.id = "***7",
                                 .name = "Ruins",
                                 .x = 2,
                                 .y = 3,
                                 .population = 500,
                                 .money = 90,
                                 .taxRate = 50,
                                 .defence = 8});
    ASSERT_NE(ruin, nullptr);
    EXPECT_EQ(ruin->m_strName, "Ruins");
    EXPECT_EQ(ruin->m_nPopulation, 0);
    EXPECT_EQ(ruin->m_nMoney, 0);
    // The tax rate 33 and the defence 1 are what a city has when no record sets them, in place of
    // the 50 and 8 given above.
    EXPECT_EQ(ruin->m_nTaxRate, 33);
    EXPECT_EQ(ruin->m_nDefence, 1);
    EXPECT_EQ(ruin->m_nRecruitLimit, 0);
    EXPECT_THAT(FixedAt(2, 3), ElementsAre(ruin));
}

TEST_F(CMapCityTest, BannerColourFollowsTheOwnersRelation) {
    OpenTurn(TurnWorld(1, {}));
    struct Case {
        const char* id;
        std::uint32_t colour;
    };
    // The prefix of the id names the government whose relation sets the colour. The player's
    // colour and the default are equal, so the last case does not tell an ownerless city from an
    // own one.
    const Case cases[] = {
        {"abc1", 0xFFFF00},  // own
        {"xyz2", 0x00FFFF},  // alliance
        {"qqq3", 0x00FF00},  // government not known
        {"***4", 0xFFFF00},  // no owner: the default
    };
    for (const Case& c : cases) {
        // The four cities share one cell, which is allowed: a cell can hold several entries.
        const CGameCity* city = Add({.id = c.id, .x = 1, .y = 1});
        ASSERT_NE(city, nullptr) << c.id;
        EXPECT_EQ(city->m_dwBannerColor, c.colour) << c.id;
    }
}

TEST_F(CMapCityTest, OnlyThePlayersCitiesTakeNumbers) {
    OpenTurn(TurnWorld(1, {}));
    Add({.id = "abc1", .x = 1, .y = 1});
    Add({.id = "xyz2", .x = 2, .y = 2});
    Add({.id = "***3", .x = 3, .y = 3});
    // 2 is free although xyz2 exists. Had foreign and ownerless cities counted, the answer would
    // have been abc4.
    EXPECT_EQ(NewCityId(), "abc2");
}

// The later record wins without an error. The city that replaces the first keeps its place in the
// order, so abc1 still stands before abc2, while its map entry moves from (1,1) to (5,5).
TEST_F(CMapCityTest, RepeatedIdReplacesTheEarlierCityOnItsCell) {
    World world = TurnWorld(1, {});
    world.cities = {{.id = "abc1", .name = "First", .x = 1, .y = 1},
                    {.id = "abc2", .name = "Other", .x = 2, .y = 2},
                    {.id = "abc1", .name = "Second", .x = 5, .y = 5}};
    OpenTurn(world);

    ASSERT_TRUE(model.m_MapCity.InitMapCity());

    EXPECT_THAT(Ids(), ElementsAre("abc1", "abc2"));
    const CGameCity* city = model.GetCity("abc1");
    EXPECT_EQ(city->m_strName, "Second");
    EXPECT_THAT(FixedAt(1, 1), IsEmpty());
    EXPECT_THAT(FixedAt(5, 5), ElementsAre(city));
    // One entry per remaining city; a third would be the replaced city left behind on its old
    // cell.
    EXPECT_EQ(FixedEntries(), 2u);
}

TEST_F(CMapCityTest, CityOutsideTheGridIsDroppedWithTheReadersMessage) {
    World world = TurnWorld(1, {});
    // abc2 is one step beyond the last column and abc3 one step before the first row. abc4 follows
    // them to show that a bad record does not end the reading.
    world.cities = {{.id = "abc1", .x = 1, .y = 1},
                    {.id = "abc2", .x = kGridSize, .y = 0},
                    {.id = "abc3", .x = 0, .y = -1},
                    {.id = "abc4", .x = 9, .y = 9}};
    OpenTurn(world);

    // The load reports failure, yet the two cities inside the grid stay usable.
    EXPECT_FALSE(model.m_MapCity.InitMapCity());

    EXPECT_THAT(Ids(), ElementsAre("abc1", "abc4"));
    EXPECT_EQ(FixedEntries(), 2u);
    EXPECT_THAT(messages.Texts(), ElementsAre("Error CMapCity::InitMapCity() - Wrong data in cities.dat."));
}

// Each case cuts one input file short. The first record is whole and must survive, and exactly one
// message names the file concerned.
TEST_F(CMapCityTest, DamagedFileKeepsTheWholeRecordsAndShowsItsMessage) {
    struct Case {
        const char* file;
        const char* message;
        const char* kept;
    };
    const Case cases[] = {
        {"cities.dat", "Error CMapCity::InitMapCity() - Wrong data in cities.dat.", "abc1"},
        {"cityall.dat", "Error CMapCity::InitMapCity() - Wrong data in cityall.dat.", "xyz5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        World previous = TurnWorld(1, {});
        previous.cityMemory = {{.infoTurn = 1, .id = "xyz5", .x = 5, .y = 5},
                               {.infoTurn = 1, .id = "xyz6", .x = 6, .y = 6}};
        WriteTurnMemory(previous, TurnDir(1));
        World world = TurnWorld(2, {});
        world.cities = {{.id = "abc1", .x = 1, .y = 1}, {.id = "abc2", .x = 2, .y = 2}};
        OpenTurn(world);
        // cities.dat is read from this turn's folder but cityall.dat from the previous turn's, so
        // the file to damage lies in a different folder in each case.
        const std::filesystem::path damaged =
            std::string(c.file) == "cities.dat" ? TurnDir(2) / c.file : TurnDir(1) / c.file;
        // One missing byte spoils the last record and leaves the first one whole.
        CutFile(damaged, 1);
        // Without this, a file put there while the turn was set up could be mistaken for one
        // written by the load.
        std::filesystem::remove(TurnDir(2) / "cityall.dat");
        messages.Clear();

        EXPECT_FALSE(model.m_MapCity.InitMapCity());

        EXPECT_NE(model.GetCity(c.kept), nullptr);
        EXPECT_THAT(messages.Texts(), ElementsAre(c.message));
        // A damaged file leaves this turn's memory unwritten.
        EXPECT_FALSE(std::filesystem::exists(TurnDir(2) / "cityall.dat"));
        CloseTurn();
    }
}

// A first turn has nothing to look back on: the memory in turn 0's folder is not read, so xyz9
// stays unknown. The file written then holds this turn's cities with infoTurn 1.
TEST_F(CMapCityTest, FirstTurnReadsNoMemoryAndRemembersItsOwnCities) {
    World before = TurnWorld(0, {});
    before.cityMemory = {{.infoTurn = 0, .id = "xyz9", .x = 9, .y = 9}};
    WriteTurnMemory(before, TurnDir(0));
    World world = TurnWorld(1, {});
    world.cities = {{.id = "abc1", .name = "Rome", .x = 4, .y = 6, .population = 1000, .defence = 9},
                    {.id = "***2", .name = "Ruins", .x = 7, .y = 2, .population = 500, .defence = 3}};
    OpenTurn(world);

    ASSERT_TRUE(model.m_MapCity.InitMapCity());

    EXPECT_EQ(model.GetCity("xyz9"), nullptr);
    // The ruin is written without the population 500 and defence 3 of its record, since loading
    // never took them over. Comparing whole files also catches surplus records.
    EXPECT_EQ(
        ReadBytes(TurnDir(1) / "cityall.dat"),
        rec::FileBytes(std::vector<rec::CityMemory>{
            {.infoTurn = 1, .id = "abc1", .name = "Rome", .x = 4, .y = 6, .population = 1000, .defence = 9},
            {.infoTurn = 1, .id = "***2", .name = "Ruins", .x = 7, .y = 2}}));
}

// Turn 1 shows six cities; turn 2 sees only (1,1) and (7,7) and lists three.
TEST_F(CMapCityTest, MemoryAddsTheCitiesOfUnseenCellsAndIsWrittenOnWithTheirOldTurn) {
    World first = TurnWorld(1, {});
    // Each city has its part in turn 2: abc1 is seen again, xyz2 and abc2 are out of sight, ***3
    // has gone from a seen cell, xyz6 is listed anew, and xyz7 has become a ruin.
    first.cities = {{.id = "abc1", .name = "Rome", .x = 1, .y = 1, .population = 100, .defence = 2},
                    {.id = "xyz2", .name = "Ally", .x = 5, .y = 5, .population = 200, .defence = 3},
                    {.id = "***3", .name = "Ruins", .x = 7, .y = 7},
                    {.id = "abc2", .name = "Lost", .x = 2, .y = 8, .population = 300, .defence = 4},
                    {.id = "xyz6", .name = "Listed", .x = 3, .y = 3, .population = 60},
                    {.id = "xyz7", .name = "Razed", .x = 4, .y = 4, .population = 70}};
    OpenTurn(first);
    // Loading turn 1 also writes its cityall.dat, the source of all that is remembered below.
    ASSERT_TRUE(model.m_MapCity.InitMapCity());
    CloseTurn();

    // These two cells count as seen. At (7,7) nothing is listed, which means that the ruin is
    // gone, so its memory must not bring it back.
    World second = TurnWorld(2, {{.x = 1, .y = 1}, {.x = 7, .y = 7}});
    // xyz6 and ***8 are listed although their cells are not among the seen ones. A listed city
    // wins over the memory, by its id for xyz6 and by its cell for ***8, which keeps xyz7 out.
    second.cities = {{.id = "abc1", .name = "Rome", .x = 1, .y = 1, .population = 110, .defence = 2},
                     {.id = "xyz6", .name = "Listed", .x = 3, .y = 3, .population = 65},
                     {.id = "***8", .name = "Razed", .x = 4, .y = 4}};
    OpenTurn(second);
    ASSERT_TRUE(model.m_MapCity.InitMapCity());

    // The ruin's cell is seen and no longer lists it; xyz6 is this turn's; a ruin stands where xyz7 was.
    EXPECT_THAT(Ids(), ElementsAre("abc1", "xyz6", "***8", "xyz2", "abc2"));
    const CGameCity* ally = model.GetCity("xyz2");
    // The age of the knowledge: turn 1, not the current turn 2, which is why IsCurrentInfo() is
    // false.
    EXPECT_EQ(ally->m_nInfoTurn, 1);
    EXPECT_FALSE(ally->IsCurrentInfo());
    EXPECT_EQ(ally->m_strName, "Ally");
    EXPECT_EQ(ally->m_nPopulation, 200);
    EXPECT_EQ(ally->m_nDefence, 3);
    // The colour is worked out again from the owner's id, just as for a city of this turn.
    EXPECT_EQ(ally->m_dwBannerColor, 0x00FFFFu);
    EXPECT_THAT(FixedAt(5, 5), ElementsAre(ally));
    EXPECT_THAT(FixedAt(7, 7), IsEmpty());
    // 65 is this turn's figure; 60 would mean that the memory had overwritten it.
    EXPECT_EQ(model.GetCity("xyz6")->m_nPopulation, 65);
    EXPECT_EQ(FixedAt(4, 4).size(), 1u);
    // The remembered own city keeps its number.
    EXPECT_EQ(NewCityId(), "abc3");

    // Order and turn numbers both matter: this turn's three cities come first with 2, then the
    // remembered two with their old 1. Written on like this, a city keeps the turn of its last
    // sighting however long it stays unseen.
    EXPECT_EQ(
        ReadBytes(TurnDir(2) / "cityall.dat"),
        rec::FileBytes(std::vector<rec::CityMemory>{
            {.infoTurn = 2, .id = "abc1", .name = "Rome", .x = 1, .y = 1, .population = 110, .defence = 2},
            {.infoTurn = 2, .id = "xyz6", .name = "Listed", .x = 3, .y = 3, .population = 65, .defence = 0},
            {.infoTurn = 2, .id = "***8", .name = "Razed", .x = 4, .y = 4},
            {.infoTurn = 1, .id = "xyz2", .name = "Ally", .x = 5, .y = 5, .population = 200, .defence = 3},
            {.infoTurn = 1, .id = "abc2", .name = "Lost", .x = 2, .y = 8, .population = 300, .defence = 4}}));
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(CMapCityTest, RememberedCityOutsideTheGridIsDroppedWithTheReadersMessage) {
    World previous = TurnWorld(1, {});
    // The second record lies one row below the grid. It is refused while the city before it stays,
    // and the message names the memory file, not cities.dat.
    previous.cityMemory = {{.infoTurn = 1, .id = "xyz5", .x = 5, .y = 5},
                           {.infoTurn = 1, .id = "xyz6", .x = 3, .y = kGridSize}};
    WriteTurnMemory(previous, TurnDir(1));
    OpenTurn(TurnWorld(2, {}));

    EXPECT_FALSE(model.m_MapCity.InitMapCity());

    EXPECT_THAT(Ids(), ElementsAre("xyz5"));
    EXPECT_THAT(messages.Texts(), ElementsAre("Error CMapCity::InitMapCity() - Wrong data in cityall.dat."));
}

TEST_F(CMapCityTest, FailedMemoryWriteIsReported) {
    registry->m_nTurnNumber = 1;
    registry->m_strTurnDir = dir / "GAME" / "NoSuchTurn";
    // OpenTurn() is not used here, because the turn folder must not exist. The turn number, folder
    // and map size are therefore set by hand.
    model.m_GameMap.SetMapSize(kGridSize, kGridSize);

    EXPECT_FALSE(model.m_MapCity.InitMapCity());

    // cities.dat cannot be there either, yet nothing is said about it: a missing list reads as no
    // cities, and the failed write alone is reported.
    EXPECT_THAT(messages.Texts(),
                ElementsAre("CMapCity::WriteCityMemory() - Error. Can't create cityall.dat"));
}

// Own cities are numbered from 1 in collection order, with foreign and ownerless ones passed over.
// Stepping does not wrap: the first has no previous city and the last no next one.
TEST_F(CMapCityTest, OwnCitiesAreCountedNumberedAndSteppedInCollectionOrder) {
    OpenTurn(TurnWorld(1, {}));
    CGameCity* a = Add({.id = "abc1", .x = 1, .y = 1});
    CGameCity* x = Add({.id = "xyz2", .x = 2, .y = 2});
    CGameCity* b = Add({.id = "abc3", .x = 3, .y = 3});
    Add({.id = "***4", .x = 4, .y = 4});
    CGameCity* c = Add({.id = "abc5", .x = 5, .y = 5});
    const CMapCity& cities = model.m_MapCity;

    EXPECT_EQ(cities.GetCountOwnCity(), 3);
    struct Case {
        const CGameCity* city;
        int number;
        const CGameCity* prev;
        const CGameCity* next;
    };
    // From abc3 the step back skips xyz2 and the step on skips ***4. The foreign city has number 0
    // and no neighbours at all.
    const Case cases[] = {{a, 1, nullptr, b}, {b, 2, a, c}, {c, 3, b, nullptr}, {x, 0, nullptr, nullptr}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.city->GetId());
        EXPECT_EQ(cities.GetNumberOwnCity(k.city), k.number);
        EXPECT_EQ(cities.GetPrevCity(k.city), k.prev);
        EXPECT_EQ(cities.GetNextCity(k.city), k.next);
    }
}

// A copy has its own cities and stocks but refers to the same resource objects. It also fills the
// table of city numbers again from the ids it copied.
TEST_F(CMapCityTest, CopyIsDeepAndRebuildsTheIdTable) {
    auto iron = std::make_unique<CGameResource>();
    iron->m_strCode = "xiron";
    // Kept because the collection takes over the object in the next step, and the test still has
    // to recognise it after the copy.
    CGameResource* resource = iron.get();
    model.m_MapResource.Put("xiron", std::move(iron));
    OpenTurn(TurnWorld(1, {}));
    CGameCity* own = Add({.id = "abc2", .x = 1, .y = 1, .population = 40});
    own->IncreaseResource(5, "xiron");
    Add({.id = "xyz1", .x = 2, .y = 2});
    // Takes number 1 with no city behind it, which the copy has to release again.
    ASSERT_EQ(NewCityId(), "abc1");
    CMapCity copy;

    CMapCity::Copy(model.m_MapCity, copy);
    // The original now holds 12 and the copy must stay at 5, which shows that the stock entries
    // are copied and not shared.
    own->IncreaseResource(7, "xiron");

    ASSERT_EQ(copy.GetCount(), 2u);
    const CGameCity* copied = copy.Lookup("abc2");
    EXPECT_NE(copied, own);
    EXPECT_EQ(copied->m_nPopulation, 40);
    EXPECT_EQ(copied->GetResourceQuantity("xiron"), 5);
    EXPECT_EQ(copied->m_ListCityResource.Find("xiron")->m_pResource, resource);
    // After the copy just 2 is in use, as xyz1 does not count. The next ids are therefore 1 and 3.
    EXPECT_EQ(NewCityId(), "abc1");
    EXPECT_EQ(NewCityId(), "abc3");
    // The cells still hold the two original cities; copying places nothing on the map.
    EXPECT_EQ(FixedEntries(), 2u);
}

TEST_F(CMapCityTest, RemoveTakesTheCityOffItsCellAndRefusesAnotherCollectionsCity) {
    OpenTurn(TurnWorld(1, {}));
    CGameCity* city = Add({.id = "abc1", .x = 1, .y = 1});
    Add({.id = "abc2", .x = 1, .y = 1});
    CMapCity copy;
    CMapCity::Copy(model.m_MapCity, copy);

    // Same id, different object: a city of another collection is refused, and the model's abc1
    // stays.
    EXPECT_FALSE(model.m_MapCity.Remove(copy.Lookup("abc1")));
    EXPECT_TRUE(model.m_MapCity.Remove(city));

    EXPECT_EQ(model.GetCity("abc1"), nullptr);
    // The two cities shared the cell. Removing one must take off its own entry and leave the
    // other's.
    EXPECT_THAT(FixedAt(1, 1), ElementsAre(model.GetCity("abc2")));
}

TEST_F(CMapCityTest, CitiesLeaveTheirCellsAndComeBack) {
    OpenTurn(TurnWorld(1, {}));
    CGameCity* a = Add({.id = "abc1", .x = 1, .y = 1});
    CGameCity* b = Add({.id = "***2", .x = 3, .y = 4});

    // The cities stay in the collection and keep their coordinates, so that PlaceCities() can put
    // them back. The pointers taken above therefore remain valid.
    model.m_MapCity.RemoveCitiesFromMap();
    EXPECT_EQ(FixedEntries(), 0u);

    model.m_MapCity.PlaceCities();
    EXPECT_THAT(FixedAt(1, 1), ElementsAre(a));
    // The city without owner returns to its cell as well.
    EXPECT_THAT(FixedAt(3, 4), ElementsAre(b));
}

}  // namespace
