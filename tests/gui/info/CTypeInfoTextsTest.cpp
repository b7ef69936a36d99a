/*
 * Checks the information sheets for building, resource, ship hull, mineral, surface and science
 * types. Numbers come from the model object; descriptive text comes from descrpt.dat, or from
 * surface.dat for surfaces. What happens without a usable record depends on the type: some sheets
 * still show their numbers, others fall back to a "No Info" text. A sheet that gives up keeps an
 * empty caption, whatever prefix the caller passed. Related types are found through their codes,
 * so the codes in the test data are chosen for their letters.
 */
#include "ui/info/CTypeInfoTexts.h"

#include <gtest/gtest.h>

#include <array>

#include "InfoWorld.h"

namespace {

// "wa1" and "wa2" share two letters with building "wa", while "wb1" differs in the second, which
// tells a family match from a match on the first letter alone.
class CTypeInfoTextsTest : public InfoWorld {
protected:
    CTypeInfoTextsTest() {
        Resource("wa1", "Axe");
        Resource("wa2", "Pike");
        Resource("wb1", "Club");
        Resource("xs1", "Marble");
    }
};

TEST_F(CTypeInfoTextsTest, CityBuildingTypeShowsItsNumbersAndProductionLine) {
    CGameBuildingType& forge = Type("wa", "Forge");
    forge.m_nMoneyCost = 500, forge.m_nCostOfBuild = 70, forge.m_nLevel = 2, forge.m_nMaxPeople = 200;
    forge.m_nMaintenance = 3, forge.m_strResourceForBuild = "xs1", forge.m_nResourceQuantity = 12;
    CGameBuildingType& wall = Type("fw", "Wall");
    // One field, two readings: the forge's level 2 is shown as output per person, the wall's level
    // 6 as a defence bonus.
    wall.m_nLevel = 6;
    // "wa" appears twice. For a building the first record counts, unlike the map point sheet,
    // where the last one does.
    WriteDescriptions({{"wa", "Hammers."}, {"fw", "Stones."}, {"wa", "Later."}});
    const InfoSheet s = CTypeInfoTexts::Building(&forge, "  City Building Type - ");
    EXPECT_EQ(s.caption, "  City Building Type - Forge");
    EXPECT_EQ(s.Value("Money Cost"), "500");
    EXPECT_EQ(s.Value("Cost of build"), "70");
    EXPECT_EQ(s.Value("Resource for build"), "Marble");
    EXPECT_EQ(s.Value("Quantity of resources"), "12");
    // Lists the resources whose code starts with the building's code. A space follows each name,
    // so the text ends in one.
    EXPECT_EQ(s.Value("Production "), "Axe Pike ");
    EXPECT_EQ(s.Label("Productivity"), "Productivity");
    EXPECT_EQ(s.Value("Productivity"), "2 per men");
    EXPECT_EQ(s.Value("Max people"), "200");
    EXPECT_EQ(s.Value("Maintenance"), "3");
    EXPECT_EQ(s.description, "Hammers.");
    // A fortification: "Defence" and "+%u"; no resource: the initial dash stays.
    const InfoSheet f = CTypeInfoTexts::Building(&wall, "");
    EXPECT_EQ(f.Label("Productivity"), "Defence");
    EXPECT_EQ(f.Value("Productivity"), "+6");
    EXPECT_EQ(f.Value("Resource for build"), "-");
    EXPECT_EQ(f.Value("Quantity of resources"), "-");
    EXPECT_EQ(f.caption, "Wall");
    EXPECT_TRUE(messages.Empty());
    // Its pictures: the type, the state (no science opens it), the cost icons and the fort icon.
    ASSERT_EQ(f.pictures.size(), 6u);
    EXPECT_EQ(f.pictures[0], (InfoPicture{"fw", 0, 0, 48, 36, 17, 17, true}));
    EXPECT_EQ(f.pictures[1], (InfoPicture{"sys1", 98, 0, 14, 14, 206, 17, true}));
    EXPECT_EQ(f.pictures[4], (InfoPicture{"sys1", 70, 0, 14, 14, 68, 78, true}));
}

TEST_F(CTypeInfoTextsTest, MissingDescriptionFileFillsBuildingsButNotResources) {
    CGameBuildingType& forge = Type("wa", "Forge");
    forge.m_nMoneyCost = 5;
    // No descrpt.dat exists yet. A building reports that and still shows its numbers and caption
    // with an empty description.
    const InfoSheet b = CTypeInfoTexts::Building(&forge, "  City Building Type - ");
    EXPECT_EQ(b.Value("Money Cost"), "5");
    EXPECT_EQ(b.caption, "  City Building Type - Forge");
    EXPECT_EQ(b.description, "");
    // A resource in the same situation reports too, but keeps its initial dashes and has no
    // caption.
    const InfoSheet r = CTypeInfoTexts::Resource(model.m_MapResource.Lookup("wa1"), "  Resource - ");
    EXPECT_EQ(r.Value("Name"), "No Info about this resource.");
    EXPECT_EQ(r.Value("Money cost"), "-");
    EXPECT_EQ(r.caption, "");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Error CDlgInfoBuilding::OnInitDialog() - Can't open descrpt.dat.",
                                    "Error CDlgInfoResource::OnInitDialog() - Can't open descrpt.dat."}));
    // A file without the code: no message, the same outcome.
    messages.Clear();
    // A readable file that lacks the code is not an error, so the same two outcomes come without a
    // message.
    WriteDescriptions({{"zz", "other"}});
    EXPECT_EQ(CTypeInfoTexts::Resource(model.m_MapResource.Lookup("wa1"), "").Value("Name"),
              "No Info about this resource.");
    EXPECT_EQ(CTypeInfoTexts::Building(&forge, "").Value("Money Cost"), "5");
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CTypeInfoTextsTest, DamagedRecordFillsNothingAndLeavesTheCaptionEmpty) {
    CGameBuildingType& forge = Type("wa", "Forge");
    forge.m_nMoneyCost = 5;
    std::vector<std::uint8_t> bytes = Descriptions({{"wa", "Hammers and tongs."}});
    // The cut falls inside the record for this very building. Damage is treated more strictly than
    // absence: not even the money cost, which is in the model, is shown.
    bytes.resize(bytes.size() - 4);
    WriteBytes(registry->m_strTurnDir / "descrpt.dat", bytes);
    const InfoSheet s = CTypeInfoTexts::Building(&forge, "  City Building Type - ");
    EXPECT_EQ(s.caption, "");
    EXPECT_EQ(s.Value("Name"), "-");
    EXPECT_EQ(s.Value("Money Cost"), "-");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CDlgInfoBuilding::OnInitDialog() - Wrong descrpt.dat."});
}

