/*
 * Checks which cells CGameViewZone lists around a centre, in what order, and how they wrap on a
 * map whose edges join. A test sets the map size through the registry, calls an Init method and
 * reads the points back by index. The ring tests work out their expectation separately: they
 * measure distances on an unbounded grid first and wrap the cells afterwards. The map size has to
 * be set before the Init call, as the wrapped coordinates depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedMessages.h"
#include "model/CRegistry.h"
#include "ui/views/CGameViewZone.h"

namespace {

using Cell = std::pair<int, int>;

Cell At(const CGameViewZone& zone, int index) {
    const CGameViewZone::Point& p = zone.GetPoint(index);
    return {p.x, p.y};
}

std::vector<Cell> Cells(const CGameViewZone& zone) {
    std::vector<Cell> cells;
    for (int i = 0; i < zone.GetCount(); ++i) cells.push_back(At(zone, i));
    return cells;
}

// Diagonal coordinates of a cell on an unbounded staggered grid: a south-east
// step adds 1 to a, a north-east step adds 1 to b. A ring of radius d is the
// set of cells at Chebyshev distance d in these coordinates.
struct Diagonal {
    int a, b;
};
// px and y are both even or both odd, so the halving is exact, below zero too. Cell 4,5 gives px 9
// and the diagonal 7,2; cell 4,4 gives px 8 and 6,2. They differ by one step in a, so they are
// neighbours. The abs matters because -3 % 2 is -1 in C++ and would shift odd rows above the map
// to the wrong side.
Diagonal ToDiagonal(int x, int y) {
    const int px = 2 * x + (std::abs(y) % 2);  // in half tile widths
    return {(px + y) / 2, (px - y) / 2};
}
// Takes unwrapped coordinates: across a seam, two neighbouring cells would come out almost a whole
// map apart.
int Distance(int cx, int cy, int x, int y) {
    const Diagonal c = ToDiagonal(cx, cy), p = ToDiagonal(x, y);
    return std::max(std::abs(c.a - p.a), std::abs(c.b - p.b));
}

// The remainder in C++ keeps the sign of v, so m is added once more: Mod(-1, 10) is (-1 + 10) % 10
// = 9. m must be positive.
int Mod(int v, int m) {
    return ((v % m) + m) % m;
}

class ViewZone : public ::testing::Test {
protected:
    void MapSize(int w, int h) {
        registry->m_nMapWidth = w;
        registry->m_nMapHeight = h;
    }
    CScopedRegistry registry;
    ScriptedMessages messages;
    CGameViewZone zone;
};

TEST_F(ViewZone, StartsWithOneCell) {
    EXPECT_EQ(zone.GetCount(), 1);
}

// Both lists run clockwise from the cell two rows up and end with the centre. The parity of the
// row decides the diagonal neighbours: north-east of 4,5 is 5,4, but north-east of 4,4 is 4,3.
TEST_F(ViewZone, CityZoneOfBothParitiesInItsOrder) {
    MapSize(10, 10);
    zone.InitCityZone(4, 5);  // odd row
    EXPECT_EQ(Cells(zone),
              (std::vector<Cell>{{4, 3}, {5, 4}, {5, 5}, {5, 6}, {4, 7}, {4, 6}, {3, 5}, {4, 4}, {4, 5}}));
    zone.InitCityZone(4, 4);  // even row
    EXPECT_EQ(Cells(zone),
              (std::vector<Cell>{{4, 2}, {4, 3}, {5, 4}, {4, 5}, {4, 6}, {3, 5}, {3, 4}, {3, 3}, {4, 4}}));
}

// From 0,0 the north tip at row -2 becomes row 8 and column -1 becomes 9; from 9,9 column 10 and
// row 10 become 0. The height is even, so a row keeps its parity across the seam.
TEST_F(ViewZone, CityZoneWrapsAtEveryEdge) {
    MapSize(10, 10);
    zone.InitCityZone(0, 0);
    EXPECT_EQ(Cells(zone),
              (std::vector<Cell>{{0, 8}, {0, 9}, {1, 0}, {0, 1}, {0, 2}, {9, 1}, {9, 0}, {9, 9}, {0, 0}}));
    zone.InitCityZone(9, 9);
    EXPECT_EQ(Cells(zone),
              (std::vector<Cell>{{9, 7}, {0, 8}, {0, 9}, {0, 0}, {9, 1}, {9, 0}, {8, 9}, {9, 8}, {9, 9}}));
}

TEST_F(ViewZone, RadiusZeroOrBelowIsTheCentreAlone) {
    MapSize(10, 10);
    for (int radius : {0, -3}) {
        zone.InitViewZone(3, 7, radius);
        EXPECT_EQ(Cells(zone), (std::vector<Cell>{{3, 7}})) << radius;
    }
    EXPECT_TRUE(messages.Empty());
}

TEST_F(ViewZone, RadiusOneWalksTheRingFromTheNorthTipClockwise) {
    MapSize(20, 20);
    zone.InitViewZone(5, 6, 1);  // even row
    EXPECT_EQ(Cells(zone),
              (std::vector<Cell>{{5, 4}, {5, 5}, {6, 6}, {5, 7}, {5, 8}, {4, 7}, {4, 6}, {4, 5}, {5, 6}}));
    zone.InitViewZone(5, 7, 1);  // odd row
    EXPECT_EQ(Cells(zone),
              (std::vector<Cell>{{5, 5}, {6, 6}, {6, 7}, {6, 8}, {5, 9}, {5, 8}, {4, 7}, {5, 6}, {5, 7}}));
}

// Zones of radius 0..3 at both parities, in the middle of the map and at each
// seam: each ring holds exactly the cells at its distance, outer rings first,
// every cell on the grid.
struct ZoneCase {
    int width, height, x, y, radius;
};

class ViewZoneRings : public ViewZone, public ::testing::WithParamInterface<ZoneCase> {};

// The points are read with one running index, so the rings must follow each other without a gap:
// for radius 2, indices 0 to 15 are the outer ring, 16 to 23 the inner one and 24 the centre.
TEST_P(ViewZoneRings, EachRingHoldsTheCellsAtItsDistance) {
    const ZoneCase c = GetParam();
    MapSize(c.width, c.height);
    zone.InitViewZone(c.x, c.y, c.radius);
    const int side = 2 * c.radius + 1;
    ASSERT_EQ(zone.GetCount(), side * side);
    EXPECT_EQ(At(zone, zone.GetCount() - 1), (Cell{c.x, c.y}));

    // The expected rings on an unbounded grid, then wrapped.
    int index = 0;
    for (int d = c.radius; d >= 1; --d) {
        std::vector<std::string> expected, actual;
        // A step straight north changes a and b by one each but y by two, hence 2 * d rows either
        // way. The columns reach d at most; one more on each side is slack.
        for (int y = c.y - 2 * d; y <= c.y + 2 * d; ++y)
            for (int x = c.x - d - 1; x <= c.x + d + 1; ++x)
                if (Distance(c.x, c.y, x, y) == d)
                    expected.push_back(std::to_string(Mod(x, c.width)) + "," +
                                       std::to_string(Mod(y, c.height)));
        for (int i = 0; i < 8 * d; ++i, ++index) {
            const CGameViewZone::Point p = zone.GetPoint(index);
            ASSERT_TRUE(p.x >= 0 && p.x < c.width && p.y >= 0 && p.y < c.height);
            actual.push_back(std::to_string(p.x) + "," + std::to_string(p.y));
        }
        // The starting cell has to be checked before the sort below destroys the order of the
        // walk.
        EXPECT_EQ(actual.front(), std::to_string(c.x) + "," + std::to_string(Mod(c.y - 2 * d, c.height)))
            << "ring " << d << " starts at its north tip";
        // Sorted lists compare with repeats counted. That matters on the 2 by 2 map, where the 49
        // points of radius 3 fall on four cells.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected) << "ring " << d;
    }
    EXPECT_TRUE(messages.Empty());
}

// The heights are even throughout, so wrapping does not change the parity of a row and the
// unbounded expectation stays valid.
INSTANTIATE_TEST_SUITE_P(, ViewZoneRings,
                         ::testing::Values(ZoneCase{30, 30, 10, 10, 2}, ZoneCase{30, 30, 10, 11, 2},
                                           ZoneCase{30, 30, 10, 11, 3}, ZoneCase{30, 30, 0, 0, 2},
                                           ZoneCase{30, 30, 0, 1, 2}, ZoneCase{30, 30, 29, 29, 2},
                                           ZoneCase{30, 30, 29, 28, 3}, ZoneCase{30, 30, 15, 0, 1},
                                           ZoneCase{30, 30, 15, 29, 1},
                                           // Maps narrower and lower than the ring.
                                           ZoneCase{3, 4, 1, 1, 2}, ZoneCase{2, 2, 0, 0, 3}));

// 31 * 31 = 961 points is the most that is accepted; the next radius would need 33 * 33 = 1089.
TEST_F(ViewZone, RadiusFifteenIsTheLargestZone) {
    MapSize(130, 130);
    zone.InitViewZone(64, 64, 15);
    EXPECT_EQ(zone.GetCount(), 961);
    EXPECT_TRUE(messages.Empty());
}

// The valid zone of 25 points comes first, so a count of 0 shows that a refusal drops the old
// points instead of keeping them. A second refusal reports again.
TEST_F(ViewZone, RadiusSixteenIsRefusedAndLeavesTheZoneEmpty) {
    MapSize(130, 130);
    zone.InitViewZone(64, 64, 2);
    zone.InitViewZone(64, 64, 16);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"View zone very big!"});
    EXPECT_EQ(zone.GetCount(), 0);
    zone.InitViewZone(64, 64, 20);  // 1681 cells, the army of speed 12
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(zone.GetCount(), 0);
}

}  // namespace
