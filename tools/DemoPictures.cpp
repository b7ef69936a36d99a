/*
 * Draws demo pictures in code: nine icon sheets, 48 x 36 pictures of building types, resources and
 * placeholders, and nation banners. Draw is the way in to file bytes: it asks Image for the
 * picture, Image picks a drawing function by kind and name, and BmpBytes encodes the result. A
 * null QImage stands for a picture that does not exist and ends as an empty byte vector. Sheets
 * and small pictures start out filled with the key colour, and what no step paints keeps it;
 * banners are opaque. Nothing is kept between calls, but within one drawing the painter's pen and
 * brush carry over from step to step, so the order of the steps matters.
 */
#include "DemoPictures.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

namespace {

// Everything is drawn without antialiasing: a blended edge would be neither
// the key nor the picture, and show as a pink fringe.
class Sheet {
public:
    // The fill is needed, since a new QImage has undefined pixels. RGB32 has no alpha channel, so
    // the key colour has to do the work of transparency.
    Sheet(int w, int h) : m_Image(w, h, QImage::Format_RGB32) { m_Image.fill(DemoPictures::kKey); }
    // A reference to the sheet's own image, valid only as long as the Sheet. The drawing functions
    // return QImage by value, so what they hand out outlives the Sheet.
    QImage& Image() { return m_Image; }

    // Pixels of a deterministic speckle, for texture.
    static bool Speckle(int x, int y, int seed, int percent) {
        // Unsigned arithmetic: the products wrap by design.
        std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                          static_cast<std::uint32_t>(y) * 19349663u ^
                          static_cast<std::uint32_t>(seed) * 83492791u;
        // Mixes the high bits down and multiplies again. The low bits of a product depend only on
        // the low bits of its factors, so the result is taken from bit 8 upwards. The value modulo
        // 100 is compared with percent: 0 marks no pixel, 100 marks them all, and a negative
        // percent would turn into a huge unsigned number and mark them all too.
        h = (h ^ (h >> 13)) * 1274126177u;
        return (h >> 8) % 100 < static_cast<std::uint32_t>(percent);
    }

    // The half width of the diamond tile of height h at row r.
    static int HalfWidth(int r, int w, int h) {
        // Rows widen by w / h on either side down to the middle and narrow again in mirror order.
        // For 48 x 24, row 0 gives 1 * 48 / 24 = 2, rows 11 and 12 both give 24, and row 23 gives
        // 2. The tips are therefore four pixels wide and the two middle rows span the whole tile.
        const int half = h / 2;
        const int steps = r < half ? r + 1 : h - r;
        return steps * w / h;
    }

    // A filled diamond tile at (x0, y0), its pixels from the colour function.
    template <class Colour>
    void Diamond(int x0, int y0, int w, int h, Colour colour) {
        // Row by row from w / 2 - hw up to, but not including, w / 2 + hw: columns 22 to 25 in row
        // 0 of a 48 x 24 tile, 0 to 47 in row 11. The colour function gets coordinates within the
        // tile, so a texture does not depend on where the tile lies in the sheet.
        for (int r = 0; r < h; ++r) {
            const int hw = HalfWidth(r, w, h);
            for (int c = w / 2 - hw; c < w / 2 + hw; ++c) m_Image.setPixel(x0 + c, y0 + r, colour(c, r));
        }
    }

