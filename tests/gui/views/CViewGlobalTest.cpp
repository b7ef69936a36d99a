#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "FakeHost.h"
#include "MakeDemoWorld.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CGameMap.h"
#include "platform/IniProfile.h"
#include "ui/UserMessages.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/views/COverviewFrame.h"
#include "ui/views/COverviewPicture.h"
#include "ui/views/CViewGlobal.h"

namespace {

using Cell = COverviewFrame::Cell;
using Rect = COverviewFrame::Rect;

[[maybe_unused]] void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}
[[maybe_unused]] void PrintTo(const Rect& r, std::ostream* os) {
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
        CGameMapCell* cell = map.GetCell(x, y);
        cell->Forget();
        cell->Know().m_nTerrainType = static_cast<std::int16_t>(code);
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

TEST_F(OverviewPicture, AKeyPixelShowsTheRowAboveAndNothingIsLeftUnwritten) {
    Terrain(3, 2, 2);  // even row: its lower half lies under the next row's upper half
    Terrain(3, 3, 3);  // odd row, its sea cell with a key pixel at its top-left
    buffer.fill(Qt::white);
    picture.Draw(buffer, map, 8, 8, 0, 0, 32, 32);
    EXPECT_EQ(buffer.pixel(At(3, 3, true)), kLand);
    EXPECT_EQ(buffer.pixel(At(3, 3, true) + QPoint(1, 0)), kSea);
    // Past the cells of the walk, and on cells never seen, only black.
    for (QPoint p : {QPoint(59, 59), QPoint(59, 0), QPoint(0, 59), QPoint(0, 0), QPoint(30, 30)})
        EXPECT_EQ(buffer.pixel(p), kBlack) << p.x() << "," << p.y();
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

// The overview as a painter would draw it: black, then each view row's cells
// in turn from the top, a row's upper half covering the lower half of the one above.
QImage PaintedRowByRow(const CGameMap& map, const QImage& sheet, bool keyed, int mapWidth, int mapHeight,
                       int left, int top, int width, int height, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    out.fill(kBlack);
    const int columns = width / 4 + 2, rows = 2 * (height / 4) + 3;
    for (int r = 0; r < rows; ++r) {
        const int y = COverviewFrame::Wrap(top - 1 + r, mapHeight);
        for (int c = 0; c < columns; ++c) {
            const CGameMapPoint* point = map.GetPoint(COverviewFrame::Wrap(left - 1 + c, mapWidth), y);
            const int code = point ? static_cast<std::uint8_t>(point->m_nTerrainType) : 0;
            if (code != 2 && code != 3) continue;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) {
                    const QRgb pixel = sheet.pixel((code == 2 ? 4 : 8) + dx, 120 + dy) | 0xFF000000u;
                    const QPoint at(2 + (y % 2 ? 2 : 0) + 4 * c + dx, 2 * r + dy);
                    if ((!keyed || (pixel & 0xFFFFFFu) != (kKey & 0xFFFFFFu)) && out.rect().contains(at))
                        out.setPixel(at, pixel);
                }
        }
    }
    return out;
}

TEST_F(OverviewPicture, EqualsThePictureDrawnRowByRow) {
    // Key pixels in both cells, and each cell's lower half unlike its upper half.
    QImage sheet = Sheet();
    for (int x = 4; x < 12; ++x) sheet.setPixel(x, 122 + x % 2, x < 8 ? 0xFF80FF80 : 0xFF8080FF);
    sheet.setPixel(7, 123, kKey);
    sheet.setPixel(10, 121, kKey);
    struct Case {
        int mapWidth, mapHeight, left, top, width, height;
        QSize buffer;
        bool keyed;
    };
    const Case cases[] = {
        {8, 8, 0, 0, 32, 32, {60, 60}, true},
        {9, 7, 5, 6, 40, 36, {61, 51}, true},      // odd map height: two rows of one parity meet at the seam
        {13, 11, 12, 10, 20, 12, {37, 27}, true},  // a buffer smaller than the walk, odd on both sides
        {8, 8, 3, 5, 30, 30, {70, 9}, false},      // no key: its colour is drawn
        {6, 5, 0, 1, 0, 0, {8, 8}, true},          // an empty drawing area still walks its margins
        {13, 11, 5, 3, 1100, 640, {1107, 647}, true},  // large enough to be drawn on several threads
    };
    std::mt19937 random(23);
    for (const Case& c : cases) {
        map.SetMapSize(c.mapWidth, c.mapHeight);
        for (int x = 0; x < c.mapWidth; ++x)
            for (int y = 0; y < c.mapHeight; ++y)
                if (const int code = static_cast<int>(random() % 5); code < 4) Terrain(x, y, code);
        picture.SetSheet(sheet, kKey, c.keyed);
        QImage drawn(c.buffer, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        picture.Draw(drawn, map, c.mapWidth, c.mapHeight, c.left, c.top, c.width, c.height);
        const QImage expected = PaintedRowByRow(map, sheet, c.keyed, c.mapWidth, c.mapHeight, c.left, c.top,
                                                c.width, c.height, c.buffer);
        EXPECT_TRUE(drawn == expected)
            << c.mapWidth << "x" << c.mapHeight << " at " << c.left << "," << c.top;
    }
}

// A tactical map of a fixed number of visible cells that records the
// top-left cells the overview tells it.
class FakeTactic : public CViewWnd {
public:
    int cols = 20, rows = 40;
    std::vector<std::pair<qintptr, qintptr>> topLefts;

    void GetVisibleCells(int* c, int* r) const override {
        *c = cols;
        *r = rows;
    }
    void DrawOverlay(int, int) override {}

protected:
    void Compose(CImageCanvas&) override {}
    bool event(QEvent* event) override {
        if (const CUserMessageEvent* m = AsUserMessage(event, UWM_TACTIC_SETTOPLEFT)) {
            topLefts.push_back({m->WParam(), m->LParam()});
            return true;
        }
        return CViewWnd::event(event);
    }
};

// An overview of 480 x 480 pixels (120 columns, 240 rows) on a 130 x 130 world.
class ViewGlobal : public ::testing::Test {
protected:
    ViewGlobal() {
        view.resize(480, 480);
        EXPECT_TRUE(view.InitViewGlobal());
        view.SetViewTactic(&tactic);
    }
    void Click(QPoint point) {
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
    }
    using Pair = std::pair<qintptr, qintptr>;

    CScopedRegistry registry;
    FakeTactic tactic;
    CViewGlobal view;
};

TEST_F(ViewGlobal, CentreOnMovesBothMapsAndFramesTheTacticalPart) {
    EXPECT_TRUE(SendUserMessage(&view, UWM_GLOBAL_CENTERON, 0, 0));
    EXPECT_EQ(view.Geometry().CellX(), 0);
    EXPECT_EQ(view.Geometry().CellY(), 0);
    EXPECT_EQ(view.GetFrameLeft(), 120);
    EXPECT_EQ(view.GetFrameTop(), 110);
    EXPECT_EQ(view.GetFrameRect(), QRect(200, 200, 80, 80));
    EXPECT_EQ(tactic.Geometry().CellX(), 0);
    EXPECT_EQ(tactic.Geometry().CellY(), 0);
    EXPECT_TRUE(tactic.topLefts.empty()) << "the tactical map is told after the handler";
    QCoreApplication::sendPostedEvents(&tactic);
    EXPECT_EQ(tactic.topLefts, (std::vector<Pair>{{120, 110}}));
}

TEST_F(ViewGlobal, FollowsTheTacticalMapsTopLeftAndCentre) {
    EXPECT_TRUE(SendUserMessage(&view, UWM_GLOBAL_SETTOPLEFT, 120, 110));
    EXPECT_EQ(view.Geometry().CellX(), 0);
    EXPECT_EQ(view.Geometry().CellY(), 0);
    EXPECT_EQ(view.GetFrameRect(), QRect(200, 200, 80, 80));

    EXPECT_TRUE(SendUserMessage(&view, UWM_GLOBAL_SETCENTER, 5, 127));
    EXPECT_EQ(view.Geometry().CellX(), 5);
    EXPECT_EQ(view.Geometry().CellY(), 127);
    EXPECT_EQ(view.GetFrameLeft(), 125);
    EXPECT_EQ(view.GetFrameTop(), 107);
    // Cells off the map wrap into it.
    EXPECT_TRUE(SendUserMessage(&view, UWM_GLOBAL_SETCENTER, -3, 400));
    EXPECT_EQ(view.Geometry().CellX(), 127);
    EXPECT_EQ(view.Geometry().CellY(), 10);
    QCoreApplication::sendPostedEvents(&tactic);
    EXPECT_TRUE(tactic.topLefts.empty()) << "following the tactical map never moves it";
}

TEST_F(ViewGlobal, AClickMovesTheTacticalMapToTheCellAcrossTheSeamWithoutAJump) {
    // Centred on (72, 64): the view's top-left column is 12, so view column
    // 117 shows map column 129 and column 118 map column 0.
    std::vector<Pair> expected;
    for (int column : {116, 117, 118, 119}) {
        SendUserMessage(&view, UWM_GLOBAL_SETCENTER, 72, 64);
        ASSERT_EQ(view.Geometry().Left(), 12);
        Click(QPoint(4 * column + 2, 4 * 60 + 2));  // the middle of an even row's diamond
        const int cell = (12 + column) % 130;
        EXPECT_EQ(view.Geometry().CellX(), cell);
        expected.push_back(
            {COverviewFrame::Wrap(cell - 10, 130), COverviewFrame::Wrap(view.Geometry().CellY() - 20, 130)});
    }
    EXPECT_EQ(tactic.topLefts, expected) << "sent at once, one column apart";
    EXPECT_EQ(expected[1].first, 119);
    EXPECT_EQ(expected[2].first, 120);
}

TEST_F(ViewGlobal, TheFrameIsPaintedWhiteOnTheWindowOnly) {
    SendUserMessage(&view, UWM_GLOBAL_CENTERON, 0, 0);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(480, 480));
    for (QPoint p :
         {QPoint(200, 200), QPoint(279, 200), QPoint(200, 279), QPoint(279, 279), QPoint(240, 200)})
        EXPECT_EQ(shown.pixel(p), 0xFFFFFFFFu) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(280, 200), QPoint(240, 240), QPoint(199, 240)})
        EXPECT_EQ(shown.pixel(p), 0xFF000000u) << p.x() << "," << p.y();
    // The back buffer holds the map only.
    const QRect presented = view.PresentedRect();
    EXPECT_EQ(view.BackBuffer().pixel(presented.topLeft() + QPoint(200, 200)), 0xFF000000u);
}

