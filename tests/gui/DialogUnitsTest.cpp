/*
 * Checks how CDialogUnits turns dialog units and pixel sizes into the pixels of a given font. Each
 * case builds the converter from a letter width and line height, or from a live dialog, and
 * compares the points, sizes, rectangles and ratios it returns. The expected values rest on a base
 * font of 6 by 13 pixels: a ratio is the font's measure over the base, held at 1 or more.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFont>
#include <QFontMetrics>

#include "ui/DialogUnits.h"

namespace {

const char* const kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A point is x * 6 / 4 across and y * 13 / 8 down: 73 gives 109.5 and so 110, 18 gives 29.25 and
// so 29. The negative row mirrors the positive one, -109.5 to -110.
TEST(DialogUnits, AtTheOriginalFontAQuarterWidthAcrossAndAnEighthHeightDownRoundedToTheNearestPixel) {
    const CDialogUnits units(6, 13);
    const struct {
        int x, y;
        QPoint pixels;
    } cases[] = {
        {0, 0, {0, 0}},         {4, 8, {6, 13}}, {73, 6, {110, 10}},  // 109.5 and 9.75 round up
        {73, 18, {110, 29}},                                          // 29.25 rounds down
        {1, 4, {2, 7}},                                               // halves round away from zero
        {-73, -6, {-110, -10}},
    };
    for (const auto& c : cases) EXPECT_EQ(units.ToPixels(c.x, c.y), c.pixels) << c.x << "," << c.y;
    // At the base font both ratios are 1, so a pixel size comes back unchanged.
    EXPECT_EQ(units.Scale(QSize(680, 433)), QSize(680, 433));
}

// The two axes are clamped apart from each other. In the last row the width 3 counts as 6, so 48
// units stay 48 * 6 / 4 = 72, while the height 26 doubles the rows to 48 * 26 / 8 = 156.
TEST(DialogUnits, UnitsAndPixelsGrowByTheFontsLetterWidthAndLineHeightButNeverShrink) {
    const struct {
        double letterWidth, lineHeight;
        double ratioX, ratioY;
        QPoint units48;   // 48 x 48 units
        QSize pixels100;  // 100 x 100 pixels
    } cases[] = {
        {6, 13, 1, 1, {72, 78}, {100, 100}},
        {7.5, 16.25, 1.25, 1.25, {90, 98}, {125, 125}},  // 97.5 rounds up
        {9, 13, 1.5, 1, {108, 78}, {150, 100}},
        {4, 10, 1, 1, {72, 78}, {100, 100}},  // a smaller font keeps the sizes
        {3, 26, 1, 2, {72, 156}, {100, 200}},
    };
    for (const auto& c : cases) {
        const CDialogUnits units(c.letterWidth, c.lineHeight);
        EXPECT_DOUBLE_EQ(units.RatioX(), c.ratioX) << c.letterWidth;
        EXPECT_DOUBLE_EQ(units.RatioY(), c.ratioY) << c.lineHeight;
        EXPECT_EQ(units.ToPixels(48, 48), c.units48) << c.letterWidth << " x " << c.lineHeight;
        EXPECT_EQ(units.Scale(QSize(100, 100)), c.pixels100) << c.letterWidth << " x " << c.lineHeight;
    }
}

// The ratio 7.4 / 6 puts the shared edge at 33 on 40.7, between pixels. Both rectangles must round
// it alike, or a gap or overlap appears. QRect::right() is the last column inside, hence the + 1.
TEST(DialogUnits, ScaledRectanglesKeepTheirNeighbours) {
    const CDialogUnits units(7.4, 14);
    const QRect left(0, 0, 33, 20), right(33, 0, 40, 20);
    EXPECT_EQ(units.Scale(left).right() + 1, units.Scale(right).left());
    EXPECT_EQ(units.Scale(right).right() + 1, units.ScaleX(73));
}

TEST(DialogUnits, TheMeasureComesFromTheWindowsFont) {
    for (int pixelSize : {8, 13, 20}) {
        QDialog dialog;
        QFont font = dialog.font();
        font.setPixelSize(pixelSize);
        dialog.setFont(font);
        const QFontMetrics metrics(dialog.font());
        const CDialogUnits units(dialog);
        // The average advance over the 52 letters, kept as a fraction.
        const double letter = metrics.horizontalAdvance(kLetters) / 52.0;
        EXPECT_DOUBLE_EQ(units.RatioX(), std::max(1.0, letter / 6)) << pixelSize;
        EXPECT_DOUBLE_EQ(units.RatioY(), std::max(1.0, metrics.height() / 13.0)) << pixelSize;
        // 400 units are 100 letter widths at 4 units each, so a letter of 7.5 pixels gives 750 and
        // one below 6 gives 600.
        EXPECT_EQ(units.ToPixelsX(400), qRound(std::max(6.0, letter) * 100)) << pixelSize;
    }
}

}  // namespace
