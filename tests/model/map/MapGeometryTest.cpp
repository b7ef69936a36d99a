/*
 * Checks the stepping arithmetic of a map with shifted rows, and two rounding helpers, against
 * worked tables. The fixture gives the registry a 130 x 130 map, and steps wrap at that size. The
 * tests go forward with MoveToDirection, name the step with GetDirection and undo it with
 * MoveBackDirection. The rounding tests need no map and use no fixture.
 */
#include <gtest/gtest.h>

#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"

namespace {

struct StepCase {
    short x, y;
    char letter;
    short nx, ny;
};

class MapGeometryTest : public ::testing::Test {
protected:
    CScopedRegistry registry;
    void SetUp() override {
        registry->m_nMapWidth = 130;
        registry->m_nMapHeight = 130;
    }
};

// A diagonal step changes x on one row parity only: R from (5, 10) keeps x at 5, but from odd row
// 11 it gives 6. N and S move two rows and so keep the parity. The even height matters at the
// seam, where odd row 129 has to meet even row 0.
TEST_F(MapGeometryTest, StepsAtBothParitiesAndAcrossBothSeams) {
    const StepCase cases[] = {
        // inside the map, even row 10 and odd row 11
        {5, 10, 'N', 5, 8},   {5, 11, 'N', 5, 9},   {5, 10, 'R', 5, 9},   {5, 11, 'R', 6, 10},
        {5, 10, 'E', 6, 10},  {5, 11, 'E', 6, 11},  {5, 10, 'T', 5, 11},  {5, 11, 'T', 6, 12},
        {5, 10, 'S', 5, 12},  {5, 11, 'S', 5, 13},  {5, 10, 'Q', 4, 11},  {5, 11, 'Q', 5, 12},
        {5, 10, 'W', 4, 10},  {5, 11, 'W', 4, 11},  {5, 10, 'K', 4, 9},   {5, 11, 'K', 5, 10},
        // the north and south seam
        {5, 0, 'N', 5, 128},  {5, 1, 'N', 5, 129},  {5, 128, 'S', 5, 0},  {5, 129, 'S', 5, 1},
        {5, 0, 'R', 5, 129},  {5, 0, 'K', 4, 129},  {5, 129, 'T', 6, 0},  {5, 129, 'Q', 5, 0},
        // the east and west seam
        {129, 1, 'R', 0, 0},  {129, 0, 'R', 129, 129}, {129, 5, 'E', 0, 5}, {0, 5, 'W', 129, 5},
        {0, 0, 'Q', 129, 1},  {0, 1, 'Q', 0, 2},    {0, 4, 'K', 129, 3}, {129, 3, 'T', 0, 4},
        // letters that are no direction
        {7, 7, 'U', 7, 7},    {7, 7, '3', 7, 7},    {7, 7, 0, 7, 7},
    };
    for (const auto& c : cases) {
        short x = c.x, y = c.y;
        MoveToDirection(&x, &y, c.letter);
        EXPECT_EQ(x, c.nx) << c.letter << " from " << c.x << "," << c.y;
        EXPECT_EQ(y, c.ny) << c.letter << " from " << c.x << "," << c.y;
    }
}

TEST_F(MapGeometryTest, BackAfterToIsTheIdentityEverywhere) {
    // The values cover both parities, both edges and the middle. From (0, 0) the step Q lands on
    // (129, 1), and GetDirection must still see a neighbour there.
    for (short y : {0, 1, 2, 64, 65, 128, 129}) {
        for (short x : {0, 1, 64, 128, 129}) {
            for (const char* d = kDirectionOrder; *d; ++d) {
                short nx = x, ny = y;
                MoveToDirection(&nx, &ny, *d);
                POINT target{nx, ny};
                EXPECT_EQ(GetDirection(x, y, &target), *d) << x << "," << y << " " << *d;
                MoveBackDirection(&nx, &ny, *d);
                EXPECT_EQ(nx, x);
                EXPECT_EQ(ny, y);
            }
        }
    }
}

TEST_F(MapGeometryTest, DirectionOfNonNeighboursAndOpposites) {
    POINT self{10, 10};
    POINT twoColumns{12, 10};
    EXPECT_EQ(GetDirection(10, 10, &self), 0);
    EXPECT_EQ(GetDirection(10, 10, &twoColumns), 0);
    const std::pair<char, char> opposites[] = {{'E', 'W'}, {'K', 'T'}, {'N', 'S'}, {'Q', 'R'}};
    for (auto [a, b] : opposites) {
        EXPECT_EQ(GetOppositeDirection(a), b);
        EXPECT_EQ(GetOppositeDirection(b), a);
    }
    EXPECT_EQ(GetOppositeDirection('U'), 0);
}

TEST(Rounding, FloatToIntExamples) {
    // In these rows a positive value goes up only from a fraction of about 0.9. As a float, 2.9
    // lies just above that mark and 0.9 just below it, hence 3 and 0, while -1.95 goes toward
    // zero.
    const std::pair<float, int> cases[] = {{2.95f, 3}, {2.85f, 2}, {2.5f, 2}, {0.9f, 0},  {2.9f, 3},
                                           {-1.95f, -1}, {0.95f, 1}, {3.0f, 3}, {0.0f, 0}};
    for (auto [value, expected] : cases) EXPECT_EQ(FloatToInt(value), expected) << value;
}

TEST(Rounding, TruncateToHundredthsExamples) {
    const struct {
        float value;
        int hundredths;
        float stored;
    } cases[] = {{1.239f, 123, 1.23f}, {1.235f, 123, 1.23f}, {1.2395f, 124, 1.24f}};
    // The argument is rewritten as well: 1.2395 is 123.95 hundredths, so the call returns 124 and
    // leaves 1.24 in value.
    for (const auto& c : cases) {
        float value = c.value;
        EXPECT_EQ(TruncateToHundredths(&value), c.hundredths) << c.value;
        EXPECT_FLOAT_EQ(value, c.stored);
    }
}

}  // namespace