    // The diamond's outline, every step-th pixel.
    void DiamondEdge(int x0, int y0, int w, int h, QRgb rgb, int step = 1, int thickness = 1) {
        // Each row gets 2 * thickness pixels inwards from both ends, because the edge of a 48 x 24
        // diamond moves two columns per row and a single pixel would leave gaps. At thickness 2
        // the four pixels just fill the four-pixel tips; a greater thickness would paint outside
        // the diamond there.
        for (int r = 0; r < h; ++r) {
            const int hw = HalfWidth(r, w, h);
            for (int t = 0; t < thickness * 2; ++t) {
                // With step 2 one of the two pixels at each end is left out, alternating by row:
                // row 0 keeps t = 0 and row 1 keeps t = 1, which gives a dotted line. The step is
                // a divisor and must not be 0.
                if ((r + t) % step) continue;
                m_Image.setPixel(x0 + w / 2 - hw + t, y0 + r, rgb);
                m_Image.setPixel(x0 + w / 2 + hw - 1 - t, y0 + r, rgb);
            }
        }
    }

private:
    QImage m_Image;
};

// Scales each channel by percent with integer division and caps it at 255. Red 220 at 140 percent
// would be 308 and becomes 255, while 86 at 88 percent gives 75. The alpha of the input is dropped
// and the result is opaque. There is no lower cap, so percent must not be negative.
QRgb Shade(QRgb rgb, int percent) {
    return qRgb(std::min(255, qRed(rgb) * percent / 100), std::min(255, qGreen(rgb) * percent / 100),
                std::min(255, qBlue(rgb) * percent / 100));
}

// ---------------------------------------------------------------------------
// Terrain tiles of sys8, 48 x 24 diamonds.

struct TileLook {
    // Selects the details that TerrainDetails paints over the ground; a letter without a case
    // there keeps the plain speckled tile.
    char letter;
    // Top left corner of the tile's 48 x 24 cell in the sheet.
    int x, y;
    QRgb base;
    // Separates the speckle patterns of the tiles. TerrainTiles also uses seed + 50 for the light
    // spots, so two tiles whose seeds differ by 50 would share a pattern.
    int seed;
};

// Eight cells fill the first row of the 384 pixel wide sheet and five more start the second. The
// cells from (240, 24) on are painted by Sys8 with a landmark and path marks, so a further tile
// needs another free place.
const TileLook kTiles[] = {
    {'2', 0, 0, qRgb(86, 170, 60), 1},      {'1', 48, 0, qRgb(176, 184, 86), 2},
    {'a', 96, 0, qRgb(232, 240, 248), 3},   {'4', 144, 0, qRgb(150, 136, 78), 4},
    {'3', 192, 0, qRgb(34, 110, 44), 5},    {'5', 240, 0, qRgb(128, 120, 116), 6},
    {'6', 288, 0, qRgb(228, 206, 130), 7},  {'7', 336, 0, qRgb(84, 110, 80), 8},
    {'8', 0, 24, qRgb(176, 190, 180), 9},   {'9', 48, 24, qRgb(20, 130, 70), 10},
    {'0', 96, 24, qRgb(40, 90, 200), 11},   {'l', 144, 24, qRgb(160, 60, 30), 12},
    {'r', 192, 24, qRgb(110, 100, 90), 13},
};

// Paints the figures of one tile over its finished ground, with coordinates relative to the tile's
// corner. The painter is opened anew for each tile, so no pen or brush leaks from one tile to the
// next. Letters 'a', '8', 'l' and 'r' have no case and get nothing.
void TerrainDetails(QImage& img, const TileLook& t) {
    QPainter p(&img);
    const int x = t.x, y = t.y;
    switch (t.letter) {
        case '3':  // trees
        case '9':
            for (auto [cx, cy] : {std::pair{14, 8}, {24, 5}, {32, 10}, {20, 13}, {28, 15}}) {
                // Without a pen the ellipse and the one-pixel trunk cover just the size given; an
                // outline would widen both by a pixel.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(t.letter == '3' ? qRgb(14, 70, 24) : qRgb(10, 90, 40)));
                p.drawEllipse(QRect(x + cx - 3, y + cy - 3, 7, 6));
                p.setBrush(QColor(qRgb(90, 60, 30)));
                p.drawRect(x + cx, y + cy + 3, 1, 2);
            }
            break;
        case '5':  // peaks
            // The second peak stands 14 pixels to the right and 2 lower, and is drawn later, so it
            // overlaps the first. The snow cap shares the peak's top point and covers its upper 5
            // of 13 rows.
            for (int k = 0; k < 2; ++k) {
                const int cx = x + 16 + 14 * k, cy = y + 4 + 2 * k;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(qRgb(92, 84, 80)));
                p.drawPolygon(QPolygon({QPoint(cx, cy), QPoint(cx + 8, cy + 13), QPoint(cx - 8, cy + 13)}));
                p.setBrush(QColor(qRgb(245, 245, 250)));
                p.drawPolygon(QPolygon({QPoint(cx, cy), QPoint(cx + 3, cy + 5), QPoint(cx - 3, cy + 5)}));
            }
            break;
        case '4':  // humps
            p.setPen(QColor(qRgb(110, 96, 50)));
            p.setBrush(QColor(qRgb(170, 154, 92)));
            // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock.
            // From 0 over 180 * 16 is the upper half of the ellipse, closed by a straight line at
            // half the rectangle's height.
            p.drawChord(QRect(x + 10, y + 7, 14, 12), 0, 180 * 16);
            p.drawChord(QRect(x + 24, y + 9, 14, 10), 0, 180 * 16);
            break;
        case '0':  // waves
            p.setPen(QColor(qRgb(120, 170, 240)));
            for (auto [cx, cy] : {std::pair{14, 9}, {28, 7}, {22, 15}, {34, 14}}) {
                p.drawLine(x + cx, y + cy, x + cx + 2, y + cy - 1);
                p.drawLine(x + cx + 2, y + cy - 1, x + cx + 4, y + cy);
            }
            break;
        case '6':  // dunes
            p.setPen(QColor(qRgb(196, 170, 96)));
            p.drawArc(QRect(x + 12, y + 8, 12, 6), 0, 180 * 16);
            p.drawArc(QRect(x + 26, y + 12, 12, 6), 0, 180 * 16);
            break;
        case '7':  // reeds and pools
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(qRgb(60, 90, 120)));
            p.drawEllipse(QRect(x + 18, y + 9, 10, 5));
            p.setPen(QColor(qRgb(40, 70, 30)));
            for (int k = 0; k < 4; ++k) p.drawLine(x + 12 + 7 * k, y + 14, x + 13 + 7 * k, y + 10);
            break;
        case '2':  // flowers
        case '1':
            p.setPen(QColor(t.letter == '2' ? qRgb(240, 230, 90) : qRgb(140, 150, 60)));
            for (auto [cx, cy] : {std::pair{16, 10}, {30, 8}, {24, 15}, {34, 13}})
                p.drawPoint(x + cx, y + cy);
            break;
        default:
            break;
    }
}

// Works in two passes: first the grounds, written pixel by pixel, then the details with a painter
// on top. The details have to come second, as the ground would cover them.
void TerrainTiles(Sheet& s) {
    for (const TileLook& t : kTiles)
        s.Diamond(t.x, t.y, 48, 24, [&](int c, int r) {
            // About 12 percent of the pixels turn darker. The light spots are drawn only from the
            // rest, so they make up 8 percent of the remaining 88, about 7 percent of the tile.
            if (Sheet::Speckle(c, r, t.seed, 12)) return Shade(t.base, 88);
            if (Sheet::Speckle(c, r, t.seed + 50, 8)) return Shade(t.base, 112);
            return t.base;
        });
    for (const TileLook& t : kTiles) TerrainDetails(s.Image(), t);
}

