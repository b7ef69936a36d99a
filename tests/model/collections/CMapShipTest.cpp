/*
 * Reads ships.dat into the model's ship collection and checks the fields, the stepping from ship
 * to ship within a fleet, the fleet speed, and copying and removing. Reading also registers the
 * ship ids, which NewShipId then avoids. Ships stay in file order, and stepping follows that order
 * while passing over ships of other fleets.
 */
#include <string>
#include <vector>

#include "CMapGroupFixture.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CMapShip.h"

namespace {

using CMapShipTest = CMapGroupFixture;

TEST_F(CMapShipTest, ReadsEveryFieldOfTheRecord) {
    const std::vector<rec::Ship> ships = {{
        .id = "abcs3",
        .fleet = "abcf1",
        .hull = "vgal",
        .supportCity = "abc2",
        .name = "Swift",
        .hullStrength = 50,
        .capacity = 20,
        .crew = 30,
        .weaponCount = 4,
        .weapon = "wcat",
        .attack = 6,
        .range = 7,
        .ammo = 8,
        .speed = 5,
        .support = 9,
        .experience = 10,
        .furtherValue = 11,
    }};
    WriteTurnFile("ships.dat", ships);
    ASSERT_TRUE(model.m_MapShip.InitMapShip());
    const CGameShip* ship = model.GetShip("abcs3");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->m_strFleetId, "abcf1");
    EXPECT_EQ(ship->m_strHullCode, "vgal");
    EXPECT_EQ(ship->m_strSupportCityId, "abc2");
    EXPECT_EQ(ship->m_strName, "Swift");
    EXPECT_EQ(ship->m_nHullStrength, 50);
    EXPECT_EQ(ship->m_nCapacity, 20);
    EXPECT_EQ(ship->m_nCrew, 30);
    EXPECT_EQ(ship->m_nWeaponCount, 4);
    EXPECT_EQ(ship->m_strWeaponCode, "wcat");
    EXPECT_EQ(ship->m_nAttack, 6);
    EXPECT_EQ(ship->m_nRange, 7);
    EXPECT_EQ(ship->m_nAmmo, 8);
    EXPECT_EQ(ship->m_nSpeed, 5);
    EXPECT_EQ(ship->m_nSupport, 9);
    EXPECT_EQ(ship->m_nExperience, 10);
    EXPECT_EQ(ship->m_nRecordValue, 11);
    EXPECT_EQ(ship->m_bReady, 1);
    EXPECT_TRUE(messages.Empty());
    // Reading took number 3, so new ids fill 1 and 2 and then jump to 4.
    EXPECT_EQ(NewShipId(), "abcs1");
    EXPECT_EQ(NewShipId(), "abcs2");
    EXPECT_EQ(NewShipId(), "abcs4");
}

TEST_F(CMapShipTest, RecordCutShortKeepsTheWholeRecordsBeforeIt) {
    const std::vector<rec::Ship> ships = {{.id = "abcs1"}, {.id = "abcs2"}};
    // The 103 bytes come off the second record alone, so the first one must survive.
    WriteTurnFile("ships.dat", ships, 103);
    EXPECT_FALSE(model.m_MapShip.InitMapShip());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CMapShip::InitMapShip()."});
    EXPECT_EQ(model.m_MapShip.GetCount(), 1u);
}

class CMapShipFleetTest : public CMapGroupFixture {
protected:
    // abcs2 of the other fleet sits between abcs1 and abcs3, so stepping through abcf1 has a ship
    // to skip. EXPECT is used because ASSERT contains a return with an expression, which a
    // constructor does not allow.
    CMapShipFleetTest() {
        const std::vector<rec::Ship> records = {
            {.id = "abcs1", .fleet = "abcf1", .speed = 6},
            {.id = "abcs2", .fleet = "abcf2", .speed = 2},
            {.id = "abcs3", .fleet = "abcf1", .speed = 4},
            {.id = "abcs4", .fleet = "abcf1", .speed = 5},
        };
        WriteTurnFile("ships.dat", records);
        EXPECT_TRUE(ships.InitMapShip());
    }
    CGameShip* Ship(const char* id) const { return ships.Lookup(id); }
    CMapShip& ships = model.m_MapShip;
};

TEST_F(CMapShipFleetTest, StepsThroughTheShipsOfOneFleetInFileOrder) {
    EXPECT_EQ(ships.GetFirstShip("abcf1"), Ship("abcs1"));
    EXPECT_EQ(ships.GetNextShip(Ship("abcs1")), Ship("abcs3"));
    EXPECT_EQ(ships.GetNextShip(Ship("abcs3")), Ship("abcs4"));
    EXPECT_EQ(ships.GetNextShip(Ship("abcs4")), nullptr);
    EXPECT_EQ(ships.GetPrevShip(Ship("abcs4")), Ship("abcs3"));
    EXPECT_EQ(ships.GetPrevShip(Ship("abcs3")), Ship("abcs1"));
    EXPECT_EQ(ships.GetPrevShip(Ship("abcs1")), nullptr);
    EXPECT_EQ(ships.GetNextShip(Ship("abcs2")), nullptr);
    EXPECT_EQ(ships.GetFirstShip("abcf9"), nullptr);
}

TEST_F(CMapShipFleetTest, SpeedOfAFleet) {
    // The lowest of 6, 4 and 5. A fleet without ships gives -1.
    EXPECT_EQ(ships.GetMinSpeed("abcf1"), 4);
    EXPECT_EQ(ships.GetMinSpeed("abcf2"), 2);
    EXPECT_EQ(ships.GetMinSpeed("abcf9"), -1);
    Ship("abcs2")->m_nSpeed = 32500;
    EXPECT_EQ(ships.GetMinSpeed("abcf2"), 32000);  // the scan starts from 32000
}

TEST_F(CMapShipFleetTest, CopyAndRemove) {
    CMapShip start;
    CMapShip::Copy(ships, start);
    ASSERT_EQ(start.GetCount(), 4u);
    EXPECT_NE(start.Lookup("abcs3"), Ship("abcs3"));
    EXPECT_EQ(start.GetNextShip(start.Lookup("abcs1"))->m_strId, "abcs3");

    // The copy's abcs3 has the same id but is another object, so this collection refuses to remove
    // it.
    EXPECT_FALSE(ships.Remove(start.Lookup("abcs3")));
    EXPECT_TRUE(ships.Remove(Ship("abcs3")));
    EXPECT_EQ(ships.GetNextShip(Ship("abcs1")), Ship("abcs4"));
    // Removing abcs3 does not free its number: 1 to 4 stay taken and 5 is next.
    EXPECT_EQ(NewShipId(), "abcs5");
}

}  // namespace