// The window as a painter shows it: the presented back buffer from its
// top-left corner on black, and the frame's outline drawn with the frame pen.
QImage PaintedByPainter(const CViewGlobal& view) {
    QImage out(view.size(), QImage::Format_RGB32);
    out.fill(kBlack);
    QPainter painter(&out);
    painter.drawImage(QPoint(0, 0), view.BackBuffer(), view.PresentedRect());
    view.PaintRamkaBrush(painter);
    return out;
}

TEST_F(ViewGlobal, ThePaintShowsWhatAPainterWouldDrawWhereverItGoes) {
    CGameModel model;
    registry->m_pGameModel = &model;
    model.m_GameMap.SetMapSize(130, 130);
    std::mt19937 random(7);
    for (int x = 0; x < 130; ++x)
        for (int y = 0; y < 130; ++y)
            if (const int code = static_cast<int>(random() % 4); code != 1)
                model.m_GameMap.GetCell(x, y)->Know().m_nTerrainType = static_cast<std::int16_t>(code);
    CBitBuffer sheet(48, 128);
    sheet.CopyBitmap(Sheet());
    view.SetColourSheet(&sheet);
    struct Case {
        QSize window;
        Cell centre;
        QPoint offset;
        QRect part;  // of the window rendered; empty for all of it
    };
    const Case cases[] = {
        {{480, 480}, {0, 0}, {0, 0}, {}},
        {{481, 359}, {5, 127}, {0, 0}, {}},
        {{63, 51}, {64, 64}, {0, 0}, {}},  // the frame larger than the window
        {{75, 90}, {3, 64}, {2, 0}, {}},
        {{480, 480}, {40, 3}, {7, 5}, {}},
        {{480, 480}, {70, 70}, {-3, 2}, {190, 195, 70, 100}},
        {{480, 480}, {129, 0}, {0, 0}, {0, 30, 480, 450}},
    };
    for (const Case& c : cases) {
        view.resize(c.window);
        SendUserMessage(&view, UWM_GLOBAL_SETCENTER, c.centre.x, c.centre.y);
        const QRect part = c.part.isEmpty() ? QRect(QPoint(0, 0), c.window) : c.part;
        const std::string name = std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()) +
                                 " at " + std::to_string(c.centre.x) + "," + std::to_string(c.centre.y);

        // Straight into an image of the back buffer's format.
        QImage target(c.window + QSize(10, 10), QImage::Format_RGB32);
        target.fill(Qt::red);
        view.render(&target, c.offset, QRegion(part));
        const QImage painted = PaintedByPainter(view);
        QImage expected(target.size(), QImage::Format_RGB32);
        expected.fill(Qt::red);
        QPainter(&expected).drawImage(c.offset, painted, part);  // the part's corner at the offset
        EXPECT_TRUE(target == expected) << name;

        // Through a painter: a pixmap, and an image of another format.
        EXPECT_TRUE(view.grab().toImage().convertToFormat(QImage::Format_RGB32) == painted) << name;
        QImage other(c.window, QImage::Format_ARGB32_Premultiplied);
        other.fill(Qt::red);
        view.render(&other);
        EXPECT_TRUE(other.convertToFormat(QImage::Format_RGB32) == painted) << name;
    }
    // On the screen, through the window's backing store.
    view.resize(300, 200);
    view.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    view.repaint();
    const QPoint corner = view.mapToGlobal(QPoint(0, 0));
    const QImage shown = view.screen()->grabWindow(0, corner.x(), corner.y(), 300, 200).toImage();
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == PaintedByPainter(view));
}

