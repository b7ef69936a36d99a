// The city window's header computed without widgets: its points, caption,
// figures and the row of people icons.

#include <gtest/gtest.h>

#include "model/CGameModel.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "ui/city/CCityHeader.h"

namespace {

// Makes Rome with the id abc1 and the given split of its people. Whoever is in none of the three
// groups counts as free: City(1000, 100, 200, 300) leaves 400.
CGameCity City(std::int32_t population, std::int32_t science, std::int32_t food, std::int32_t other) {
    CGameCity city;
    city.m_strId = "abc1";
    city.m_strName = "Rome";
    city.m_nPopulation = population;
    city.m_nPeopleScience = science;
    city.m_nPeopleFood = food;
    city.m_nPeopleOther = other;
    return city;
}

// Lists the people icons in drawing order by their source offset. The offset tells the group: 0
// science, 27 food, 54 other, 81 free. Pictures from other sheets are passed over.
std::vector<int> PeopleSources(const CityDrawing& d) {
    std::vector<int> sources;
    for (const CityPicture& p : d.pictures)
        if (p.name == "sys3") sources.push_back(p.srcX);
    return sources;
}

}  // namespace

TEST(CityHeader, PointsScaleTheOriginalStripAndTruncate) {
    // 599 by 460 is the size at which the scale is 1, so the points come back unchanged.
    const auto p = CCityHeader::Points(599, 460);
    const std::array<CityPoint, 9> original{{{275, 3}, {275, 23}, {325, 3}, {325, 23}, {375, 3},
                                             {415, 3}, {415, 23}, {525, 3}, {525, 23}}};
    EXPECT_EQ(p, original);
    const auto q = CCityHeader::Points(600, 400);
    EXPECT_EQ(q[0], (CityPoint{275, 2}));  // 275*600/599 = 275.4, 3*400/460 = 2.6
    // 525*600/599 = 525.9 still gives 525, where rounding would give 526.
    EXPECT_EQ(q[7], (CityPoint{525, 2}));
    // 23*400/460 is exactly 20, so nothing is cut off here.
    EXPECT_EQ(q[8], (CityPoint{525, 20}));
}

TEST(CityHeader, CaptionNamesTheCapitalOfItsOwnGovernmentOnly) {
    CGameModel model;
    CGameCity city = City(1000, 0, 0, 0);
    EXPECT_EQ(CCityHeader::Caption(&model, city), "  Rome (1000)") << "no government record";
    auto government = std::make_unique<CGameGovernment>();
    government->m_strId = "abc";
    government->m_strName = "Home";
    government->m_strCapitalId = "abc1";
    // The record is filed under abc, the first three characters of the city's id, which is how the
    // caption finds the city's own government.
    model.m_MapGovernment.Put("abc", std::move(government));
    EXPECT_EQ(CCityHeader::Caption(&model, city), "  Rome (1000) - Capital of Home");
    // The government is still there, but abc2 is not its capital id, so the ending disappears.
    city.m_strId = "abc2";
    EXPECT_EQ(CCityHeader::Caption(&model, city), "  Rome (1000)");
}

