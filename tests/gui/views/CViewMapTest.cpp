/*
 * Opens picture windows on JPEG files written for the test, drives them with synthetic mouse
 * events and checks their size, scroll offset, drawn pixels and lifetime. Blocks paints the
 * picture, Save writes it to the fixture's temporary directory, and OpenMap decodes it and shows
 * the window. Drag works in screen coordinates and sends a press, a move and a release straight to
 * the widget, so a drag may run far outside the window. The scroll offset is the picture point at
 * the window's top left corner and stays between zero and picture size minus window size.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <fstream>
#include <memory>
#include <string>

#include "ScriptedMessages.h"
#include "TempDir.h"
#include "platform/Jpeg.h"
#include "ui/views/CViewMap.h"

namespace {

// A picture of 8 x 8 pixel blocks in distinct colours, so that a shown part
// can be matched against the decoded picture.
platform::RgbImage Blocks(int width, int height) {
    // Red rises by 9 per block across and green by 9 per block down, both wrapping at 256: column
    // 29 gives 261, stored as 5. As 9 and 256 share no factor, a value comes back only after 256
    // blocks, far beyond the 125 columns of the widest picture here.
    platform::RgbImage image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    std::uint8_t* p = image.rgb.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            *p++ = static_cast<std::uint8_t>((x / 8) * 9);
            *p++ = static_cast<std::uint8_t>((y / 8) * 9);
            *p++ = 128;
        }
    return image;
}

void Mouse(QWidget& widget, QEvent::Type type, QPoint global) {
    // A release reports the buttons still held afterwards, hence none. A move names no button of
    // its own but carries the left one as held, even when no press went before it.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget.mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

class ViewMap : public ::testing::Test {
protected:
    // The name holds only the width, so a second picture of the same width in one test would
    // overwrite the first.
    QString Save(int width, int height) {
        const std::filesystem::path path = dir / ("map" + std::to_string(width) + ".jpg");
        EXPECT_TRUE(platform::WriteJpeg(path, Blocks(width, height)));
        return QString::fromStdString(path.string());
    }
    // Drags with the left button from one screen point to the other.
    void Drag(QWidget& widget, QPoint from, QPoint to) {
        Mouse(widget, QEvent::MouseButtonPress, from);
        Mouse(widget, QEvent::MouseMove, to);
        Mouse(widget, QEvent::MouseButtonRelease, to);
    }

    TempDir dir;
    ScriptedMessages messages;
    QWidget frame;
};

TEST_F(ViewMap, OpensAWindowOfAtMost400By300TitledWithTheName) {
    auto* map = new CViewMap;
    ASSERT_TRUE(map->OpenMap(Save(1000, 700), "GAME3-1", &frame));
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(map->isWindow());
    EXPECT_EQ(map->windowTitle(), "  Map - GAME3-1");
    EXPECT_EQ(map->size(), QSize(400, 300));
    EXPECT_EQ(map->maximumSize(), QSize(1000, 700));
    EXPECT_EQ(map->GetPictureWidth(), 1000);
    EXPECT_EQ(map->GetPictureHeight(), 700);
    EXPECT_TRUE(messages.Empty());
    delete map;
}

TEST_F(ViewMap, APictureSmallerThanTheStartSizeGivesAWindowNoLarger) {
    auto* map = new CViewMap;
    ASSERT_TRUE(map->OpenMap(Save(200, 120), "small", &frame));
    EXPECT_EQ(map->size(), QSize(200, 120));
    // Qt clamps a resize to the maximum size, which OpenMap set to the picture's size.
    map->resize(600, 500);
    EXPECT_EQ(map->size(), QSize(200, 120));
    delete map;
}

TEST_F(ViewMap, DraggingScrollsAndStopsAtBothEdges) {
    auto* map = new CViewMap;
    ASSERT_TRUE(map->OpenMap(Save(1000, 700), "m", &frame));
    const QPoint start = map->mapToGlobal(QPoint(200, 150));

    Drag(*map, start, start - QPoint(120, 50));  // the picture follows the mouse
    EXPECT_EQ(map->GetScrollX(), 120);
    EXPECT_EQ(map->GetScrollY(), 50);

    Drag(*map, start, start - QPoint(5000, 5000));  // far past the right and bottom edges
    // The largest offset is picture minus window: 600 across and 400 down.
    EXPECT_EQ(map->GetScrollX(), 1000 - 400);
    EXPECT_EQ(map->GetScrollY(), 700 - 300);
    // Stopped at the edge, the first move back scrolls back at once.
    Drag(*map, start, start + QPoint(10, 10));
    // 600 - 10 and 400 - 10. Had the overshoot of the last drag been stored, the offset would
    // still stand at the edge.
    EXPECT_EQ(map->GetScrollX(), 590);
    EXPECT_EQ(map->GetScrollY(), 390);

    Drag(*map, start, start + QPoint(5000, 5000));  // past the left and top edges
    EXPECT_EQ(map->GetScrollX(), 0);
    EXPECT_EQ(map->GetScrollY(), 0);

    // Moves without the button down do nothing.
    Mouse(*map, QEvent::MouseMove, start - QPoint(50, 50));
    EXPECT_EQ(map->GetScrollX(), 0);
    delete map;
}

TEST_F(ViewMap, ShowsThePartAtTheScrollOffset) {
    auto* map = new CViewMap;
    ASSERT_TRUE(map->OpenMap(Save(1000, 700), "m", &frame));
    const QPoint start = map->mapToGlobal(QPoint(10, 10));
    Drag(*map, start, start - QPoint(333, 222));
    const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(400, 300));
    // Compared with the decoded picture and not with Blocks, since JPEG compression is lossy and
    // may shift the colours.
    for (QPoint p : {QPoint(0, 0), QPoint(399, 299), QPoint(123, 45)})
        EXPECT_EQ(shown.pixel(p), map->GetPicture().pixel(p + QPoint(333, 222))) << p.x() << "," << p.y();
    delete map;
}

TEST_F(ViewMap, GrowingTheWindowAtTheEdgeKeepsThePictureInView) {
    auto* map = new CViewMap;
    ASSERT_TRUE(map->OpenMap(Save(1000, 700), "m", &frame));
    const QPoint start = map->mapToGlobal(QPoint(200, 150));
    Drag(*map, start, start - QPoint(5000, 5000));
    map->resize(700, 500);
    // The offset stood at 600, 400. A 700 x 500 window leaves room for only 1000 - 700 and 700 -
    // 500, so it has to be pulled back.
    EXPECT_EQ(map->GetScrollX(), 300);
    EXPECT_EQ(map->GetScrollY(), 200);
    delete map;
}

TEST_F(ViewMap, AFileThatIsNoJpegGivesTheDecodersTextAndNoWindow) {
    const std::filesystem::path bad = dir / "bad.jpg";
    std::ofstream(bad) << "this is not a picture";
    for (const std::filesystem::path& path : {bad, dir / "missing.jpg"}) {
        messages.Clear();
        // On the stack, so a failed OpenMap must leave the object for its caller to destroy.
        CViewMap map;
        EXPECT_FALSE(map.OpenMap(QString::fromStdString(path.string()), "m", &frame));
        EXPECT_FALSE(map.isVisible());
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_FALSE(messages.Texts()[0].empty());
    }
}

TEST_F(ViewMap, AClosedMapWindowDeletesItself) {
    QPointer<CViewMap> map = new CViewMap;
    ASSERT_TRUE(map->OpenMap(Save(300, 200), "m", &frame));
    map->close();
    // A deferred delete waits for an event loop, which the test does not run, so it is delivered
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(map.isNull());
}

}  // namespace
