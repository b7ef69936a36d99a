#include <gtest/gtest.h>

#include <QDialog>
#include <QFont>
#include <QFontMetrics>

#include "ui/DialogUnits.h"

namespace {

TEST(DialogUnits, ConvertsAQuarterWidthAcrossAndAnEighthHeightDownRoundedToTheNearestPixel) {
    const CDialogUnits units(6, 13);
    const struct {
        int x, y;
        QPoint pixels;
    } cases[] = {
        {0, 0, {0, 0}},
        {4, 8, {6, 13}},
        {73, 6, {110, 10}},    // 109.5 and 9.75 round up
        {73, 18, {110, 29}},   // 29.25 rounds down
        {1, 4, {2, 7}},        // halves round away from zero
        {-73, -6, {-110, -10}},
    };
    for (const auto& c : cases) EXPECT_EQ(units.ToPixels(c.x, c.y), c.pixels) << c.x << "," << c.y;
}

TEST(DialogUnits, BaseUnitsComeFromTheDialogsFont) {
    QDialog dialog;
    QFont font = dialog.font();
    font.setPixelSize(13);
    dialog.setFont(font);
    const QFontMetrics metrics(dialog.font());
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const CDialogUnits units(dialog);
    EXPECT_EQ(units.BaseX(), (letters / 26 + 1) / 2);
    EXPECT_EQ(units.BaseY(), metrics.height());
    EXPECT_EQ(units.ToPixelsX(4), units.BaseX());
    EXPECT_EQ(units.ToPixelsY(8), units.BaseY());
    EXPECT_GT(units.BaseX(), 0);
}

}  // namespace
