/*
 * Reads science.dat from the turn folder and checks the stored sciences, then asks for the state
 * of a science by its own code or by the resource, ship type or building type it opens. Those
 * queries answer -1 when nothing matches. A missing file counts as a game without sciences, while
 * a damaged one fails with a message but keeps the records before the damage.
 */
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CMapScience.h"

namespace {

using CMapScienceTest = GameFolderFixture;

TEST_F(CMapScienceTest, ReadsEveryScienceField) {
    WriteTurnFile<rec::Science>("science.dat", {{.code = "sn1",
                                                 .name = "Bronze",
                                                 .costOfResearch = 120,
                                                 .newResource = "wsw",
                                                 .newBuildingType = "f01",
                                                 .newShipType = "vgal",
                                                 .newMineral = "xcu",
                                                 .state = 1,
                                                 .pointsNeeded = 40}});
    ASSERT_TRUE(model.m_MapScience.InitMapScience());
    EXPECT_TRUE(messages.Empty());
    const CGameScience* science = model.GetScience("sn1");
    ASSERT_NE(science, nullptr);
    EXPECT_EQ(science->m_strName, "Bronze");
    EXPECT_EQ(science->m_nCost, 120);
    EXPECT_EQ(science->m_strNewResource, "wsw");
    EXPECT_EQ(science->m_strNewBuildingType, "f01");
    EXPECT_EQ(science->m_strNewShipType, "vgal");
    EXPECT_EQ(science->m_strNewMineral, "xcu");
    EXPECT_EQ(science->m_nState, 1);
    EXPECT_EQ(science->m_nPointsNeeded, 40);
}

TEST_F(CMapScienceTest, StatesOfWhatTheSciencesOpen) {
    // se1 and se2 both open wsw but differ in state. se1 comes first in the file, so the resource
    // query gives its 0 and not the 1 of se2.
    WriteTurnFile<rec::Science>("science.dat",
                                {{.code = "sv1", .newShipType = "vgal", .state = 1},
                                 {.code = "se1", .newResource = "wsw", .newBuildingType = "f01", .state = 0},
                                 {.code = "se2", .newResource = "wsw", .state = 1}});
    ASSERT_TRUE(model.m_MapScience.InitMapScience());
    const CMapScience& sciences = model.m_MapScience;
    struct Case {
        const char* what;
        int state;
        int expected;
    };
    // The queries run while this table is built; the loop only compares. The resource query also
    // accepts a ship type, as vgal gives 1, whereas the ship and building queries answer wsw with
    // -1.
    const Case cases[] = {
        {"own code", sciences.GetScienceState("se2"), 1},
        {"no such science", sciences.GetScienceState("sx9"), -1},
        {"ship type as resource", sciences.GetResourceScienceState("vgal"), 1},
        {"ship type", sciences.GetShipTypeScienceState("vgal"), 1},
        {"first science opening the resource", sciences.GetResourceScienceState("wsw"), 0},
        {"building type", sciences.GetBuildingScienceState("f01"), 0},
        {"resource is no building type", sciences.GetBuildingScienceState("wsw"), -1},
        {"resource is no ship type", sciences.GetShipTypeScienceState("wsw"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.state, c.expected);
    }
}

TEST_F(CMapScienceTest, MissingFileIsNoSciencesAndADamagedOneKeepsWhatWasRead) {
    EXPECT_TRUE(model.m_MapScience.InitMapScience());
    EXPECT_TRUE(model.m_MapScience.IsEmpty());
    EXPECT_TRUE(messages.Empty());

    // The two bytes taken off the end spoil only sn2, so sn1 is still kept.
    WriteTurnFile<rec::Science>("science.dat", {{.code = "sn1"}, {.code = "sn2"}}, 2);
    EXPECT_FALSE(model.m_MapScience.InitMapScience());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CMapScience::InitMapScience()."}));
    EXPECT_NE(model.GetScience("sn1"), nullptr);
    EXPECT_EQ(model.GetScience("sn2"), nullptr);
}

}  // namespace