// Lays the sheet out in cells of 48 x 24. The rows at y 0, 24, 48 and 96 are used, the row at 72
// stays in the key colour, and the strip from y 120 holds the small overview cells.
QImage Sys8() {
    Sheet s(384, 128);
    TerrainTiles(s);
    // (0, 48): the ground of a city of a known owner; (48, 48): of a city without owner.
    s.Diamond(0, 48, 48, 24, [](int c, int r) {
        return Sheet::Speckle(c, r, 30, 20) ? qRgb(150, 130, 100) : qRgb(178, 160, 126);
    });
    s.Diamond(48, 48, 48, 24, [](int c, int r) {
        return Sheet::Speckle(c, r, 31, 25) ? qRgb(120, 116, 104) : qRgb(150, 146, 130);
    });
    QImage& img = s.Image();
    // Opened only after the grounds are written, since the houses and ruins further down are
    // painted over two of them.
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    // (240, 24): a landmark outside cities (lighthouse, harbour).
    p.setBrush(QColor(qRgb(240, 240, 240)));
    // In sums like these the first number is the corner of the cell and the second the place
    // within it, so a mark can be moved to another cell by changing the first alone.
    p.drawRect(240 + 22, 24 + 3, 4, 12);
    p.setBrush(QColor(qRgb(220, 40, 30)));
    p.drawRect(240 + 22, 24 + 7, 4, 3);
    p.setBrush(QColor(qRgb(255, 220, 60)));
    p.drawRect(240 + 21, 24 + 1, 6, 3);
    // (288, 24) and (336, 24): path marks, plain and the mark of the second point.
    p.setBrush(QColor(qRgb(255, 230, 0)));
    p.drawEllipse(QRect(288 + 20, 24 + 8, 8, 7));
    p.setBrush(QColor(qRgb(255, 120, 0)));
    p.drawEllipse(QRect(336 + 19, 24 + 7, 10, 9));
    // (0, 48): a city of a known owner; (48, 48): a city without owner.
    p.setBrush(QColor(qRgb(120, 110, 100)));
    p.setPen(QColor(qRgb(70, 60, 50)));
    p.drawRect(8, 48 + 9, 32, 9);  // wall
    // Each entry is x, y of the roof's top and the wall tone. {11, 5, 0} gives a wall from (11,
    // 56), the roof's top at (14, 53) and its eaves at x 10 and 18. Later houses paint over
    // earlier ones, and all of them over the wall.
    const int houses[][3] = {{11, 5, 0}, {18, 2, 1}, {26, 4, 0}, {33, 6, 1}};
    for (const auto& h : houses) {
        p.setBrush(QColor(h[2] ? qRgb(236, 226, 200) : qRgb(214, 200, 170)));
        p.drawRect(h[0], 48 + h[1] + 3, 6, 7);
        p.setBrush(QColor(qRgb(190, 50, 40)));
        p.drawPolygon(QPolygon(
            {QPoint(h[0] - 1, 48 + h[1] + 3), QPoint(h[0] + 3, 48 + h[1]), QPoint(h[0] + 7, 48 + h[1] + 3)}));
    }
    p.setBrush(QColor(qRgb(96, 92, 88)));
    p.setPen(QColor(qRgb(60, 56, 52)));
    p.drawRect(48 + 12, 48 + 9, 5, 6);
    p.drawRect(48 + 22, 48 + 6, 4, 9);
    p.drawRect(48 + 30, 48 + 10, 6, 4);
    // (288, 48): the route's second point; (336, 48): its end and first point.
    p.setPen(QPen(QColor(qRgb(255, 230, 0)), 2));
    // No brush, so the inside of the ring keeps the key colour and what lies below it can show
    // through.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(288 + 16, 48 + 6, 16, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(qRgb(90, 60, 30)));
    p.drawRect(336 + 22, 48 + 2, 2, 16);
    p.setBrush(QColor(qRgb(255, 60, 60)));
    p.drawRect(336 + 24, 48 + 2, 9, 6);
    // The painter is finished here because the remaining cells are again written directly into the
    // pixels of the same image.
    p.end();
    // (0, 96): never seen, black; (48, 96): the shade of a cell not seen this turn.
    s.Diamond(0, 96, 48, 24, [](int, int) { return qRgb(0, 0, 0); });
    // Every second pixel, in a checkerboard, is the key colour. Drawn with the key left out, the
    // tile darkens a cell and still lets half of its pixels through.
    s.Diamond(48, 96, 48, 24,
              [](int c, int r) { return (c + r) % 2 ? DemoPictures::kKey : qRgb(16, 16, 24); });
    // (144, 96): the cursor and the city zone; (192, 96): the outer ring; (240, 96): the grid.
    s.DiamondEdge(144, 96, 48, 24, qRgb(255, 255, 255), 1, 2);
    // Step 2 makes this ring dotted, in contrast to the solid lines of the two neighbouring cells.
    s.DiamondEdge(192, 96, 48, 24, qRgb(0, 230, 255), 2, 1);
    s.DiamondEdge(240, 96, 48, 24, qRgb(40, 40, 40), 1, 1);
    // Overview colour cells, 4 x 4: black, land, sea.
    for (int y = 120; y < 124; ++y)
        for (int x = 0; x < 12; ++x)
            img.setPixel(x, y, x < 4 ? qRgb(0, 0, 0) : x < 8 ? qRgb(70, 160, 60) : qRgb(40, 90, 200));
    return img;
}

// sys6: coast pieces on the sea tile, one per diagonal land neighbour.
QImage Sys6() {
    Sheet s(192, 24);
    QImage& img = s.Image();
    // Sand along one edge of the diamond: NW, NE, SW, SE.
    const int corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // One 48 x 24 cell per piece, in the order of the corners. Only the strip along the edge is
    // painted; the rest keeps the key colour so that the sea tile below remains visible.
    for (int k = 0; k < 4; ++k) {
        const bool east = corners[k][0], south = corners[k][1];
        for (int r = 0; r < 24; ++r) {
            const bool upper = r < 12;
            // A northern piece takes rows 0 to 11 and a southern one rows 12 to 23, so the row is
            // skipped when its half is not the piece's half.
            if (upper == south) continue;
            const int hw = Sheet::HalfWidth(r, 48, 24);
            for (int d = 0; d < 5; ++d) {
                // d counts inwards from the edge. In row 5 hw is 12: the western piece covers
                // columns 12 to 16 and the eastern one 35 down to 31. The outer three pixels are
                // sand, the inner two pale foam.
                const int c = east ? 24 + hw - 1 - d : 24 - hw + d;
                const QRgb rgb = d < 3 ? qRgb(230, 214, 150) : qRgb(200, 230, 250);
                img.setPixel(48 * k + c, r, rgb);
            }
        }
    }
    return img;
}