// A null object is an allowed input for all eight makers. Each returns its own text and raises no
// message, although no description file was written.
TEST_F(CTypeInfoTextsTest, NoObjectShowsTheNoInformationTextOfEachDialog) {
    EXPECT_EQ(CTypeInfoTexts::Building(nullptr, "x").Value("Name"), "No Info about this building.");
    EXPECT_EQ(CTypeInfoTexts::NonCityBuilding(nullptr, "x").Value("Name"), "No Info about this building.");
    EXPECT_EQ(CTypeInfoTexts::Wonders(nullptr, "x").Value("Name"), "No Info about this building.");
    EXPECT_EQ(CTypeInfoTexts::Resource(nullptr, "x").Value("Name"), "No Info about this resource.");
    EXPECT_EQ(CTypeInfoTexts::ShipHull(nullptr, "x").Value("Name"), "No Info about this ship type.");
    EXPECT_EQ(CTypeInfoTexts::Mineral(nullptr, "x").Value("Name"), "No Info about this natural resource.");
    EXPECT_EQ(CTypeInfoTexts::Surface(nullptr, "x").Value("Name"), "No Info about this surface.");
    const InfoSheet science = CTypeInfoTexts::Science(nullptr, "x");
    EXPECT_EQ(science.Value("Name"), "No Info about this science.");
    EXPECT_EQ(science.caption, "");
    EXPECT_TRUE(science.pictures.empty());
    EXPECT_TRUE(messages.Empty());
}