TEST(CityHeader, PeopleIconsByFullHundredsWithTheirStep) {
    {
        // Each group is divided by a hundred on its own: 250 gives two science icons and 80 gives
        // no food icon. The remainders 50 and 80 are not added up to a third.
        const CGameCity city = City(330, 250, 80, 0);
        CityDrawing d;
        CCityHeader::AddPeople(d, city, 275);
        EXPECT_EQ(PeopleSources(d), (std::vector<int>{0, 0}));
        ASSERT_EQ(d.pictures.size(), 2u);
        EXPECT_EQ(d.pictures[0].x, 10);
        EXPECT_EQ(d.pictures[0].y, 12);
        EXPECT_EQ(d.pictures[1].x, 25) << "15 pixels apart with 2 icons";
    }
    {
        const CGameCity city = City(60, 0, 0, 0);  // nobody employed and under a hundred
        CityDrawing d;
        CCityHeader::AddPeople(d, city, 275);
        ASSERT_EQ(d.pictures.size(), 1u);
        // A city with people but no full hundred still gets one icon, the one at offset 54.
        EXPECT_EQ(d.pictures[0], (CityPicture{"sys3", 54, 0, 27, 30, 10, 12, true}));
    }
    {
        // With no people at all even that single icon is left out.
        const CGameCity city = City(0, 0, 0, 0);
        CityDrawing d;
        CCityHeader::AddPeople(d, city, 275);
        EXPECT_TRUE(d.pictures.empty());
    }
    {
        // Science, food, other, then free people.
        const CGameCity city = City(1000, 100, 200, 300);
        CityDrawing d;
        CCityHeader::AddPeople(d, city, 275);
        EXPECT_EQ(PeopleSources(d), (std::vector<int>{0, 27, 27, 54, 54, 54, 81, 81, 81, 81}));
    }
    // 40 icons at step 6 take 240 of the 275 pixels. Ten icons would have room for 27 each but are
    // held at 15, and a count of 0 gives 0 without a division.
    EXPECT_EQ(CCityHeader::PeopleStep(275, 40), 6);
    EXPECT_EQ(CCityHeader::PeopleStep(275, 10), 15);
    EXPECT_EQ(CCityHeader::PeopleStep(275, 0), 0);
}

TEST(CityHeader, FiguresAreWrittenBesideTheirIconsSigned) {
    CGameCity city = City(100, 0, 0, 120);  // more people at work than the city has
    city.m_nZoneScience = 12;
    city.m_nZoneMoney = 5;
    city.m_nDefence = 7;
    city.m_nMoney = -40;
    city.m_nFood = 30;
    city.m_nFoodBalance = -6;
    city.m_nHealth = 80;
    city.m_nHealthChange = -2;
    city.m_nProductivity = 75;
    city.m_nMorale = 3;
    // At this size the points are unscaled, so each figure stands 18 pixels right of its icon: 275
    // + 18 = 293 and 525 + 18 = 543.
    const auto p = CCityHeader::Points(599, 460);
    CityDrawing d = CCityHeader::Draw(city, p, {439, 442}, 2, 5);
    // The lambda holds d by reference, so after d is assigned again below it reads the new
    // drawing. Text that is not found comes back as a marker, and the comparison fails without a
    // null access.
    auto text = [&d](int x, int y) {
        const CityText* t = d.FindText(x, y);
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(text(18, 0), "Population: 0 / 0 / 120 / -20");
    EXPECT_EQ(text(293, 3), "12 %");
    EXPECT_EQ(text(293, 23), "5 %");
    EXPECT_EQ(text(393, 3), "7");
    EXPECT_EQ(text(433, 3), "-40(-40)") << "money without overhead, then the balance";
    EXPECT_EQ(text(433, 23), "30(-6)");
    EXPECT_EQ(text(543, 3), "80(-2)");
    EXPECT_EQ(text(543, 23), "75(3)");
    EXPECT_EQ(text(439, 442), "City 2 from 5");
    // Pairs of source offset and x position. The x values follow the order of the nine points, so
    // icon i stands at point i, and the loop looks at these first nine pictures only.
    const std::pair<int, int> icons[] = {{28, 275}, {14, 275}, {42, 325}, {0, 325}, {70, 375},
                                         {14, 415}, {42, 415}, {126, 525}, {112, 525}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(d.pictures[i].srcX, icons[i].first) << i;
        EXPECT_EQ(d.pictures[i].x, icons[i].second) << i;
        EXPECT_EQ(d.pictures[i].name, "sys1");
    }
    city.m_bRecruited = 1;
    d = CCityHeader::Draw(city, p, {439, 442}, 2, 5);
    EXPECT_EQ(text(543, 23), "75(?+3)");
}
