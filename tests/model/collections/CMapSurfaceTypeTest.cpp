/*
 * Reads surface.dat, where each record is a head followed by a description of varying length, and
 * checks the surface types gained from it. The description must be skipped by exactly its
 * announced length, or the next head would be read from the wrong place. The file has to exist,
 * and its absence is an error. Reading a code again refills the object already there, so pointers
 * to it stay good.
 */
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CMapSurfaceType.h"

namespace {

// A file that cannot be opened and one that is damaged give different messages.
const char* const kCantOpen = "CMapSurfaceType::InitMapSurfaceType() - Error. Can't open surface.dat";
const char* const kError = "Error CMapSurfaceType::InitMapSurfaceType().";

class CMapSurfaceTypeTest : public GameFolderFixture {
protected:
    CMapSurfaceType& surfaces = model.m_MapSurfaceType;
};

TEST_F(CMapSurfaceTypeTest, ReadsEachHeadAndSkipsItsDescription) {
    // The first description has text and the second is left out, so a wrong skip would show in the
    // names that follow.
    WriteGameFile<rec::SurfaceType>("surface.dat",
                                    {{.code = "+5",
                                      .groundMoveCost = 3,
                                      .navyMoveCost = -1,
                                      .defence = 2,
                                      .name = "Hills",
                                      .food = 50,
                                      .money = 60,
                                      .industrial = 70,
                                      .science = 80,
                                      .description = "Rolling hills, good for sheep."},
                                     {.code = "+0", .groundMoveCost = -1, .navyMoveCost = 1, .name = "Sea"},
                                     {.code = "-?", .name = "Swamp", .description = std::string(300, 'x')}});
    ASSERT_TRUE(surfaces.InitMapSurfaceType());
    EXPECT_TRUE(messages.Empty());

    std::vector<std::string> names;
    for (const CGameSurfaceType* type : surfaces) names.push_back(type->m_strName);
    EXPECT_EQ(names, (std::vector<std::string>{"Hills", "Sea", "Swamp"}));

    const CGameSurfaceType* hills = model.GetSurfaceType("+5");
    ASSERT_NE(hills, nullptr);
    EXPECT_EQ(hills->m_nGroundMoveCost, 3);
    EXPECT_EQ(hills->m_nNavyMoveCost, -1);
    EXPECT_EQ(hills->m_nDefence, 2);
    EXPECT_EQ(hills->m_nFood, 50);
    EXPECT_EQ(hills->m_nMoney, 60);
    EXPECT_EQ(hills->m_nIndustry, 70);
    EXPECT_EQ(hills->m_nScience, 80);
    // The picture position is not among the record's values but follows from the code: "+5" gives
    // (240,0) and "-?" gives (0,96).
    EXPECT_EQ(hills->m_nPictureX, 240);
    EXPECT_EQ(hills->m_nPictureY, 0);
    const CGameSurfaceType* swamp = model.GetSurfaceType("-?");
    ASSERT_NE(swamp, nullptr);
    EXPECT_EQ(swamp->m_nPictureX, 0);
    EXPECT_EQ(swamp->m_nPictureY, 96);
}

TEST_F(CMapSurfaceTypeTest, ADamagedFileKeepsTheTypesBeforeTheDamage) {
    struct Case {
        const char* what;
        rec::Bytes bytes;
        std::size_t kept;
    };
    const rec::SurfaceType plain{.code = "+1", .name = "Plain", .description = "flat"};
    rec::SurfaceType boasting{.code = "+2", .name = "Forest", .description = "trees"};
    // "trees" has 5 characters but the head announces 6, so the file ends one byte early. The head
    // itself is whole, which is why this type is still kept.
    boasting.descriptionLength = 6;
    // In the first case the 9 bytes come off a head that has no description behind it, so only
    // Plain remains.
    const Case cases[] = {
        {"head cut short", Records<rec::SurfaceType>({plain, {.code = "+2"}}, 9), 1},
        {"last head announces more text than remains", Records<rec::SurfaceType>({plain, boasting}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surfaces.Clear();
        messages.Clear();
        WriteBytes(GameFile("surface.dat"), c.bytes);
        EXPECT_FALSE(surfaces.InitMapSurfaceType());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kError}));
        EXPECT_EQ(surfaces.GetCount(), c.kept);
    }
}

TEST_F(CMapSurfaceTypeTest, AGameWithoutSurfaceFileCannotBeRead) {
    EXPECT_FALSE(surfaces.InitMapSurfaceType());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kCantOpen}));
}

TEST_F(CMapSurfaceTypeTest, ACodeReadAgainUpdatesTheTypeThatCellsPointAt) {
    WriteGameFile<rec::SurfaceType>("surface.dat", {{.code = "+1", .name = "Plain"}});
    ASSERT_TRUE(surfaces.InitMapSurfaceType());
    const CGameSurfaceType* first = model.GetSurfaceType("+1");

    // There is no Clear in between, so the second read meets the type already stored. Its address
    // must stay the same, and the new values are seen through the old pointer.
    WriteGameFile<rec::SurfaceType>("surface.dat", {{.code = "+1", .groundMoveCost = 4, .name = "Steppe"}});
    ASSERT_TRUE(surfaces.InitMapSurfaceType());
    EXPECT_EQ(surfaces.GetCount(), 1u);
    EXPECT_EQ(model.GetSurfaceType("+1"), first);
    EXPECT_EQ(first->m_strName, "Steppe");
    EXPECT_EQ(first->m_nGroundMoveCost, 4);
}

}  // namespace