// The first letter decides which lines are filled. For r and b the level moves into the label and
// the bonus is a separate figure; for g and h the level is itself the bonus; y and t leave the
// line blank. The picture is 36 high for r and b, 24 for the others.
TEST_F(CTypeInfoTextsTest, NonCityBuildingLinesByLetter) {
    struct Case {
        const char* code;
        std::int16_t level;
        const char* production;
        const char* label;
        const char* value;
        int pictureH;
    };
    const Case cases[] = {
        {"r1", 8, " Add all bonuses", "Ground Move    8", "Bonus +4 %", 36},
        {"b1", 10, " Add all bonuses", "Ground Move    10", "Bonus +2 %", 36},
        {"g1", 4, " Add bonus of mineral's production", "Bonus", "+4 %", 24},
        {"h1", 3, " Add food bonus", "Bonus", "+3 %", 24},
        {"y1", 3, "", "", "-", 24},
        {"t1", 3, "", "", "-", 24},
    };
    // The records are written in one go before the first sheet, so that no case depends on the
    // file left by the one before it.
    std::vector<std::pair<std::string, std::string>> records;
    for (const Case& c : cases) records.push_back({c.code, "text"});
    WriteDescriptions(records);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CGameBuildingType& t = Type(c.code, "Type");
        t.m_nLevel = c.level;
        const InfoSheet s = CTypeInfoTexts::NonCityBuilding(&t, "  Non-City Building Type - ");
        EXPECT_EQ(s.Value("Production "), c.production);
        EXPECT_EQ(s.Label("Bonus"), c.label);
        EXPECT_EQ(s.Value("Bonus"), c.value);
        EXPECT_EQ(s.pictures.at(0).h, c.pictureH);
        EXPECT_EQ(s.caption, "  Non-City Building Type - Type");
    }
}

TEST_F(CTypeInfoTextsTest, WonderBonusesOnlyWhenNotZero) {
    CGameBuildingType& q = Type("q1", "Colossus");
    // Values 1 and 3 are set, 2 and 4 left at zero, so an exchanged pair would show. The negative
    // bonus checks that a minus passes through and that only zero gives a dash.
    q.m_nValue1 = 25, q.m_nValue3 = -10;
    const InfoSheet s = CTypeInfoTexts::Wonders(&q, "  City Building Type - ");
    EXPECT_EQ(s.Value("Food bonus"), "25%");
    EXPECT_EQ(s.Value("Money bonus"), "-");
    EXPECT_EQ(s.Value("Production bonus"), "-10%");
    EXPECT_EQ(s.Value("Science bonus"), "-");
    // An unset resource is empty on this sheet, whereas the building sheet shows a dash.
    EXPECT_EQ(s.Value("Resource for build"), "");
    EXPECT_EQ(s.caption, "  City Building Type - Colossus");
}