// sys5: river pieces (row 0) and road pieces (row 36), 72 x 36, from the
// cell's centre (24, 12) to the neighbour's: north-east, east, south-east,
// south; the road centre at (288, 36).
QImage Sys5() {
    Sheet s(360, 72);
    QImage& img = s.Image();
    QPainter p(&img);
    // The middle of a 48 x 24 tile, not of the 72 x 36 piece. The larger piece leaves room to
    // reach the neighbour's centre: 24 right and 12 up is (48, 0), 48 right would be (72, 12) and
    // is drawn back to 71, the last column, and likewise 36 down becomes row 35.
    const QPoint centre(24, 12);
    const std::pair<int, QPoint> pieces[] = {
        {72, QPoint(48, 0)}, {0, QPoint(71, 12)}, {216, QPoint(48, 24)}, {144, QPoint(24, 35)}};
    for (int row = 0; row < 2; ++row) {
        for (const auto& [x, end] : pieces) {
            const QPoint origin(x, 36 * row);
            // In both rows the wide line goes first and the thin light one over it. The round caps
            // of the river extend beyond the end points, so pieces that meet in a centre join
            // without a notch.
            if (row == 0) {
                p.setPen(QPen(QColor(qRgb(40, 110, 220)), 4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(origin + centre, origin + end);
                p.setPen(QPen(QColor(qRgb(110, 170, 250)), 1));
                p.drawLine(origin + centre, origin + end);
            } else {
                p.setPen(QPen(QColor(qRgb(120, 84, 44)), 3, Qt::SolidLine, Qt::SquareCap));
                p.drawLine(origin + centre, origin + end);
                p.setPen(QPen(QColor(qRgb(200, 170, 110)), 1, Qt::DotLine));
                p.drawLine(origin + centre, origin + end);
            }
        }
    }
    p.setPen(Qt::NoPen);
    // A block of 6 x 5 pixels around the cell's centre at (24, 12), which covers the point where
    // road pieces meet. There is no such piece for rivers.
    p.setBrush(QColor(qRgb(120, 84, 44)));
    p.drawRect(288 + 21, 36 + 10, 6, 5);
    return img;
}

// A banner: a flag on a pole at the top right and a disk under the group, in
// the relation's colour.
void Banner(QPainter& p, int x, QRgb rgb) {
    // Works in the cell that starts at x in row 0. The disk is outlined with the dark pen; the
    // pole and the flag are drawn without one, so their sizes are exact and the flag begins right
    // beside the pole.
    p.setPen(QColor(qRgb(40, 40, 40)));
    p.setBrush(QColor(rgb));
    p.drawEllipse(QRect(x + 6, 27, 36, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(qRgb(60, 40, 20)));
    p.drawRect(x + 39, 1, 2, 18);
    p.setBrush(QColor(rgb));
    p.drawRect(x + 41, 2, 6, 7);
}

// sys4: banners (row 0), the stack mark (288, 0), battle replay marks (row
// 36), the battle mark (48, 72) and the construction marks (0, 72), (144, 72).
QImage Sys4() {
    Sheet s(336, 108);
    QImage& img = s.Image();
    QPainter p(&img);
    // Relation colours: own cyan, alliance yellow, neutral green, enemy red.
    const QRgb relation[] = {qRgb(0, 255, 255), qRgb(255, 255, 0), qRgb(0, 255, 0), qRgb(255, 0, 0)};
    for (int k = 0; k < 4; ++k) Banner(p, 48 * k, relation[k]);
    // Stack: three bars, top left.
    p.setPen(QColor(qRgb(0, 0, 0)));
    // A bar of height 2 with its one-pixel outline takes three rows, so a distance of 3 stacks the
    // bars without a gap. Each is shifted one pixel to the right.
    for (int k = 0; k < 3; ++k) {
        p.setBrush(QColor(qRgb(255, 255, 255)));
        p.drawRect(288 + 1 + k, 1 + 3 * k, 10, 2);
    }
    // Replay marks: hit, miss, shot, shield, flight.
    const QRgb marks[] = {qRgb(255, 40, 40), qRgb(200, 200, 200), qRgb(255, 200, 0), qRgb(80, 140, 255),
                          qRgb(255, 255, 255)};
    // The marks share one shape, a diagonal cross around the middle (24, 18) of the 48 x 36 cell,
    // and differ only in colour.
    for (int k = 0; k < 5; ++k) {
        p.setPen(QPen(QColor(marks[k]), 3));
        p.drawLine(48 * k + 14, 36 + 8, 48 * k + 34, 36 + 28);
        p.drawLine(48 * k + 34, 36 + 8, 48 * k + 14, 36 + 28);
    }
    // Battle: crossed swords on a flash.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(qRgb(255, 140, 0)));
    p.drawPolygon(QPolygon({QPoint(48 + 24, 72 + 2), QPoint(48 + 30, 72 + 12), QPoint(48 + 44, 72 + 14),
                            QPoint(48 + 31, 72 + 20), QPoint(48 + 34, 72 + 34), QPoint(48 + 24, 72 + 24),
                            QPoint(48 + 14, 72 + 34), QPoint(48 + 17, 72 + 20), QPoint(48 + 4, 72 + 14),
                            QPoint(48 + 18, 72 + 12)}));
    p.setPen(QPen(QColor(qRgb(230, 230, 240)), 3));
    p.drawLine(48 + 12, 72 + 6, 48 + 36, 72 + 30);
    p.drawLine(48 + 36, 72 + 6, 48 + 12, 72 + 30);
    // Construction: a yellow and black scaffold with a crane.
    for (int x0 : {0, 144}) {
        p.setPen(QPen(QColor(qRgb(240, 200, 0)), 2));
        p.drawLine(x0 + 10, 72 + 32, x0 + 10, 72 + 6);
        p.drawLine(x0 + 10, 72 + 6, x0 + 34, 72 + 6);
        p.drawLine(x0 + 32, 72 + 6, x0 + 32, 72 + 16);
        p.setPen(QPen(QColor(qRgb(30, 30, 30)), 2));
        p.drawLine(x0 + 16, 72 + 32, x0 + 30, 72 + 22);
        p.drawLine(x0 + 16, 72 + 22, x0 + 30, 72 + 32);
        p.setPen(QPen(QColor(qRgb(240, 200, 0)), 2));
        p.drawRect(x0 + 15, 72 + 21, 16, 11);
    }
    return img;
}

// Figures of the group sprites.
void Person(QPainter& p, int x, int y, QRgb body, QRgb head = qRgb(240, 200, 160)) {
    // x is the column of the body's middle and y the top of the head; the figure reaches down to y
    // + 21. Both pen and brush are replaced here, and the dark pen stays set on return, so callers
    // must choose their own colours again before they go on.
    p.setPen(QColor(qRgb(30, 30, 30)));
    p.setBrush(QColor(body));
    p.drawRect(x - 3, y + 5, 7, 10);
    p.drawRect(x - 3, y + 15, 2, 6);
    p.drawRect(x + 2, y + 15, 2, 6);
    p.setBrush(QColor(head));
    p.drawEllipse(QRect(x - 2, y, 5, 5));
}

// Fills a 48 x 36 cell whose corner is (x, y), for the fleets of sys9 as well as for the resource
// pictures of ships. The armed form has a darker hull, red sails and a dark block with a slanted
// arm on deck. Pen and brush are changed for the caller too.
void Ship(QPainter& p, int x, int y, bool armed) {
    p.setPen(QColor(qRgb(40, 24, 10)));
    p.setBrush(QColor(armed ? qRgb(110, 60, 30) : qRgb(150, 100, 50)));
    p.drawPolygon(QPolygon(
        {QPoint(x + 6, y + 22), QPoint(x + 42, y + 22), QPoint(x + 36, y + 30), QPoint(x + 12, y + 30)}));
    p.setBrush(QColor(qRgb(90, 60, 30)));
    p.drawRect(x + 23, y + 3, 2, 19);
    p.setBrush(QColor(armed ? qRgb(200, 40, 40) : qRgb(245, 240, 220)));
    p.drawPolygon(QPolygon({QPoint(x + 25, y + 4), QPoint(x + 38, y + 18), QPoint(x + 25, y + 18)}));
    p.drawPolygon(QPolygon({QPoint(x + 22, y + 6), QPoint(x + 12, y + 18), QPoint(x + 22, y + 18)}));
    if (armed) {
        p.setBrush(QColor(qRgb(60, 60, 60)));
        p.drawRect(x + 8, y + 17, 6, 4);
        p.drawLine(x + 10, y + 17, x + 5, y + 11);
    }
}

// sys9: group sprites in column 0 by row, the picture frame (0, 288), the
// unit pages' background (288, 0) and figure (216, 0).
QImage Sys9() {
    // Nine rows of 36 pixels make up the height of 324. The steps below are not in row order; that
    // does no harm, since their cells do not overlap.
    Sheet s(336, 324);
    QImage& img = s.Image();
    QPainter p(&img);
    // Row 0: a war army: soldiers with swords and shields.
    for (int k = 0; k < 2; ++k) {
        // The second soldier stands 14 pixels to the right and 2 lower, painted after the first
        // one's sword and shield. The colours for sword and shield are set anew each time because
        // Person changes them.
        Person(p, 16 + 14 * k, 4 + 2 * k, qRgb(170, 30, 30));
        p.setPen(QPen(QColor(qRgb(220, 220, 230)), 2));
        p.drawLine(20 + 14 * k, 12 + 2 * k, 24 + 14 * k, 2 + 2 * k);
        p.setPen(QColor(qRgb(30, 30, 30)));
        p.setBrush(QColor(qRgb(200, 160, 40)));
        p.drawRect(10 + 14 * k, 10 + 2 * k, 5, 7);
    }
    // Row 36: a caravan: a cart with goods and its driver.
    p.setPen(QColor(qRgb(40, 24, 10)));
    p.setBrush(QColor(qRgb(160, 110, 50)));
    p.drawRect(18, 36 + 14, 22, 8);
    p.setBrush(QColor(qRgb(230, 200, 120)));
    p.drawRect(20, 36 + 8, 8, 6);
    p.drawRect(29, 36 + 9, 9, 5);
    p.setBrush(QColor(qRgb(60, 40, 20)));
    p.drawEllipse(QRect(20, 36 + 20, 6, 6));
    p.drawEllipse(QRect(32, 36 + 20, 6, 6));
    Person(p, 11, 36 + 4, qRgb(90, 120, 60));
    // Row 72: an unarmed fleet; row 180: an armed fleet.
    Ship(p, 0, 72, false);
    Ship(p, 0, 180, true);
    // Row 108: a civil army: colonists with bundles.
    Person(p, 17, 108 + 4, qRgb(70, 110, 200));
    Person(p, 29, 108 + 6, qRgb(200, 170, 80));
    // Only the brush is set: the bundle is outlined with the dark pen that Person left behind.
    p.setBrush(QColor(qRgb(150, 110, 60)));
    p.drawRect(33, 108 + 8, 6, 5);
    // Row 144: builders with a hammer.
    Person(p, 20, 144 + 4, qRgb(230, 150, 40));
    p.setPen(QPen(QColor(qRgb(90, 60, 30)), 2));
    p.drawLine(26, 144 + 14, 32, 144 + 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(qRgb(100, 100, 110)));
    p.drawRect(29, 144 + 3, 7, 4);
    // Row 216 and (216, 0): a unit without equipment.
    Person(p, 24, 216 + 5, qRgb(140, 140, 150));
    Person(p, 216 + 24, 5, qRgb(140, 140, 150));
    // Row 252: a spy in a dark cloak.
    p.setPen(QColor(qRgb(0, 0, 0)));
    p.setBrush(QColor(qRgb(40, 30, 60)));
    p.drawPolygon(QPolygon({QPoint(24, 252 + 3), QPoint(33, 252 + 27), QPoint(15, 252 + 27)}));
    p.setBrush(QColor(qRgb(240, 200, 160)));
    p.drawRect(22, 252 + 7, 5, 2);
    // (0, 288): the picture frame, opaque; (288, 0): the picture background.
    p.setPen(QColor(qRgb(90, 70, 40)));
    p.setBrush(QColor(qRgb(236, 228, 206)));
    // With a one-pixel pen drawRect covers one pixel more than the width and height given, so 47 x
    // 35 fills the 48 x 36 cell exactly. The background at (288, 0) is drawn without a pen and
    // therefore takes the full 48 x 36.
    p.drawRect(0, 288, 47, 35);
    p.setPen(QColor(qRgb(180, 150, 90)));
    p.drawRect(2, 290, 43, 31);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(qRgb(200, 214, 230)));
    p.drawRect(288, 0, 48, 36);
    return img;
}

// sys1: the 14 x 14 marks in one row.
QImage Sys1() {
    Sheet s(154, 14);
    QImage& img = s.Image();
    QPainter p(&img);
    // Left edge of mark k. The numbers in the comments below are these offsets: mark 5 begins at
    // 70. Eleven marks make the sheet's width of 154.
    auto at = [](int k) { return 14 * k; };
    // 0 production: a gear.
    p.setPen(QColor(qRgb(60, 60, 60)));
    p.setBrush(QColor(qRgb(150, 150, 160)));
    p.drawEllipse(QRect(at(0) + 2, 2, 9, 9));
    // Painting in the key colour punches a hole into the gear, because these pixels count as
    // unpainted afterwards. A blended edge would spoil this, so antialiasing has to stay off.
    p.setBrush(QColor(DemoPictures::kKey));
    p.drawEllipse(QRect(at(0) + 5, 5, 3, 3));
    // 14 money: a coin.
    p.setPen(QColor(qRgb(150, 110, 0)));
    p.setBrush(QColor(qRgb(250, 210, 40)));
    p.drawEllipse(QRect(at(1) + 1, 1, 11, 11));
    p.drawLine(at(1) + 6, 4, at(1) + 6, 9);
    // 28 science: a flask.
    p.setPen(QColor(qRgb(30, 60, 120)));
    p.setBrush(QColor(qRgb(90, 160, 250)));
    p.drawPolygon(QPolygon(
        {QPoint(at(2) + 5, 1), QPoint(at(2) + 8, 1), QPoint(at(2) + 12, 12), QPoint(at(2) + 1, 12)}));
    // 42 food: an ear of wheat.
    p.setPen(QColor(qRgb(120, 90, 10)));
    p.setBrush(QColor(qRgb(230, 190, 60)));
    for (int k = 0; k < 3; ++k) p.drawEllipse(QRect(at(3) + 4, 1 + 3 * k, 5, 4));
    p.drawLine(at(3) + 6, 10, at(3) + 6, 13);
    // 56 construction: bricks.
    p.setPen(QColor(qRgb(90, 30, 20)));
    p.setBrush(QColor(qRgb(200, 80, 50)));
    p.drawRect(at(4) + 1, 2, 6, 4);
    p.drawRect(at(4) + 7, 2, 6, 4);
    p.drawRect(at(4) + 4, 7, 6, 4);
    // 70 defence: a shield.
    p.setPen(QColor(qRgb(30, 30, 80)));
    p.setBrush(QColor(qRgb(60, 90, 200)));
    p.drawPolygon(QPolygon({QPoint(at(5) + 2, 1), QPoint(at(5) + 11, 1), QPoint(at(5) + 11, 7),
                            QPoint(at(5) + 6, 12), QPoint(at(5) + 2, 7)}));
    // 84 researched: a green tick.
    p.setPen(QPen(QColor(qRgb(20, 160, 40)), 2));
    p.drawLine(at(6) + 2, 7, at(6) + 5, 11);
    p.drawLine(at(6) + 5, 11, at(6) + 12, 2);
    // 98 no science opens the type: a grey dash.
    p.setPen(QPen(QColor(qRgb(140, 140, 140)), 2));
    p.drawLine(at(7) + 2, 7, at(7) + 11, 7);
    // 112 morale: a star.
    p.setPen(QColor(qRgb(150, 90, 0)));
    p.setBrush(QColor(qRgb(255, 170, 0)));
    // The ten points run alternately over tips and notches and use rows 0 to 13, the full height
    // of the cell; there is no room for a thicker pen.
    p.drawPolygon(
        QPolygon({QPoint(at(8) + 7, 0), QPoint(at(8) + 9, 5), QPoint(at(8) + 13, 5), QPoint(at(8) + 10, 8),
                  QPoint(at(8) + 11, 13), QPoint(at(8) + 7, 10), QPoint(at(8) + 3, 13), QPoint(at(8) + 4, 8),
                  QPoint(at(8) + 1, 5), QPoint(at(8) + 5, 5)}));
    // 126 health: a red cross.
    p.setPen(Qt::NoPen);
    // Without a pen both bars cover exactly columns or rows 1 to 12, which leaves a margin of one
    // pixel all round in the 14 pixel cell.
    p.setBrush(QColor(qRgb(220, 30, 30)));
    p.drawRect(at(9) + 5, 1, 4, 12);
    p.drawRect(at(9) + 1, 5, 12, 4);
    // 140 not yet researched: an empty circle.
    p.setPen(QPen(QColor(qRgb(200, 40, 40)), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(at(10) + 2, 2, 9, 9));
    return img;
}

// The six science fields: natural, social, economic, engineering, military, navy.
const QRgb kFields[] = {qRgb(60, 160, 60),   qRgb(150, 70, 170), qRgb(220, 170, 30),
                        qRgb(120, 120, 130), qRgb(190, 40, 40),  qRgb(40, 90, 200)};

// sys2: field badges 36 x 20 at y 0, field marks 18 x 10 at y 20.
QImage Sys2() {
    Sheet s(216, 30);
    QImage& img = s.Image();
    QPainter p(&img);
    // Index k follows the order of kFields for both kinds, so reordering that table moves the
    // badges and the marks together. The marks are half as wide as the badges and fill only the
    // left 108 of 216 pixels in their row.
    for (int k = 0; k < 6; ++k) {
        p.setPen(QColor(Shade(kFields[k], 60)));
        p.setBrush(QColor(kFields[k]));
        // 35 x 19 plus the outline is the full 36 x 20 badge. The mark below has no pen and so
        // takes its true size, 18 x 10.
        p.drawRect(36 * k, 0, 35, 19);
        p.setBrush(QColor(Shade(kFields[k], 140)));
        p.drawEllipse(QRect(36 * k + 12, 4, 12, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kFields[k]));
        p.drawRect(18 * k, 20, 18, 10);
    }
    return img;
}

// sys3: people at work 27 x 30: science, food, other work, free.
QImage Sys3() {
    Sheet s(108, 30);
    QPainter p(&s.Image());
    const QRgb colours[] = {qRgb(60, 110, 220), qRgb(60, 170, 60), qRgb(160, 110, 60), qRgb(150, 150, 150)};
    // The figures have their own proportions rather than those of Person: the legs end in row 29,
    // the last of the sheet.
    for (int k = 0; k < 4; ++k) {
        p.setPen(QColor(qRgb(30, 30, 30)));
        p.setBrush(QColor(colours[k]));
        p.drawRect(27 * k + 9, 10, 9, 12);
        p.drawRect(27 * k + 9, 22, 3, 7);
        p.drawRect(27 * k + 15, 22, 3, 7);
        p.setBrush(QColor(qRgb(240, 200, 160)));
        p.drawEllipse(QRect(27 * k + 10, 2, 7, 7));
    }
    return s.Image();
}

// Two cells of 48 x 36 with plain grey shapes, a rectangle and an ellipse, each set 8 pixels in
// from the left and 6 from the top of its cell.
QImage Sys7() {
    Sheet s(96, 36);
    QPainter p(&s.Image());
    p.setPen(QColor(qRgb(60, 60, 60)));
    p.setBrush(QColor(qRgb(200, 200, 200)));
    p.drawRect(8, 6, 32, 24);
    p.drawEllipse(QRect(56, 6, 32, 24));
    return s.Image();
}

// ---------------------------------------------------------------------------
// 48 x 36 pictures of types and placeholders. Map pictures (buildings and
// deposits) are cut as a 48 x 24 tile from their top, so their figure stays in
// the upper part.

QImage Picture(const std::function<void(QPainter&)>& draw) {
    // The common frame of the small pictures. draw runs before this function returns, so lambdas
    // may capture their caller's arguments by reference. The painter is declared after the sheet
    // and is thus destroyed first, as it must end before the image it paints on.
    Sheet s(48, 36);
    QPainter p(&s.Image());
    draw(p);
    return s.Image();
}

// (x, y) is the upper left corner of the wall; the roof rises h / 2 + 2 above it and overhangs by
// 2 on each side. The barn with y 6 and h 8 reaches row 0 exactly, so y must be at least h / 2 + 2
// or the top is cut off. Pen and brush remain changed.
void House(QPainter& p, int x, int y, int w, int h, QRgb wall, QRgb roof) {
    p.setPen(QColor(qRgb(40, 30, 20)));
    p.setBrush(QColor(wall));
    p.drawRect(x, y, w, h);
    p.setBrush(QColor(roof));
    p.drawPolygon(QPolygon({QPoint(x - 2, y), QPoint(x + w / 2, y - h / 2 - 2), QPoint(x + w + 2, y)}));
}

// Three lumps right of the tile's centre, in the upper 24 rows that a map tile is cut from. The
// outline is the same colour at half brightness, so it suits both dark and light deposits.
void Nuggets(QPainter& p, QRgb rgb) {
    p.setPen(QColor(Shade(rgb, 50)));
    p.setBrush(QColor(rgb));
    p.drawEllipse(QRect(26, 8, 7, 5));
    p.drawEllipse(QRect(32, 11, 6, 5));
    p.drawEllipse(QRect(27, 13, 6, 4));
}

// Only the first letter of the code counts, so types that share it look alike. Any other letter
// gives the road rather than a null image, and so would an empty code, whose code[0] is the
// terminating zero; Image filters out empty names beforehand.
QImage BuildingPicture(const std::string& code) {
    return Picture([&](QPainter& p) {
        switch (code[0]) {
            case 'p':  // farm: fields and a barn
                p.setPen(Qt::NoPen);
                for (int k = 0; k < 4; ++k) {
                    p.setBrush(QColor(k % 2 ? qRgb(220, 190, 70) : qRgb(120, 170, 50)));
                    p.drawRect(6 + 9 * k, 14, 8, 8);
                }
                House(p, 30, 6, 12, 8, qRgb(170, 50, 40), qRgb(110, 70, 40));
                break;
            case 'd':  // market: stalls with awnings
                for (int k = 0; k < 3; ++k) {
                    House(p, 8 + 12 * k, 12, 9, 8, qRgb(230, 220, 190),
                          k % 2 ? qRgb(40, 120, 200) : qRgb(220, 60, 40));
                }
                p.setPen(QColor(qRgb(150, 110, 0)));
                p.setBrush(QColor(qRgb(250, 210, 40)));
                p.drawEllipse(QRect(20, 2, 7, 7));
                break;
            case 's':  // academy: columns under a blue roof
                House(p, 12, 10, 24, 11, qRgb(240, 240, 235), qRgb(50, 80, 180));
                p.setPen(QColor(qRgb(150, 150, 150)));
                for (int k = 0; k < 4; ++k) p.drawLine(15 + 6 * k, 11, 15 + 6 * k, 20);
                break;
            case 'f':  // wall with towers
                p.setPen(QColor(qRgb(60, 60, 60)));
                p.setBrush(QColor(qRgb(150, 150, 140)));
                p.drawRect(6, 10, 36, 10);
                p.drawRect(4, 5, 8, 15);
                p.drawRect(36, 5, 8, 15);
                for (int k = 0; k < 5; ++k) p.drawRect(13 + 5 * k, 7, 3, 3);
                break;
            case 'w':  // weaponsmith: an anvil and a sword
                House(p, 6, 10, 16, 10, qRgb(120, 90, 60), qRgb(70, 50, 40));
                p.setPen(QColor(qRgb(20, 20, 20)));
                p.setBrush(QColor(qRgb(60, 60, 70)));
                p.drawRect(26, 14, 14, 4);
                p.drawRect(30, 18, 6, 4);
                p.setPen(QPen(QColor(qRgb(220, 220, 230)), 2));
                p.drawLine(33, 13, 40, 3);
                break;
            case 'g':  // mine: a tunnel in the rock with a cart
                p.setPen(QColor(qRgb(60, 50, 40)));
                p.setBrush(QColor(qRgb(130, 110, 90)));
                // Both chords are upper halves that end on the same ground line: 4 + 32 / 2 and 10
                // + 20 / 2 are both row 20. The tunnel therefore stands level with the foot of the
                // rock, above row 24 where the map tile ends.
                p.drawChord(QRect(8, 4, 28, 32), 0, 180 * 16);
                p.setBrush(QColor(qRgb(20, 20, 20)));
                p.drawChord(QRect(16, 10, 12, 20), 0, 180 * 16);
                p.setBrush(QColor(qRgb(150, 90, 40)));
                p.drawRect(32, 14, 10, 6);
                break;
            case 'y':  // lighthouse
                p.setPen(QColor(qRgb(40, 40, 40)));
                p.setBrush(QColor(qRgb(240, 240, 240)));
                p.drawRect(20, 4, 8, 18);
                p.setBrush(QColor(qRgb(220, 40, 30)));
                p.drawRect(20, 10, 8, 4);
                p.setBrush(QColor(qRgb(255, 220, 60)));
                p.drawRect(18, 1, 12, 4);
                break;
            case 'b':  // bridge
                p.setPen(QColor(qRgb(60, 60, 60)));
                p.setBrush(QColor(qRgb(170, 160, 150)));
                p.drawRect(4, 10, 40, 4);
                p.setBrush(QColor(qRgb(60, 110, 220)));
                p.drawChord(QRect(12, 12, 24, 14), 0, 180 * 16);
                break;
            default:  // road
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(qRgb(130, 100, 60)));
                p.drawRect(4, 10, 40, 5);
                break;
        }
    });
}

// Chooses by the first letter, and for deposits, armour and weapons by the rest of the code as
// well. Unknown letters give the pick, so the result is never null. Shields lie left of the centre
// and weapons right of it, which keeps the two apart if they are laid over each other.
QImage ResourcePicture(const std::string& code) {
    return Picture([&](QPainter& p) {
        switch (code[0]) {
            case 'x':  // deposits, small, beside the tile's centre
                // For a code of the single letter 'x' code[1] is the string's terminating zero,
                // which is defined for std::string and leads to the default deposit.
                switch (code[1]) {
                    case 'y':
                        Nuggets(p, qRgb(250, 210, 40));
                        break;
                    case 'a':  // iron ore
                        Nuggets(p, qRgb(150, 80, 60));
                        break;
                    case 'p':
                        Nuggets(p, qRgb(30, 30, 30));
                        break;
                    case 's':
                        Nuggets(p, qRgb(245, 245, 245));
                        break;
                    case 'w':
                        p.setPen(QColor(qRgb(70, 40, 20)));
                        p.setBrush(QColor(qRgb(160, 110, 60)));
                        p.drawRect(26, 9, 12, 3);
                        p.drawRect(28, 12, 12, 3);
                        break;
                    default:
                        p.setPen(QColor(qRgb(130, 100, 10)));
                        p.setBrush(QColor(qRgb(240, 200, 60)));
                        for (int k = 0; k < 3; ++k) p.drawEllipse(QRect(27 + 3 * k, 8 + k, 3, 7));
                        break;
                }
                break;
            case 'e':  // a horse with its rider: the figure of the unit
                p.setPen(QColor(qRgb(40, 20, 10)));
                p.setBrush(QColor(qRgb(140, 90, 50)));
                p.drawRect(10, 18, 24, 8);
                p.drawRect(32, 12, 6, 8);
                p.drawRect(12, 26, 3, 7);
                p.drawRect(29, 26, 3, 7);
                Person(p, 20, 4, qRgb(60, 80, 160));
                break;
            case 'a':  // armour: a shield
                p.setPen(QColor(qRgb(30, 30, 30)));
                p.setBrush(QColor(code == "a2" ? qRgb(170, 170, 180) : qRgb(150, 100, 50)));
                p.drawPolygon(
                    QPolygon({QPoint(8, 12), QPoint(17, 12), QPoint(17, 20), QPoint(12, 26), QPoint(8, 20)}));
                break;
            case 'w':  // weapons
                if (code == "w2") {
                    p.setPen(QPen(QColor(qRgb(120, 70, 20)), 2));
                    // From -90 degrees over 180 is the right half of the ellipse, the bow. Its
                    // string runs down column 35, the middle of the rectangle (30 + 10 / 2), and
                    // joins the ends.
                    p.drawArc(QRect(30, 4, 10, 22), -90 * 16, 180 * 16);
                    p.setPen(QColor(qRgb(230, 230, 230)));
                    p.drawLine(35, 5, 35, 25);
                } else {
                    p.setPen(QPen(QColor(qRgb(220, 220, 235)), 2));
                    p.drawLine(30, 20, 38, 4);
                    p.setPen(QPen(QColor(qRgb(120, 80, 20)), 2));
                    p.drawLine(27, 18, 33, 21);
                }
                break;
            case 'p':  // food: a sack of flour and a loaf
                p.setPen(QColor(qRgb(90, 70, 40)));
                p.setBrush(QColor(qRgb(230, 220, 190)));
                p.drawRect(12, 10, 14, 16);
                p.setBrush(QColor(qRgb(200, 140, 60)));
                p.drawEllipse(QRect(24, 18, 14, 8));
                break;
            case 'd':  // money: a stack of coins
                p.setPen(QColor(qRgb(150, 110, 0)));
                p.setBrush(QColor(qRgb(250, 210, 40)));
                // Drawn from the bottom up, at y 22, 18, 14 and 10. Each coin is 6 high but only 4
                // further up, so it covers the upper rim of the one below.
                for (int k = 0; k < 4; ++k) p.drawEllipse(QRect(16, 22 - 4 * k, 16, 6));
                break;
            case 'i':  // materials: a bar of iron
                p.setPen(QColor(qRgb(40, 40, 50)));
                p.setBrush(QColor(qRgb(120, 120, 135)));
                p.drawPolygon(QPolygon({QPoint(10, 24), QPoint(34, 24), QPoint(38, 16), QPoint(14, 16)}));
                break;
            case 'v':
                Ship(p, 0, 0, false);
                break;
            case 'c':
                Ship(p, 0, 0, true);
                break;
            default:  // tools: a pick
                p.setPen(QPen(QColor(qRgb(120, 80, 30)), 2));
                p.drawLine(14, 30, 30, 8);
                p.setPen(QPen(QColor(qRgb(100, 100, 110)), 3));
                p.drawLine(22, 6, 36, 12);
                break;
        }
    });
}

// Maps a placeholder's name to one of the type pictures; only "00nct" has a drawing of its own.
// The match is exact, and an unknown name gives a null image, unlike the type pictures with their
// default figure.
QImage PlaceholderPicture(const std::string& name) {
    if (name == "00ct") return BuildingPicture("s");
    if (name == "00nct")
        return Picture([](QPainter& p) { House(p, 16, 10, 14, 10, qRgb(160, 130, 90), qRgb(100, 70, 40)); });
    // Pairs of name and resource code. "z1" has no case of its own in ResourcePicture and so
    // yields the pick, for engines and tools alike; "c1" is the armed ship and "v2" the unarmed
    // one.
    const std::string codes[][2] = {{"00arm", "a1"}, {"00eng", "z1"}, {"00eqp", "e1"}, {"00nwp", "c1"},
                                    {"00shp", "v2"}, {"00tls", "z1"}, {"00wpn", "w1"}};
    for (const auto& c : codes)
        if (name == c[0]) return ResourcePicture(c[1]);
    return {};
}

// An 80 x 80 flag in the nation's colour; the emblem tells the nations apart.
QImage BannerPicture(const std::string& id, QRgb rgb) {
    QImage img(80, 80, QImage::Format_RGB32);
    // The darker shade stays visible as a border: the field of 68 pixels begins at 6 and leaves 6
    // on every side.
    img.fill(Shade(rgb, 60));
    QPainter p(&img);
    // Smooth edges do no harm here, as the banner is filled completely and has no key colour that
    // a blend could spoil.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(rgb));
    p.drawRect(6, 6, 68, 68);
    p.setBrush(QColor(qRgb(250, 230, 120)));
    // The remainder picks the emblem: 0 the star, 1 the cross, 2 the ring. "tel" gets the star
    // whatever its hash. The values of std::hash are left to the standard library, so the emblem
    // of another id may differ between platforms.
    const int k = static_cast<int>(std::hash<std::string>{}(id) % 3);
    if (id == "tel" || k == 0) {
        QPolygon star;
        // Ten corners, 36 degrees apart, alternate between radius 28 and 12. The start at -90
        // degrees points up because y grows downwards: i = 0 gives (40, 12) and i = 1 gives (47,
        // 31), with fractions cut off towards zero.
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double r = i % 2 ? 12 : 28;
            star << QPoint(40 + static_cast<int>(r * std::cos(a)), 40 + static_cast<int>(r * std::sin(a)));
        }
        p.drawPolygon(star);
    } else if (id == "var" || k == 1) {
        p.drawRect(34, 14, 12, 52);
        p.drawRect(14, 34, 52, 12);
    } else {
        p.drawEllipse(QRect(20, 20, 40, 40));
        // The inner disk in the flag's own colour turns the yellow disk into a ring; both are
        // centred on (40, 40).
        p.setBrush(QColor(rgb));
        p.drawEllipse(QRect(30, 30, 20, 20));
    }
    return img;
}

}  // namespace

