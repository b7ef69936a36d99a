/*
 * Checks the sheet for one map point, which joins the cell's surface and mineral with texts read
 * from descrpt.dat and surface.dat. Make reads the descriptions first and the surfaces second, and
 * a damaged file stops it at that stage. The fixture writes both files in good order; the tests
 * then vary the cell or spoil the files.
 */
#include "ui/info/CMapPointInfoTexts.h"

#include <gtest/gtest.h>

#include "InfoWorld.h"
#include "model/map/CGameMapCell.h"

namespace {

class CMapPointInfoTextsTest : public InfoWorld {
protected:
    // Both files hold a repeated code with a different text, which lets the tests show that the
    // last matching record is the one displayed.
    CMapPointInfoTextsTest() {
        CGameSurfaceType& plains = Surface("+1", "Plains");
        // A move cost of -1 stands for no passage and is shown as "none".
        plains.m_nGroundMoveCost = 2, plains.m_nNavyMoveCost = -1, plains.m_nDefence = 1;
        plains.m_nFood = 50, plains.m_nMoney = 40, plains.m_nIndustry = 30, plains.m_nScience = 20;
        plains.m_nPictureX = 48;
        Resource("xp1", "Grain");
        Resource("xs1", "Marble");
        WriteSurfaces({{"+1", "Open land."}, {"+1", "Open land, later."}});
        WriteDescriptions({{"xp1", "Wheat."}, {"xs1", "Stone."}, {"xp1", "Wheat, later."}});
    }
    // Makes the cell known before filling it; cells not prepared here remain unexplored. A null
    // surface leaves the terrain unknown, and a null mineral leaves the point as it is.
    CGameMapPoint& Cell(int x, int y, const char* surface, const char* mineral = nullptr, std::int16_t amount = 0) {
        CGameMapPoint& point = model.m_GameMap.GetCell(x, y)->Know();
        point.m_pSurfaceType = surface ? model.m_MapSurfaceType.Lookup(surface) : nullptr;
        if (mineral) point.m_pMineral = std::make_unique<CGameMineral>(mineral, amount);
        return point;
    }
};

TEST_F(CMapPointInfoTextsTest, FoodMineralAddsToTheFoodYield) {
    Cell(3, 7, "+1", "xp1", 20);
    const InfoSheet s = CMapPointInfoTexts::Make(3, 7);
    EXPECT_EQ(s.caption, "  Map Point Info");
    EXPECT_EQ(s.Value("Map Point"), "( 3, 7 )");
    EXPECT_EQ(s.Value("Surface"), "Plains");
    EXPECT_EQ(s.Value("Ground Move"), "2");
    EXPECT_EQ(s.Value("Navy Move"), "none");
    EXPECT_EQ(s.Value("Defence"), "1");
    // A food mineral is added as its own term, 50 from the surface and 20 from the deposit, and
    // not summed to 70.
    EXPECT_EQ(s.Value("Food Production"), "50%+20%");
    EXPECT_EQ(s.Value("Money Production"), "40%");
    EXPECT_EQ(s.Value("Industial Production"), "30%");
    EXPECT_EQ(s.Value("Science Production"), "20%");
    EXPECT_EQ(s.Value("Natural Resource"), "Grain");
    EXPECT_EQ(s.Value("Resource"), "Grain");
    EXPECT_EQ(s.Value("Resource production"), "20%");
    EXPECT_EQ(s.Value("Natural Resource Description"), "Wheat, later.");
    EXPECT_EQ(s.Value("Surface Description"), "Open land, later.");
    EXPECT_EQ(s.pictures, (std::vector<InfoPicture>{{"sys8", 48, 0, 48, 24, 17, 22, true},
                                                    {"xp1", 0, 0, 48, 24, 17, 22, true}}));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CMapPointInfoTextsTest, ProductionMineralNoMineralAndUnexplored) {
    // The same layout with a production mineral: the food, money and science yields must stay
    // without a second term.
    Cell(1, 1, "+1", "xs1", 15);
    const InfoSheet s = CMapPointInfoTexts::Make(1, 1);
    EXPECT_EQ(s.Value("Food Production"), "50%");
    EXPECT_EQ(s.Value("Money Production"), "40%");
    EXPECT_EQ(s.Value("Science Production"), "20%");
    EXPECT_EQ(s.Value("Resource production"), "15%");
    Cell(2, 2, "+1");
    const InfoSheet bare = CMapPointInfoTexts::Make(2, 2);
    // Without a mineral two rows show a dash, but "Resource" stays empty.
    EXPECT_EQ(bare.Value("Natural Resource"), "-");
    EXPECT_EQ(bare.Value("Resource production"), "-");
    EXPECT_EQ(bare.Value("Resource"), "");
    // Nothing prepared this cell, so just its position and the unexplored text are filled in.
    const InfoSheet unexplored = CMapPointInfoTexts::Make(5, 5);
    EXPECT_EQ(unexplored.Value("Surface"), "Unexplored point");
    EXPECT_EQ(unexplored.Value("Map Point"), "( 5, 5 )");
    EXPECT_EQ(unexplored.Value("Ground Move"), "");
    EXPECT_TRUE(unexplored.pictures.empty());
    // A cell whose terrain the model does not hold: surface fields and yields stay.
    Cell(4, 4, nullptr, "xp1", 20);
    const InfoSheet unknown = CMapPointInfoTexts::Make(4, 4);
    // The dash is the row's initial text, left alone because there is no surface to name. The
    // mineral is still looked up.
    EXPECT_EQ(unknown.Value("Surface"), "-");
    EXPECT_EQ(unknown.Value("Food Production"), "");
    EXPECT_EQ(unknown.Value("Natural Resource"), "Grain");
    EXPECT_TRUE(unknown.pictures.empty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CMapPointInfoTextsTest, MissingAndDamagedFiles) {
    Cell(3, 7, "+1", "xp1", 20);
    std::filesystem::remove(registry->m_strTurnDir / "descrpt.dat");
    std::filesystem::remove(registry->m_strGameDir / "surface.dat");
    const InfoSheet s = CMapPointInfoTexts::Make(3, 7);
    // No descrpt.dat: silently no resource; no surface.dat: a message, the rest filled.
    EXPECT_EQ(s.Value("Natural Resource"), "-");
    // Losing the descriptions also loses the mineral's share of the yield: the cell still holds
    // 20, yet no "+20%" appears.
    EXPECT_EQ(s.Value("Food Production"), "50%");
    EXPECT_EQ(s.Value("Resource production"), "-");
    EXPECT_EQ(s.Value("Surface"), "Plains");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CDlgInfoMapPoint::OnInitDialog() - Can't open surface.dat."});
    // Emptied before each stage, since the checks compare the complete list of messages.
    messages.Clear();
    std::vector<std::uint8_t> bytes = Descriptions({{"xp1", "Wheat."}});
    // Cutting two bytes leaves the only record incomplete. Even the position row stays empty then,
    // so reading stops before anything is filled.
    bytes.resize(bytes.size() - 2);
    WriteBytes(registry->m_strTurnDir / "descrpt.dat", bytes);
    const InfoSheet damaged = CMapPointInfoTexts::Make(3, 7);
    EXPECT_EQ(damaged.Value("Map Point"), "");
    EXPECT_EQ(damaged.Value("Surface"), "-");
    // surface.dat is still absent here, but no message mentions it: the damaged descriptions end
    // the work before that file is tried.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CDlgInfoMapPoint::OnInitDialog() - Wrong descrpt.dat."});
    messages.Clear();
    // The descriptions must be whole again, or the damaged surface file would not be reached.
    WriteDescriptions({{"xp1", "Wheat."}});
    bytes = Surfaces({{"+1", "Open land."}});
    bytes.resize(bytes.size() - 2);
    WriteBytes(registry->m_strGameDir / "surface.dat", bytes);
    EXPECT_EQ(CMapPointInfoTexts::Make(3, 7).Value("Natural Resource"), "-");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CDlgInfoMapPoint::OnInitDialog() - Wrong surface.dat."});
}

}  // namespace