TEST_F(CTypeInfoTextsTest, ResourceDepartments) {
    struct Case {
        const char* code;
        // p1 to p4 go into attack, range, ammo and defence below. The rows they end up in depend
        // on the code's first letter.
        std::int16_t p1, p2, p3, p4, speed, capacity;
        // Attack, Range, Ammo, Defence, Speed, Carrying capacity, Productivity
        std::array<const char*, 7> shown;
    };
    // Unused fields get values too, so that a row shown for the wrong letter is caught. For "e7"
    // the second number, 2, becomes the attack and the first, 1, the productivity; "z7" shows its
    // first number as productivity and no attack. Zero turns into a dash for range, ammo and
    // speed, but "c7" shows its defence as "0".
    const Case cases[] = {
        {"a7", 1, 2, 3, 4, 5, 6, {"1", "-", "-", "4", "-", "-", "-"}},
        {"w7", 6, 0, 20, 1, 5, 6, {"6", "-", "20", "1", "-", "-", "-"}},
        {"c7", 8, 3, 0, 0, 0, 0, {"8", "3", "-", "0", "-", "-", "-"}},
        {"e7", 1, 2, 0, 9, 3, 2, {"2", "-", "-", "-", "3", "2", "1"}},
        {"z7", 2, 5, 5, 5, 0, 4, {"-", "-", "-", "-", "-", "4", "2"}},
        {"i7", 2, 5, 5, 5, 1, 4, {"-", "-", "-", "-", "-", "-", "-"}},
    };
    const char* keys[] = {"Attack", "Range", "Ammo", "Defence", "Speed", "Carrying capacity", "Productivity"};
    std::vector<std::pair<std::string, std::string>> records;
    for (const Case& c : cases) records.push_back({c.code, "text"});
    WriteDescriptions(records);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CGameResource& r = Resource(c.code, "Item");
        r.m_nAttack = c.p1, r.m_nRange = c.p2, r.m_nAmmo = c.p3, r.m_nDefence = c.p4;
        r.m_nSpeed = c.speed, r.m_nCapacity = c.capacity;
        const InfoSheet s = CTypeInfoTexts::Resource(&r, "  Resource - ");
        // The row name is added to the failure text, since the trace gives just the code.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(s.Value(keys[i]), c.shown[i]) << keys[i];
    }
}

TEST_F(CTypeInfoTextsTest, ResourceListsBuildingsOfItsFamilyAndItsInput) {
    Type("wa", "Forge");
    Type("wb", "Bowyer");
    // A three-letter code that shares the first two letters with "wa1". It must be listed with
    // "Forge", so the comparison uses two letters and not the whole building code.
    Type("wax", "Great forge");
    CGameResource& axe = *model.m_MapResource.Lookup("wa1");
    axe.m_strComponent = "xs1", axe.m_nComponentQuantity = 2, axe.m_nMoneyCost = 6;
    WriteDescriptions({{"wa1", "Sharp."}});
    const InfoSheet s = CTypeInfoTexts::Resource(&axe, "  Resource - ");
    EXPECT_EQ(s.Value("Produce in buildings"), "Forge Great forge ");
    // The component code is resolved to the resource's name.
    EXPECT_EQ(s.Value("Resource for produce"), "Marble");
    EXPECT_EQ(s.Value("Quantity of resources"), "2");
    EXPECT_EQ(s.Value("Money cost"), "6");
    EXPECT_EQ(s.description, "Sharp.");
}

TEST_F(CTypeInfoTextsTest, ShipHullAndItsScienceState) {
    CGameResource& hull = Resource("v1", "Galley");
    // A hull reuses the general resource fields: attack is shown as damage and range as the
    // largest crew.
    hull.m_nAttack = 40, hull.m_nRange = 30, hull.m_nSpeed = 4, hull.m_nCapacity = 20, hull.m_nSupportCost = 3;
    // A science is tied to the hull by naming its code. The state icon depends on that science: in
    // state 1 it is taken from x 84, while the wall above, opened by no science, has x 98.
    Science("sv1", "Sailing").m_strNewShipType = "v1";
    model.m_MapScience.Lookup("sv1")->m_nState = 1;
    WriteDescriptions({{"v1", "Oars."}});
    const InfoSheet s = CTypeInfoTexts::ShipHull(&hull, "  Ship Hull - ");
    EXPECT_EQ(s.Value("Damage"), "40");
    EXPECT_EQ(s.Value("Max crew"), "30");
    EXPECT_EQ(s.Value("Cost of storing"), "3");
    // With no component the name is empty but the quantity is a dash.
    EXPECT_EQ(s.Value("Resource for produce"), "");
    EXPECT_EQ(s.Value("Quantity of resources"), "-");
    EXPECT_EQ(s.pictures.at(1), (InfoPicture{"sys1", 84, 0, 14, 14, 206, 17, true}));
    EXPECT_EQ(s.pictures.at(0).y, 15);
}