// The overview of the demo world, rendered offscreen: the whole 64 x 128
// world fits a view of 256 x 256 pixels. The picture is kept under /work/shots
// when that folder can be made, for a person to look at.
TEST(ViewGlobalDemo, ShowsTheDemoWorldInTheColoursOfTheSheet) {
    namespace fs = std::filesystem;
    TempDir folder;
    MakeDemoWorld(folder.path());
    CScopedRegistry registry;
    FakeHost host(*registry);
    ScriptedMessages messages;
    CGameModel model;
    const fs::path ini = folder.path() / "teloni.ini";
    const std::string game = platform::GetProfileString(ini, "Settings", "LastGameName", "Template");
    registry->m_pGameModel = &model;
    registry->m_strExeDir = folder.path();
    registry->m_strGameName = game;
    registry->m_nTurnNumber = static_cast<std::uint32_t>(platform::GetProfileInt(ini, game, "TurnNumber", 0));
    registry->m_strIDPlayer = platform::GetProfileString(ini, game, "IDPlayer", "000");
    registry->m_strGameDir = folder.path() / game;
    registry->m_strTurnDir = registry->m_strGameDir / ("Turn" + std::to_string(registry->m_nTurnNumber));
    CBitBuffer::SetPath(registry->m_strGameDir / "Bitmaps");
    ASSERT_TRUE(model.InitGameBase());
    ASSERT_TRUE(model.InitTurnBase());
    const int width = registry->m_nMapWidth, height = registry->m_nMapHeight;
    ASSERT_EQ(width, 64);
    ASSERT_EQ(height, 128);
    // The game's own pictures, as the main frame reads them when it opens the game.
    CScreenBitmap pictures;
    ASSERT_TRUE(pictures.ReadBitmaps());
    registry->m_pScreenBitmap = &pictures;
    ASSERT_NE(pictures.m_pSys8, nullptr);
    const CBitBuffer& sys8 = *pictures.m_pSys8;
    ASSERT_TRUE(sys8.HasSurface());

    FakeTactic tactic;
    CViewGlobal view;
    view.resize(4 * width, 2 * height);
    ASSERT_TRUE(view.InitViewGlobal());
    view.SetViewTactic(&tactic);
    EXPECT_EQ(view.GetColourSheet(), &sys8);
    SendUserMessage(&view, UWM_GLOBAL_CENTERON, width / 2, height / 2);
    ASSERT_EQ(view.Geometry().Left(), 0);
    ASSERT_EQ(view.Geometry().Top(), 0);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Each known cell shows its 4 x 4 colour cell at (4 x + 2 on odd rows, 2 y);
    // a pixel of its upper half is its own.
    const QRgb key = sys8.TransparentRgb() & 0xFFFFFFu;
    const QRgb land = sys8.Image().pixel(5, 121) | 0xFF000000u,
               sea = sys8.Image().pixel(9, 121) | 0xFF000000u;
    ASSERT_NE(land & 0xFFFFFFu, key);
    ASSERT_NE(sea & 0xFFFFFFu, key);
    ASSERT_NE(land, sea);
    int lands = 0, seas = 0, wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const CGameMapPoint* point = model.GetMapPoint(x, y);
            if (!point || (point->m_nTerrainType != 2 && point->m_nTerrainType != 3)) continue;
            const QPoint at(4 * x + (y % 2 ? 2 : 0) + 1, 2 * y + 1);
            if (view.GetFrameRect().adjusted(-1, -1, 1, 1).contains(at) &&
                !view.GetFrameRect().adjusted(1, 1, -1, -1).contains(at))
                continue;  // under the frame's outline
            const bool isLand = point->m_nTerrainType == 2;
            (isLand ? lands : seas)++;
            wrong += shown.pixel(at) != (isLand ? land : sea);
        }
    EXPECT_GT(lands, 100);
    EXPECT_GT(seas, 100);
    EXPECT_EQ(wrong, 0);
    // The frame of the tactical map's 20 x 40 cells around the centre.
    EXPECT_EQ(view.GetFrameRect(), QRect(4 * (32 - 10), 2 * (64 - 20), 80, 80));
    EXPECT_EQ(shown.pixel(view.GetFrameRect().topLeft()), 0xFFFFFFFFu);
    EXPECT_TRUE(messages.Empty());

    std::error_code error;
    fs::create_directories("/work/shots", error);
    if (!error) shown.scaled(shown.size() * 2).save("/work/shots/overview-demo.png");
}

}  // namespace
