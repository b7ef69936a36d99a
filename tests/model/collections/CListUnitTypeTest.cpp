/*
 * Checks the lists of unit and ship designs: reading them from unittps.dat and shiptps.dat,
 * writing them back, and adding and deleting designs. Both lists follow the same rules, so most
 * tests run them side by side. The files lie in the game folder named by the registry, and the
 * init call fills the model's list in file order. The list owns its designs and gives out plain
 * pointers to them.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CListShipType.h"
#include "model/collections/CListUnitType.h"

namespace {

using CListUnitTypeTest = GameFolderFixture;

// 65535 is the largest unsigned 16-bit number; read as signed it would come back as -1. Fields not
// named here keep the record's defaults.
const std::vector<rec::UnitType> kUnitDesigns = {
    {.name = "Archers", .people = 100, .weapon = "wbow", .armor = "alth", .equipment = "ehrs"},
    {.name = "Settlers", .people = 65535},
};
const std::vector<rec::ShipType> kShipDesigns = {
    {.name = "Galley", .hull = "vgal", .weaponCount = 4, .weapon = "ccat"},
    {.name = "Barge", .hull = "vbrg"},
};

TEST_F(CListUnitTypeTest, DesignsAreReadInFileOrderAndWrittenBackByteForByte) {
    WriteGameFile("unittps.dat", kUnitDesigns);
    WriteGameFile("shiptps.dat", kShipDesigns);
    CListUnitType& units = model.m_ListUnitType;
    CListShipType& ships = model.m_ListShipType;
    ASSERT_TRUE(units.InitListUnitType());
    ASSERT_TRUE(ships.InitListShipType());
    EXPECT_TRUE(messages.Empty());

    ASSERT_EQ(units.GetCount(), 2u);
    const CGameUnitType* archers = units.GetHead();
    EXPECT_EQ(archers->m_strName, "Archers");
    EXPECT_EQ(archers->m_nPeople, 100);
    EXPECT_EQ(archers->m_strWeaponCode, "wbow");
    EXPECT_EQ(archers->m_strArmorCode, "alth");
    EXPECT_EQ(archers->m_strEquipmentCode, "ehrs");
    // The second design proves the order as well as the unsigned reading.
    EXPECT_EQ((*++units.begin())->m_nPeople, 65535);

    ASSERT_EQ(ships.GetCount(), 2u);
    const CGameShipType* galley = ships.GetHead();
    EXPECT_EQ(galley->m_strName, "Galley");
    EXPECT_EQ(galley->m_strHullCode, "vgal");
    EXPECT_EQ(galley->m_nWeaponCount, 4);
    EXPECT_EQ(galley->m_strWeaponCode, "ccat");

    // With the originals gone, the bytes compared below can come only from the write calls.
    std::filesystem::remove(GameFile("unittps.dat"));
    std::filesystem::remove(GameFile("shiptps.dat"));
    ASSERT_TRUE(units.WriteListUnitType());
    ASSERT_TRUE(ships.WriteListShipType());
    // Comparing whole files also covers the record bytes that no field check above looks at.
    EXPECT_EQ(ReadBytes(GameFile("unittps.dat")), rec::FileBytes(kUnitDesigns));
    EXPECT_EQ(ReadBytes(GameFile("shiptps.dat")), rec::FileBytes(kShipDesigns));
}

TEST_F(CListUnitTypeTest, AnEmptyFileIsAnEmptyListAndIsWrittenBackEmpty) {
    // An empty file and a missing one lead to the same result: success, an empty list and no
    // message.
    WriteBytes(GameFile("unittps.dat"), {});
    ASSERT_TRUE(model.m_ListUnitType.InitListUnitType());
    EXPECT_TRUE(model.m_ListUnitType.IsEmpty());
    EXPECT_TRUE(model.m_ListShipType.InitListShipType());  // no file at all
    EXPECT_TRUE(model.m_ListShipType.IsEmpty());
    EXPECT_TRUE(messages.Empty());

    ASSERT_TRUE(model.m_ListUnitType.WriteListUnitType());
    // Writing succeeds although there was no ship file to start from and there is no design to
    // write.
    ASSERT_TRUE(model.m_ListShipType.WriteListShipType());
    EXPECT_TRUE(ReadBytes(GameFile("unittps.dat")).empty());
    EXPECT_TRUE(ReadBytes(GameFile("shiptps.dat")).empty());
}

TEST_F(CListUnitTypeTest, ADamagedFileKeepsTheDesignsBeforeTheDamage) {
    // The last argument cuts that many bytes off the end. Both cuts stay within the second record,
    // so the first design of each list survives, and one missing byte is enough to lose the
    // second.
    WriteGameFile("unittps.dat", kUnitDesigns, 1);
    WriteGameFile("shiptps.dat", kShipDesigns, 55);
    EXPECT_FALSE(model.m_ListUnitType.InitListUnitType());
    EXPECT_FALSE(model.m_ListShipType.InitListShipType());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CListUnitType::InitListUnitType().",
                                                          "Error CListShipType::InitListShipType()."}));
    EXPECT_EQ(model.m_ListUnitType.GetCount(), 1u);
    EXPECT_EQ(model.m_ListShipType.GetCount(), 1u);
}

TEST_F(CListUnitTypeTest, AFileThatCannotBeMadeShowsTheMessage) {
    model.m_ListUnitType.AddHead(std::make_unique<CGameUnitType>());
    model.m_ListShipType.AddHead(std::make_unique<CGameShipType>());
    // The writers look up the folder when called, so changing it now sends them to a place where
    // no file can be created.
    registry->m_strGameDir = dir / "no such folder";
    EXPECT_FALSE(model.m_ListUnitType.WriteListUnitType());
    EXPECT_FALSE(model.m_ListShipType.WriteListShipType());
    // The texts of the writers have no "Error " in front, unlike those of the readers.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"CListUnitType::WriteListUnitType().",
                                                          "CListShipType::WriteListShipType()."}));
}

TEST_F(CListUnitTypeTest, NewDesignsGoToTheHeadAndDeletingTakesOnlyWhatTheListHolds) {
    WriteGameFile("unittps.dat", kUnitDesigns);
    CListUnitType& units = model.m_ListUnitType;
    ASSERT_TRUE(units.InitListUnitType());
    // The list takes over ownership; the returned pointer is good until the design is deleted.
    CGameUnitType* fresh = units.AddHead(std::make_unique<CGameUnitType>());
    EXPECT_EQ(units.GetHead(), fresh);
    EXPECT_EQ(fresh->m_strName, "new type of unit");

    CGameUnitType stranger;
    // This design lives on the stack and was never added, so the list must refuse it and leave its
    // own designs alone.
    EXPECT_FALSE(units.DeleteUnitType(&stranger));
    EXPECT_TRUE(units.DeleteUnitType(fresh));
    // The design is gone by now, so the pointer serves as an address to look for and must not be
    // read through.
    EXPECT_FALSE(units.DeleteUnitType(fresh));
    std::vector<std::string> names;
    // Adding at the head and deleting again leaves the designs from the file in their old order.
    for (const CGameUnitType* design : units) names.push_back(design->m_strName);
    EXPECT_EQ(names, (std::vector<std::string>{"Archers", "Settlers"}));

    CListShipType& ships = model.m_ListShipType;
    CGameShipType* ship = ships.AddHead(std::make_unique<CGameShipType>());
    EXPECT_TRUE(ships.DeleteUnitType(ship));
    EXPECT_TRUE(ships.IsEmpty());
}

}  // namespace
