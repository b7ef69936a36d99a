/*
 * Reads units.dat and checks the units as stored, including values the read corrects or works out
 * itself, such as experience, skill and weight. Own units, spies and caravans draw their ids from
 * one number table, which a read rebuilds from the file. A second fixture loads two carriers with
 * interleaved units and tests stepping, speed, load and grouping per carrier, as well as copying
 * and removing. Within a carrier the file order is kept.
 */
#include <string>
#include <vector>

#include "CMapGroupFixture.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CMapUnit.h"

namespace {

using CMapUnitTest = CMapGroupFixture;

TEST_F(CMapUnitTest, ReadsEveryFieldOfTheRecord) {
    const std::vector<rec::Unit> units = {{
        .id = "abcu4",
        .carrier = "abcs2",
        .building = "abc9",
        .supportCity = "abc1",
        .name = "Guard",
        .people = 40,
        .attack = 5,
        .defence = 6,
        .range = 7,
        .ammo = 8,
        .support = 9,
        .productivity = 10,
        .speed = 3,
        .experience = 11,
        .weapon = "wsw",
        .armor = "ala",
        .equipment = "ehr",
        .price = 12.5f,
    }};
    WriteTurnFile("units.dat", units);
    ASSERT_TRUE(model.m_MapUnit.InitMapUnit());
    const CGameUnit* unit = model.m_MapUnit.GetUnit("abcu4");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->m_strCarrierId, "abcs2");
    EXPECT_EQ(unit->m_strBuildingId, "abc9");
    EXPECT_EQ(unit->m_strSupportCityId, "abc1");
    EXPECT_EQ(unit->m_strName, "Guard");
    EXPECT_EQ(unit->m_nPeople, 40);
    EXPECT_EQ(unit->m_nAttack, 5);
    EXPECT_EQ(unit->m_nDefence, 6);
    EXPECT_EQ(unit->m_nRange, 7);
    EXPECT_EQ(unit->m_nAmmo, 8);
    EXPECT_EQ(unit->m_nSupport, 9);
    EXPECT_EQ(unit->m_nProductivity, 10);
    EXPECT_EQ(unit->m_nSpeed, 3);
    EXPECT_EQ(unit->m_nExperience, 11);
    EXPECT_EQ(unit->m_strWeaponCode, "wsw");
    EXPECT_EQ(unit->m_strArmorCode, "ala");
    EXPECT_EQ(unit->m_strEquipmentCode, "ehr");
    EXPECT_FLOAT_EQ(unit->m_fPrice, 12.5f);
    // Neither this value nor the ready flag is among those given in the record above; they are
    // there once the unit has been read.
    EXPECT_EQ(unit->m_nCarrying, 6);
    EXPECT_EQ(unit->m_bReady, 1);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CMapUnitTest, ExperienceStaysForSpiesAndFightersOnlyAndSkillIsCapped) {
    // skill is written to productivity. Experience drops to 0 unless the unit has an attack or is
    // a spy, and is capped at 64, so 80 becomes 64. A spy's productivity is capped too, so 65
    // becomes 64, while abcu3 keeps its 70.
    const struct {
        const char* id;
        short attack, experience, skill;
        short wantExperience, wantSkill;
    } cases[] = {
        {"abcu1", 0, 12, 1, 0, 1},     // no fighter
        {"abcu2", 2, 12, 1, 12, 1},    // a fighter keeps it
        {"abcu3", 2, 80, 70, 64, 70},  // capped; the skill of a non-spy is its productivity
        {"abcn1", 0, 80, 64, 64, 64},  // a spy
        {"abcn2", 0, 5, 65, 5, 64},   {"abcc1", 0, 30, 1, 0, 1},  // a caravan
    };
    // The initializers in the loop follow the field order of rec::Unit, as the language demands,
    // and not the column order of the table above.
    std::vector<rec::Unit> records;
    for (const auto& c : cases)
        records.push_back(
            {.id = c.id, .attack = c.attack, .productivity = c.skill, .experience = c.experience});
    WriteTurnFile("units.dat", records);
    ASSERT_TRUE(model.m_MapUnit.InitMapUnit());
    for (const auto& c : cases) {
        const CGameUnit* unit = model.m_MapUnit.GetUnit(c.id);
        ASSERT_NE(unit, nullptr) << c.id;
        EXPECT_EQ(unit->m_nExperience, c.wantExperience) << c.id;
        EXPECT_EQ(unit->m_nProductivity, c.wantSkill) << c.id;
    }
}

