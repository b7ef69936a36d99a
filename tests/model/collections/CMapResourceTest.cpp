/*
 * Covers loading resource types and finding one by its code. InitMapResource() combines two files
 * of the same name: the game folder's resource.dat with placeholder types, and the turn folder's
 * resource.dat with full records. GetResource() returns the exact type if it is known, and
 * otherwise the placeholder of the department given by the code's first letter. Most tests
 * therefore write the placeholders before loading.
 */
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CMapResource.h"

namespace {

class CMapResourceTest : public GameFolderFixture {
protected:
    CMapResource& resources = model.m_MapResource;

    // Supplies the types that unknown codes fall back to, one for each department, plus the plain
    // code 0. They go into the game folder, so a turn file of the same name does not overwrite
    // them.
    void WritePlaceholders() {
        WriteGameFile<rec::BaseType>("resource.dat", {{"00arm", "Armor"},
                                                      {"00nwp", "Naval weapon"},
                                                      {"00eqp", "Equipment"},
                                                      {"00eng", "Engine"},
                                                      {"00shp", "Hull"},
                                                      {"00wpn", "Weapon"},
                                                      {"00nct", "Natural"},
                                                      {"00tls", "Tools"},
                                                      {"0", "Nothing"}});
    }
};

TEST_F(CMapResourceTest, ReadsTheFiguresInTheirRecordOrder) {
    WritePlaceholders();
    // Capacity comes before weight in the record, which is why 7 is listed ahead of 6. All figures
    // differ, so swapping any two while reading would be caught below.
    WriteTurnFile<rec::Resource>("resource.dat", {{.code = "vgal",
                                                   .name = "Galley",
                                                   .attack = 1,
                                                   .range = 2,
                                                   .ammo = 3,
                                                   .defence = 4,
                                                   .speed = 5,
                                                   .carryingCapacity = 7,
                                                   .weight = 6,
                                                   .costOfProduction = 8,
                                                   .moneyCost = 9,
                                                   .supportCost = 10,
                                                   .componentCode = "mwd",
                                                   .componentQuantity = 11}});
    ASSERT_TRUE(resources.InitMapResource());
    EXPECT_TRUE(messages.Empty());

    const CGameResource* galley = resources.Lookup("vgal");
    ASSERT_NE(galley, nullptr);
    EXPECT_EQ(galley->m_strName, "Galley");
    EXPECT_EQ(galley->m_nAttack, 1);
    EXPECT_EQ(galley->m_nRange, 2);
    EXPECT_EQ(galley->m_nAmmo, 3);
    EXPECT_EQ(galley->m_nDefence, 4);
    EXPECT_EQ(galley->m_nSpeed, 5);
    EXPECT_EQ(galley->m_nWeight, 6);
    EXPECT_EQ(galley->m_nCapacity, 7);
    EXPECT_EQ(galley->m_nCostOfProduction, 8);
    EXPECT_EQ(galley->m_nMoneyCost, 9);
    EXPECT_EQ(galley->m_nSupportCost, 10);
    EXPECT_EQ(galley->m_strComponent, "mwd");
    EXPECT_EQ(galley->m_nComponentQuantity, 11);
}

TEST_F(CMapResourceTest, OnlyNaturalResourcesAndPlaceholdersTakeThePictureOfTheirCode) {
    WritePlaceholders();
    // One code for each outcome: xgold is natural by its leading x, wsw is an ordinary weapon, and
    // 0 has a placeholder record but none of the 00 codes.
    WriteTurnFile<rec::Resource>("resource.dat", {{.code = "xgold"}, {.code = "wsw"}, {.code = "0"}});
    ASSERT_TRUE(resources.InitMapResource());
    struct Case {
        const char* code;
        bool picture;
    };
    const Case cases[] = {{"xgold", true}, {"00arm", true}, {"wsw", false}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const CGameResource* resource = resources.Lookup(c.code);
        ASSERT_NE(resource, nullptr);
        // Pointers are compared, so the resource must hold the very picture the host has for that
        // code, or none.
        EXPECT_EQ(resource->m_pBitBuf, c.picture ? host.Picture(c.code) : nullptr);
    }
}

TEST_F(CMapResourceTest, DamagedFilesStopWithTheirMessage) {
    // Nothing has been written yet. Unlike a turn without fleets or governments, a missing
    // resource.dat is an error with its own message.
    EXPECT_FALSE(resources.InitMapResource());
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"CMapResource::InitMapResource() - Error. Can't open resource.dat"}));

    messages.Clear();
    WritePlaceholders();
    // Cutting 30 bytes from the end damages only the second record, so xgold is kept and xiron is
    // not.
    WriteTurnFile<rec::Resource>("resource.dat", {{.code = "xgold"}, {.code = "xiron"}}, 30);
    EXPECT_FALSE(resources.InitMapResource());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CMapResource::InitMapResource()."}));
    EXPECT_NE(resources.Lookup("xgold"), nullptr);
    EXPECT_EQ(resources.Lookup("xiron"), nullptr);
}

TEST_F(CMapResourceTest, UnknownCodesFallBackToTheirDepartment) {
    WritePlaceholders();
    WriteTurnFile<rec::Resource>("resource.dat", {{.code = "wsw"}});
    ASSERT_TRUE(resources.InitMapResource());
    struct Case {
        const char* code;
        const char* expected;
    };
    // wsw has its own record and is found directly, before its department is considered; w9 has
    // none and ends at 00wpn. The letter need not occur in the placeholder's code: c9 leads to
    // 00nwp.
    const Case cases[] = {{"wsw", "wsw"},  {"a9", "00arm"}, {"c9", "00nwp"}, {"e9", "00eqp"}, {"i9", "00eng"},
                          {"v9", "00shp"}, {"w9", "00wpn"}, {"x9", "00nct"}, {"z9", "00tls"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(resources.GetResource(c.code), resources.Lookup(c.expected));
    }
    // An empty code has no first letter to go by and gives null without a message.
    EXPECT_EQ(resources.GetResource(""), nullptr);
    EXPECT_TRUE(messages.Empty());

    // No department begins with q, so the result is null too, but this time the code is reported.
    EXPECT_EQ(resources.GetResource("q12"), nullptr);
    EXPECT_EQ(
        messages.Texts(),
        (std::vector<std::string>{"Error,CMapResource::GetResource() - unknown department of resource q12"}));
}

}  // namespace