// Selects the drawing function. Sheets and placeholders are known by their exact name, and an
// unknown one gives a null image; type codes and banner ids are passed on and get a picture even
// if no case names them.
QImage DemoPictures::Image(const DemoPicture& picture) {
    const std::string& name = picture.name;
    switch (picture.kind) {
        case DemoPicture::Kind::Sheet:
            if (name == "sys1") return Sys1();
            if (name == "sys2") return Sys2();
            if (name == "sys3") return Sys3();
            if (name == "sys4") return Sys4();
            if (name == "sys5") return Sys5();
            if (name == "sys6") return Sys6();
            if (name == "sys7") return Sys7();
            if (name == "sys8") return Sys8();
            if (name == "sys9") return Sys9();
            return {};
        case DemoPicture::Kind::Placeholder:
            return PlaceholderPicture(name);
        case DemoPicture::Kind::BuildingType:
            // An empty code has no picture. Without this test BuildingPicture would take the
            // terminating zero as an unknown letter and draw a road.
            return name.empty() ? QImage() : BuildingPicture(name);
        case DemoPicture::Kind::Resource:
            return name.empty() ? QImage() : ResourcePicture(name);
        case DemoPicture::Kind::Banner:
            // Sets the alpha byte to opaque and leaves the colour as it is: 0x3366CC becomes
            // 0xFF3366CC.
            return BannerPicture(name, 0xFF000000 | picture.rgb);
    }
    return {};
}

// Encodes through a QBuffer in memory, without a file on disk. The buffer writes into bytes by
// pointer, so bytes is declared first and outlives it. The conversion to RGB32 gives the writer
// the same pixel format whatever image is passed in.
rec::Bytes DemoPictures::BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return rec::Bytes(bytes.begin(), bytes.end());
}

// A null image becomes an empty vector instead of going to the encoder, so callers can tell by
// empty() that there is no such picture.
rec::Bytes DemoPictures::Draw(const DemoPicture& picture) {
    const QImage image = Image(picture);
    return image.isNull() ? rec::Bytes{} : BmpBytes(image);
}