TEST_F(CMapUnitTest, WeightIsRecomputedFromTheCargo) {
    // The weight expected is that of a single piece of cargo; the 500 is not multiplied in.
    const std::vector<rec::Unit> units = {{.id = "abcc1", .people = 500, .armor = "ddddd"}};
    WriteTurnFile("units.dat", units);
    ASSERT_TRUE(model.m_MapUnit.InitMapUnit());
    EXPECT_EQ(model.m_MapUnit.GetUnit("abcc1")->m_nWeight, 1);  // money weighs 1 a piece
}

TEST_F(CMapUnitTest, RecordCutShortAndRepeatedIds) {
    // The lost byte spoils abcu2 only. Before that, the second abcu1 has replaced the first, so
    // one unit remains and it carries the later name.
    const std::vector<rec::Unit> records = {
        {.id = "abcu1", .name = "old"}, {.id = "abcu1", .name = "new"}, {.id = "abcu2"}};
    WriteTurnFile("units.dat", records, 1);
    EXPECT_FALSE(model.m_MapUnit.InitMapUnit());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CMapUnit::InitMapUnit()."});
    ASSERT_EQ(model.m_MapUnit.GetCount(), 1u);
    EXPECT_EQ(model.m_MapUnit.GetUnit("abcu1")->m_strName, "new");
}

TEST_F(CMapUnitTest, ReadingRebuildsTheIdTableFromTheOwnUnits) {
    // These two calls take 1 and 2, and the read forgets both. From the file, abcu2 and abcn3 take
    // 2 and 3, while the foreign xyzu1 leaves 1 free. So the next unit gets 1 and the caravan
    // after it 4.
    NewUnitId();
    NewUnitId();
    const std::vector<rec::Unit> units = {{.id = "abcu2"}, {.id = "xyzu1"}, {.id = "abcn3"}};
    WriteTurnFile("units.dat", units);
    ASSERT_TRUE(model.m_MapUnit.InitMapUnit());
    EXPECT_EQ(NewUnitId(), "abcu1");
    EXPECT_EQ(NewCaravanId(), "abcc4");  // units, spies and caravans share the numbers
}

class CMapUnitCarrierTest : public CMapGroupFixture {
protected:
    CMapUnitCarrierTest() {
        // Two armies' units interleaved in file order.
        const std::vector<rec::Unit> records = {
            {.id = "abcu1", .carrier = "abcg1", .people = 10, .speed = 4},
            {.id = "abcu2", .carrier = "abcg2", .people = 5, .speed = 1},
            {.id = "abcc1", .carrier = "abcg1", .people = 30, .speed = 2},
            {.id = "abcu3", .carrier = "abcg2", .people = 5, .speed = 3},
            {.id = "abcu4", .carrier = "abcg1", .people = 10, .speed = 3},
        };
        WriteTurnFile("units.dat", records);
        EXPECT_TRUE(units.InitMapUnit());
    }
    CGameUnit* Unit(const char* id) const { return units.GetUnit(id); }
    CMapUnit& units = model.m_MapUnit;
};

