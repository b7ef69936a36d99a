#include "ui/views/CGameViewZone.h"

#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "platform/MessageBox.h"

namespace {

// A true modulo: a centre given off the map, or a ring wider than the map,
// still lands on the grid.
int Wrap(int value, int size) {
    if (size <= 0) return 0;
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

using Step = void (*)(short*, short*);

}  // namespace

void CGameViewZone::Store(int index, int x, int y) {
    m_points[static_cast<std::size_t>(index)] = {Wrap(x, Reg().m_nMapWidth), Wrap(y, Reg().m_nMapHeight)};
}

void CGameViewZone::InitCityZone(int x, int y) {
    x = Wrap(x, Reg().m_nMapWidth);
    y = Wrap(y, Reg().m_nMapHeight);
    const bool odd = y % 2 != 0;
    // Offsets of the eight neighbours from north clockwise; odd rows lie half
    // a tile east, so their diagonal neighbours are one column further right.
    static constexpr int kOdd[8][2] = {{0, -2}, {1, -1}, {1, 0}, {1, 1}, {0, 2}, {0, 1}, {-1, 0}, {0, -1}};
    static constexpr int kEven[8][2] = {{0, -2}, {0, -1}, {1, 0}, {0, 1}, {0, 2}, {-1, 1}, {-1, 0}, {-1, -1}};
    const auto& offsets = odd ? kOdd : kEven;
    for (int i = 0; i < 8; ++i) Store(i, x + offsets[i][0], y + offsets[i][1]);
    Store(8, x, y);
    m_nCount = 9;
}

void CGameViewZone::InitViewZone(int x, int y, int radius) {
    if (radius < 0) radius = 0;
    const long long side = 2LL * radius + 1;
    if (side * side > kMaxPoints) {
        platform::ShowMessage("View zone very big!");
        m_nCount = 0;
        return;
    }
    const int count = static_cast<int>(side * side);
    const int width = Reg().m_nMapWidth;
    const int height = Reg().m_nMapHeight;
    // From the north tip each side of a ring of radius d is 2d diagonal steps:
    // to the east tip, the south tip, the west tip and back north. Counting
    // steps rather than watching for the next tip keeps the ring exact when it
    // is wider than the map and its tips coincide.
    static constexpr Step kSides[4] = {MoveSE, MoveSW, MoveNW, MoveNE};
    x = Wrap(x, width);
    y = Wrap(y, height);
    int index = 0;
    for (int d = radius; d >= 1; --d) {
        short cx = static_cast<short>(x);
        short cy = static_cast<short>(Wrap(y - 2 * d, height));
        for (Step step : kSides) {
            for (int s = 0; s < 2 * d; ++s) {
                Store(index++, cx, cy);
                step(&cx, &cy);
                cx = static_cast<short>(Wrap(cx, width));
                cy = static_cast<short>(Wrap(cy, height));
            }
        }
    }
    Store(index, x, y);
    m_nCount = count;
}