TEST_F(CTypeInfoTextsTest, MineralProductivityTypeAndBackground) {
    struct Case {
        const char* code;
        std::int16_t p1, p2;
        const char* productivity;
        const char* type;
        int tileX, tileY;
    };
    // The productivity range runs from the first number to the sum of both: 10 and 20 give
    // "10%-30%", 5 and 0 give "5%-5%". A first number of zero means a deposit even if the second
    // is 5. The type follows the second letter, with s and w both shown as Mineral. The background
    // can depend on the digit as well: "xs1" and "xs2" use different tiles.
    const Case cases[] = {
        {"xd1", 10, 20, "10%-30%", "Money", 0, 0},       {"xp1", 0, 5, "deposit", "Food", 0, 0},
        {"xy2", 5, 0, "5%-5%", "Science", 0, 0},         {"xs1", 0, 0, "deposit", "Mineral", 0, 24},
        {"xs2", 0, 0, "deposit", "Mineral", 48, 24},     {"xw1", 0, 0, "deposit", "Mineral", 336, 0},
        {"xw3", 0, 0, "deposit", "Mineral", 288, 0},
    };
    std::vector<std::pair<std::string, std::string>> records;
    for (const Case& c : cases) records.push_back({c.code, "text"});
    WriteDescriptions(records);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CGameResource& r = Resource(c.code, "Ore");
        r.m_nAttack = c.p1, r.m_nRange = c.p2;
        const InfoSheet s = CTypeInfoTexts::Mineral(&r, "  Natural resource - ");
        EXPECT_EQ(s.Value("Productivity"), c.productivity);
        EXPECT_EQ(s.Value("Type"), c.type);
        ASSERT_EQ(s.pictures.size(), 2u);
        // The ground tile comes first and the mineral second, at the same place, so the order must
        // hold.
        EXPECT_EQ(s.pictures[0], (InfoPicture{"sys8", c.tileX, c.tileY, 48, 24, 17, 22, true}));
        EXPECT_EQ(s.pictures[1], (InfoPicture{c.code, 0, 0, 48, 24, 17, 22, true}));
    }
}

TEST_F(CTypeInfoTextsTest, SurfaceFromSurfaceDat) {
    CGameSurfaceType& sea = Surface("+0", "Sea");
    // Opposite to the river on water: the sea has a navy cost of 1 and no ground passage, the
    // river no navy passage.
    sea.m_nGroundMoveCost = -1, sea.m_nNavyMoveCost = 1, sea.m_nDefence = 0, sea.m_nFood = 60;
    sea.m_nPictureX = 96, sea.m_nPictureY = 0;
    CGameSurfaceType& river = Surface("-1", "River");
    river.m_nNavyMoveCost = -1;
    // Built before surface.dat exists. The surface has no other source of text, so it is reported
    // and falls back like a resource.
    const InfoSheet missing = CTypeInfoTexts::Surface(&sea, "  SurfaceType - ");
    EXPECT_EQ(missing.Value("Name"), "No Info about this surface.");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CDlgInfoSurface::OnInitDialog() - Can't open surface.dat."});
    messages.Clear();
    // The first record for "+0" is empty and must not hide the later one that has text.
    WriteSurfaces({{"+0", ""}, {"+0", "Water."}, {"-1", "Flowing."}});
    const InfoSheet s = CTypeInfoTexts::Surface(&sea, "  SurfaceType - ");
    EXPECT_EQ(s.caption, "  SurfaceType - Sea");
    EXPECT_EQ(s.Value("Ground Move"), "none");
    EXPECT_EQ(s.Value("Navy Move"), "1");
    EXPECT_EQ(s.Value("Food Production"), "60%");
    EXPECT_EQ(s.description, "Water.");
    EXPECT_EQ(s.pictures, (std::vector<InfoPicture>{{"sys8", 96, 0, 48, 24, 17, 22, true}}));
    const InfoSheet r = CTypeInfoTexts::Surface(&river, "");
    EXPECT_EQ(r.Value("Navy Move"), "none");
    // The river gets a second picture on top of its own tile, which the sea does not have.
    EXPECT_EQ(r.pictures.at(1), (InfoPicture{"sys8", 192, 24, 48, 24, 17, 22, true}));
    std::vector<std::uint8_t> bytes = Surfaces({{"+0", "Water."}});
    // One byte short is enough for the file to count as damaged. The message list was last cleared
    // before the good sheets, so the single text below also shows that those raised none.
    bytes.resize(bytes.size() - 1);
    WriteBytes(registry->m_strGameDir / "surface.dat", bytes);
    EXPECT_EQ(CTypeInfoTexts::Surface(&sea, "x").caption, "");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CDlgInfoSurface::OnInitDialog() - Wrong surface.dat."});
}

