/*
 * Renders a main window with a menu bar and a coloured centre into an image, then samples pixels
 * to show that both parts were drawn.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <set>

namespace {

TEST(OffscreenRender, MainWindowWithMenuBarRendersIntoAnImage) {
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.menuBar()->addMenu("&View");
    auto* centre = new QLabel("Teloni");
    centre->setAutoFillBackground(true);
    centre->setStyleSheet("background: rgb(0, 96, 0); color: white;");
    window.setCentralWidget(centre);
    window.resize(320, 200);
    window.show();

    QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Compared in logical pixels, so the check also holds on a scaled screen.
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(320, 200));

    // The menu bar and the centre are drawn: the picture is not one colour,
    // and the menu bar's strip differs from the centre's.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 2u);
    int bar = window.menuBar()->height();
    ASSERT_GT(bar, 0);
    // The points below are logical, while the image is in device pixels: at a ratio of 2, (160,
    // 100) reads pixel (320, 200).
    const qreal scale = image.devicePixelRatio();
    auto at = [&](int x, int y) { return image.pixel(int(x * scale), int(y * scale)); };
    EXPECT_EQ(at(160, bar + 80), qRgb(0, 96, 0));
    // Sampled far to the right of the two menu titles, at half the bar's height.
    EXPECT_NE(at(300, bar / 2), qRgb(0, 96, 0));
}

}  // namespace
