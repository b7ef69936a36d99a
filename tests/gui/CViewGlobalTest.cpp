#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "model/CGameMap.h"
#include "model/CRegistry.h"
#include "ui/views/COverviewFrame.h"
#include "ui/views/COverviewPicture.h"

namespace {

using Cell = COverviewFrame::Cell;
using Rect = COverviewFrame::Rect;

void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

TEST(OverviewFrame, ThePartsExample) {
    // A tactical map of 20 x 40 cells centred on (0, 0) of a 130 x 130 world.
    const Cell topLeft = COverviewFrame::TopLeftOf({0, 0}, 20, 40, 130, 130);
    EXPECT_EQ(topLeft, (Cell{120, 110}));
    // An overview of 480 x 480 pixels centred on (0, 0) starts at (70, 10).
    const Rect frame = COverviewFrame::FrameRect(topLeft, {70, 10}, 20, 40, 130, 130);
    EXPECT_EQ(frame, (Rect{200, 200, 280, 280}));
    EXPECT_EQ(frame.right - frame.left, 80);
    EXPECT_EQ(frame.bottom - frame.top, 80);
}

TEST(OverviewFrame, CentreAndTopLeftAreEachOthersInverseAcrossTheSeams) {
    for (Cell centre : {Cell{0, 0}, Cell{129, 129}, Cell{5, 127}, Cell{64, 3}}) {
        const Cell topLeft = COverviewFrame::TopLeftOf(centre, 30, 44, 130, 130);
        EXPECT_TRUE(topLeft.x >= 0 && topLeft.x < 130 && topLeft.y >= 0 && topLeft.y < 130);
        EXPECT_EQ(COverviewFrame::CentreOf(topLeft, 30, 44, 130, 130), centre);
    }
}

TEST(OverviewFrame, ATacticalMapWiderThanTheWorldStaysOnTheGrid) {
    const Cell topLeft = COverviewFrame::TopLeftOf({3, 2}, 700, 900, 130, 64);
    EXPECT_EQ(topLeft, (Cell{COverviewFrame::Wrap(3 - 350, 130), COverviewFrame::Wrap(2 - 450, 64)}));
    EXPECT_EQ(COverviewFrame::CentreOf({129, 63}, 700, 900, 130, 64),
              (Cell{COverviewFrame::Wrap(129 + 350, 130), COverviewFrame::Wrap(63 + 450, 64)}));
    const Rect frame = COverviewFrame::FrameRect({0, 0}, {129, 63}, 10, 10, 130, 64);
    EXPECT_EQ(frame, (Rect{4, 2, 44, 22}));  // one cell past the seam
}

// A colour sheet with the key in its top-left pixel, the land cell green and
// the sea cell blue with one key pixel in its top-left corner.
constexpr QRgb kKey = 0xFFFF00FF, kLand = 0xFF00C000, kSea = 0xFF0000E0, kBlack = 0xFF000000;

QImage Sheet() {
    QImage sheet(48, 128, QImage::Format_RGB32);
    sheet.fill(kKey);
    for (int y = 120; y < 124; ++y)
        for (int x = 4; x < 12; ++x) sheet.setPixel(x, y, x < 8 ? kLand : kSea);
    sheet.setPixel(8, 120, kKey);
    return sheet;
}

class OverviewPicture : public ::testing::Test {
protected:
    OverviewPicture() {
        map.SetMapSize(8, 8);
        picture.SetSheet(Sheet(), kKey);
    }
    void Terrain(int x, int y, int code) {
        auto point = std::make_unique<CGameMapPoint>();
        point->m_nTerrainType = static_cast<std::int16_t>(code);
        map.GetCell(x, y)->m_pPoint = std::move(point);
    }
    // The top-left pixel of a cell at view column c and row r (-1 = margin).
    static QPoint At(int c, int r, bool oddRow) { return {2 + (oddRow ? 2 : 0) + 4 * (c + 1), 2 * (r + 1)}; }

    CScopedRegistry registry;
    CGameMap map;
    COverviewPicture picture;
    QImage buffer{60, 60, QImage::Format_RGB32};
};

TEST_F(OverviewPicture, LandAndSeaCellsOnBlack) {
    Terrain(2, 2, 2);
    Terrain(3, 3, 3);
    Terrain(5, 4, 0);  // known, of unknown terrain
    picture.Draw(buffer, map, 8, 8, 0, 0, 32, 32);
    const QPoint land = At(2, 2, false), sea = At(3, 3, true);
    for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx) EXPECT_EQ(buffer.pixel(land + QPoint(dx, dy)), kLand);
    EXPECT_EQ(buffer.pixel(sea + QPoint(1, 0)), kSea);
    EXPECT_EQ(buffer.pixel(sea), kBlack) << "a key pixel of the sheet is not drawn";
    EXPECT_EQ(buffer.pixel(At(5, 4, false) + QPoint(1, 1)), kBlack);
    EXPECT_EQ(buffer.pixel(At(1, 1, true) + QPoint(1, 1)), kBlack) << "a cell never seen stays black";
}

TEST_F(OverviewPicture, EachRowCoversTheLowerHalfOfTheRowAbove) {
    Terrain(2, 2, 2);
    Terrain(2, 3, 3);  // odd row: half a cell to the right, 2 pixels lower
    picture.Draw(buffer, map, 8, 8, 0, 0, 32, 32);
    const QPoint land = At(2, 2, false);
    EXPECT_EQ(buffer.pixel(land + QPoint(3, 3)), kSea);
    EXPECT_EQ(buffer.pixel(land + QPoint(1, 3)), kLand);
    EXPECT_EQ(buffer.pixel(land + QPoint(3, 1)), kLand);
}

TEST_F(OverviewPicture, TheWalkWrapsAtBothSeams) {
    // Top-left cell (7, 7): view column -1 is map column 6, column 1 map column 0;
    // view row -1 is map row 6, row 1 map row 0.
    Terrain(0, 0, 2);
    Terrain(6, 6, 3);
    picture.Draw(buffer, map, 8, 8, 7, 7, 32, 32);
    EXPECT_EQ(buffer.pixel(At(1, 1, false) + QPoint(1, 1)), kLand);
    EXPECT_EQ(buffer.pixel(At(-1, -1, false) + QPoint(1, 1)), kSea);
    // A view taller than the world shows it again.
    EXPECT_EQ(buffer.pixel(At(1, 9, false) + QPoint(1, 1)), kLand);
}

TEST_F(OverviewPicture, WithoutTheColourCellsEverythingStaysBlack) {
    Terrain(2, 2, 2);
    picture.SetSheet(QImage(8, 8, QImage::Format_RGB32), kKey);
    buffer.fill(Qt::white);
    picture.Draw(buffer, map, 8, 8, 0, 0, 32, 32);
    EXPECT_EQ(buffer.pixel(At(2, 2, false) + QPoint(1, 1)), kBlack);
    EXPECT_EQ(buffer.pixel(59, 59), kBlack);
}

}  // namespace