TEST_F(CTypeInfoTextsTest, ScienceNamesWhatItOpensAndWhichViewsWork) {
    CGameScience& s = Science("sm1", "Bronze");
    // The four targets cover a known resource, an empty code and an unknown one; the mineral on
    // the next line is known again.
    s.m_nCost = 200, s.m_strNewResource = "wa1", s.m_strNewBuildingType = "", s.m_strNewShipType = "qq";
    s.m_strNewMineral = "xs1";
    WriteDescriptions({{"sm1", "Casting."}});
    // One slot per thing a science can open, in the order resource, building, ship, mineral.
    // Science fills them through the pointer, and a slot without a known object gets kind None.
    InfoDialogChoice views[4];
    const InfoSheet sheet = CTypeInfoTexts::Science(&s, "  Science - ", &views);
    EXPECT_EQ(sheet.caption, "  Science - Bronze");
    EXPECT_EQ(sheet.Value("Cost Research"), "200");
    EXPECT_EQ(sheet.Value("New Resource"), "Axe");
    EXPECT_EQ(sheet.Value("New BuildingType"), "-");
    // An unknown code is shown within the text, while an empty code gives just the dash.
    EXPECT_EQ(sheet.Value("New ShipType"), "No Inof about new ship type - qq");
    EXPECT_EQ(sheet.Value("New Mineral"), "Marble");
    EXPECT_EQ(views[0].kind, InfoDialogKind::Resource);
    EXPECT_EQ(views[0].prefix, "  Resource - ");
    EXPECT_EQ(views[1].kind, InfoDialogKind::None);
    EXPECT_EQ(views[2].kind, InfoDialogKind::None);
    EXPECT_EQ(views[3].kind, InfoDialogKind::Mineral);
    // This prefix differs from the "  Natural resource - " that the planet tree uses for the same
    // dialog.
    EXPECT_EQ(views[3].prefix, "  Mineral - ");
    EXPECT_EQ(sheet.pictures.at(0), (InfoPicture{"sys2", 144, 0, 36, 20, 17, 15, false}));
    EXPECT_EQ(sheet.pictures.at(1), (InfoPicture{"sys1", 140, 0, 14, 14, 209, 4, true}));
}

TEST_F(CTypeInfoTextsTest, ScienceBuildingViewKeepsItsOwnRule) {
    struct Case {
        const char* code;
        InfoDialogKind kind;
        const char* prefix;
    };
    // The rule is not the one of the civilization tree: there "t1" opens the non-city dialog and
    // "q1" the wonders dialog, but from a science both open the ordinary building dialog. Sharing
    // one function between the two would change these rows.
    const Case cases[] = {
        {"r1", InfoDialogKind::NonCityBuilding, "  Non-City Building Type - "},
        {"y1", InfoDialogKind::NonCityBuilding, "  Non-City Building Type - "},
        {"t1", InfoDialogKind::Building, "  City Building Type - "},
        {"q1", InfoDialogKind::Building, "  City Building Type - "},
        {"pf", InfoDialogKind::Building, "  City Building Type - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CGameBuildingType& t = Type(c.code, "T");
        // Index 1 is the building slot of the views array.
        const InfoDialogChoice view = CTypeInfoTexts::ScienceView(1, &t);
        EXPECT_EQ(view.kind, c.kind);
        EXPECT_EQ(view.prefix, c.prefix);
        // The choice keeps the very object passed in, ready for the dialog to open.
        EXPECT_EQ(view.object, &t);
    }
}

}  // namespace