TEST_F(CMapUnitCarrierTest, StepsThroughTheUnitsOfOneCarrierInFileOrder) {
    EXPECT_EQ(units.GetFirstUnit("abcg1"), Unit("abcu1"));
    EXPECT_EQ(units.GetNextUnit(Unit("abcu1")), Unit("abcc1"));
    EXPECT_EQ(units.GetNextUnit(Unit("abcc1")), Unit("abcu4"));
    EXPECT_EQ(units.GetNextUnit(Unit("abcu4")), nullptr);
    EXPECT_EQ(units.GetPrevUnit(Unit("abcu4")), Unit("abcc1"));
    EXPECT_EQ(units.GetPrevUnit(Unit("abcc1")), Unit("abcu1"));
    EXPECT_EQ(units.GetPrevUnit(Unit("abcu1")), nullptr);
    EXPECT_EQ(units.GetFirstUnit("abcg2"), Unit("abcu2"));
    EXPECT_EQ(units.GetFirstUnit("abcg7"), nullptr);
    // A unit that is not in the collection has no neighbours.
    CGameUnit copy = *Unit("abcu2");
    // The copy still names abcg2 as its carrier, so a search by carrier alone would find
    // neighbours. The unknown id has to rule that out.
    copy.m_strId = "abcu9";
    EXPECT_EQ(units.GetNextUnit(&copy), nullptr);
    EXPECT_EQ(units.GetPrevUnit(&copy), nullptr);
}

TEST_F(CMapUnitCarrierTest, SpeedAndLoadOfACarrier) {
    // Caravans count for the speed: the lowest of 4, 2 and 3 is that of abcc1.
    EXPECT_EQ(units.GetMinSpeed("abcg1"), 2);
    EXPECT_EQ(units.GetMinSpeed("abcg2"), 1);
    EXPECT_EQ(units.GetMinSpeed("abcg7"), -1);

    int people = -1, cargo = -1;
    // The count covers all three, but the people are split: 10 + 10 from the units, and the
    // caravan's 30 as cargo.
    EXPECT_EQ(units.CountCarried("abcg1", people, cargo), 3);
    EXPECT_EQ(people, 20);
    EXPECT_EQ(cargo, 30);
    // A carrier without units must set both outputs to 0 and not leave the 20 and 30 standing.
    EXPECT_EQ(units.CountCarried("abcg7", people, cargo), 0);
    EXPECT_EQ(people, 0);
    EXPECT_EQ(cargo, 0);

    const CMapUnit::UnitsByCarrier groups = units.GroupByCarrier();
    // std::span has no ==, so the group is copied into a vector for the comparisons. The span does
    // not own its elements, which is why groups is kept in a variable.
    auto group = [&](const char* carrier) {
        std::span<CGameUnit* const> found = groups.Find(carrier);
        return std::vector<CGameUnit*>(found.begin(), found.end());
    };
    EXPECT_EQ(group("abcg1"), (std::vector<CGameUnit*>{Unit("abcu1"), Unit("abcc1"), Unit("abcu4")}));
    EXPECT_EQ(group("abcg2"), units.GetUnits("abcg2"));
    EXPECT_TRUE(groups.Find("abcg7").empty());
}

TEST_F(CMapUnitCarrierTest, CopyAndRemove) {
    CMapUnit start;
    CMapUnit::Copy(units, start);
    ASSERT_EQ(start.GetCount(), units.GetCount());
    EXPECT_NE(start.GetUnit("abcc1"), Unit("abcc1"));
    EXPECT_EQ(start.GetUnit("abcc1")->m_nPeople, 30);
    EXPECT_EQ(start.GetFirstUnit("abcg2")->m_strId, "abcu2");

    // Removal goes by the object: the copy's abcu1 is refused although that id is held here.
    EXPECT_FALSE(units.Remove(start.GetUnit("abcu1")));
    EXPECT_TRUE(units.Remove(Unit("abcu1")));
    EXPECT_EQ(units.GetFirstUnit("abcg1"), Unit("abcc1"));
    EXPECT_EQ(NewUnitId(), "abcu5");  // a removed unit's number stays taken until the next read
}

}  // namespace
