/*
 * Checks how the table of building types is put together from two files, both named buildtp.dat.
 * The short list in the game folder gives codes and names and must be present; the file in the
 * turn folder is optional and completes those entries or adds new ones. InitMapBuildingType()
 * reads them in that order and reports damage through a single message. The last test covers the
 * lookup that answers an unknown code with one of two placeholder types, which themselves come
 * from the short list.
 */
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CMapBuildingType.h"

namespace {

// Shown when the short list is absent. A file of either folder that ends inside a record gives the
// general message below instead.
const char* const kCantOpen = "CMapBuildingType::InitMapBuildingType() - Error. Can't open buildtp.dat";
const char* const kError = "Error CMapBuildingType::InitMapBuildingType().";

class CMapBuildingTypeTest : public GameFolderFixture {
protected:
    // Refers to the collection inside the model, not to a copy, so what is loaded here is also
    // what model.GetBuildingType() searches.
    CMapBuildingType& types = model.m_MapBuildingType;

    // Two ordinary types and the two placeholders 00ct and 00nct. The fallback needs the
    // placeholders to be in the list.
    void WriteShortList() {
        WriteGameFile<rec::BaseType>(
            "buildtp.dat", {{"r01", "Old road"}, {"q01", "Pyramid"}, {"00ct", "Ct"}, {"00nct", "Nct"}});
    }
};

TEST_F(CMapBuildingTypeTest, TurnRecordsCompleteTheShortListInPlace) {
    WriteShortList();
    // r01 is in both files and must be updated, its name going from "Old road" to "Road"; f01 is
    // new and must be added.
    WriteTurnFile<rec::BuildingType>("buildtp.dat", {{.code = "r01",
                                                      .name = "Road",
                                                      .maxPeople = 5,
                                                      .maintenance = 2,
                                                      .level = 9,
                                                      .moneyCost = 30,
                                                      .costOfBuild = 40,
                                                      .buildResourceQuantity = 6,
                                                      .buildResource = "mst",
                                                      .further = {1, 2, 3, 4}},
                                                     {.code = "f01", .name = "Wall", .level = 7}});
    ASSERT_TRUE(types.InitMapBuildingType());
    EXPECT_TRUE(messages.Empty());

    const CGameBuildingType* road = types.Lookup("r01");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->m_strName, "Road");
    EXPECT_EQ(road->m_nMaxPeople, 5);
    EXPECT_EQ(road->m_nMaintenance, 2);
    EXPECT_EQ(road->m_nLevel, 9);
    EXPECT_EQ(road->m_nMoneyCost, 30);
    EXPECT_EQ(road->m_nCostOfBuild, 40);
    EXPECT_EQ(road->m_nResourceQuantity, 6);
    EXPECT_EQ(road->m_strResourceForBuild, "mst");
    EXPECT_EQ(road->m_nValue1, 1);
    EXPECT_EQ(road->m_nValue2, 2);
    EXPECT_EQ(road->m_nValue3, 3);
    EXPECT_EQ(road->m_nValue4, 4);
    // No record holds a picture; it is found by the type's code.
    EXPECT_EQ(road->m_pBitBuf, host.Picture("r01"));

    // Only in the short list: a name and nothing else.
    const CGameBuildingType* pyramid = types.Lookup("q01");
    ASSERT_NE(pyramid, nullptr);
    EXPECT_EQ(pyramid->m_strName, "Pyramid");
    EXPECT_EQ(pyramid->m_nMaxPeople, 0);
    EXPECT_EQ(pyramid->m_nLevel, 0);
    EXPECT_EQ(pyramid->m_nCostOfBuild, 0);
    EXPECT_EQ(pyramid->m_strResourceForBuild, "");
    EXPECT_EQ(pyramid->m_pBitBuf, host.Picture("q01"));

    // The short list's order, then the types only the turn knows.
    std::vector<std::string> codes;
    for (const CGameBuildingType* type : types) codes.push_back(type->m_strCode);
    // r01 keeps its first place although the turn rewrote it, which shows that the entry was
    // completed and not removed and added again. f01 comes last.
    EXPECT_EQ(codes, (std::vector<std::string>{"r01", "q01", "00ct", "00nct", "f01"}));
}

// In contrast to a missing short list, a missing turn file is normal and gives neither a failure
// nor a message.
TEST_F(CMapBuildingTypeTest, ATurnWithoutItsFileKeepsTheShortList) {
    WriteShortList();
    ASSERT_TRUE(types.InitMapBuildingType());
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(types.GetCount(), 4u);
}

TEST_F(CMapBuildingTypeTest, DamagedFilesStopWithTheirMessageAndKeepWhatWasRead) {
    struct Case {
        const char* what;
        bool writeShortList;
        std::size_t cutShortList, cutTurn;
        const char* message;
        std::size_t kept;
    };
    // In the first case nothing is kept although the turn file is whole, so loading stops before
    // it. In the second, the fourth of four records is cut and f01 is not added either. In the
    // third, r01 is updated in place and f01 is lost, so the count stays 4.
    const Case cases[] = {
        {"no short list", false, 0, 0, kCantOpen, 0},
        {"short list cut short", true, 5, 0, kError, 3},
        {"turn record cut short", true, 0, 1, kError, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so types, messages and the short list of the case before
        // must go first. Removing a file that does not exist is no error.
        types.Clear();
        messages.Clear();
        std::filesystem::remove(GameFile("buildtp.dat"));
        if (c.writeShortList) {
            WriteGameFile<rec::BaseType>(
                "buildtp.dat", {{"r01", "Road"}, {"q01", "Pyramid"}, {"00ct", "Ct"}, {"00nct", "Nct"}},
                c.cutShortList);
        }
        WriteTurnFile<rec::BuildingType>("buildtp.dat", {{.code = "r01", .level = 9}, {.code = "f01"}},
                                         c.cutTurn);
        EXPECT_FALSE(types.InitMapBuildingType());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(types.GetCount(), c.kept);
    }
}

// The first letter picks the placeholder of an unknown code: b, g, h, r and t lead to 00nct, the
// other letters tried here to 00ct. A known code gives its own type, and an empty code gives null.
TEST_F(CMapBuildingTypeTest, UnknownCodesFallBackToThePlaceholderOfTheirKind) {
    WriteShortList();
    ASSERT_TRUE(types.InitMapBuildingType());
    const CGameBuildingType* ct = types.Lookup("00ct");
    const CGameBuildingType* nct = types.Lookup("00nct");
    struct Case {
        const char* code;
        const CGameBuildingType* expected;
    };
    const Case cases[] = {
        {"r01", types.Lookup("r01")},
        {"b07", nct},
        {"g07", nct},
        {"h07", nct},
        {"r07", nct},
        {"t07", nct},
        {"y07", ct},
        {"d07", ct},
        {"q09", ct},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(types.GetBuildingType(c.code), c.expected);
        // The model's shortcut must give the same answer as the collection.
        EXPECT_EQ(model.GetBuildingType(c.code), c.expected);
    }
}

}  // namespace
