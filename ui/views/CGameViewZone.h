#pragma once
// A set of map cells around a centre that the tactical map highlights: a
// city's nine cells, or the rings of a sight zone. No Qt: it knows only the
// process-wide map size and the steps of the staggered grid.

#include <array>

class CGameViewZone {
public:
    static constexpr int kMaxPoints = 1024;

    struct Point {
        int x = 0;
        int y = 0;
    };

    CGameViewZone() = default;

    // North, north-east, east, south-east, south, south-west, west,
    // north-west, then the centre.
    void InitCityZone(int x, int y);
    // The rings from the outermost (radius) inwards, then the centre last. A
    // zone of more than kMaxPoints cells shows "View zone very big!" and stays empty.
    void InitViewZone(int x, int y, int radius);

    int GetCount() const { return m_nCount; }
    const Point& GetPoint(int index) const { return m_points[static_cast<std::size_t>(index)]; }

private:
    void Store(int index, int x, int y);

    std::array<Point, kMaxPoints> m_points{};
    int m_nCount = 1;
};
