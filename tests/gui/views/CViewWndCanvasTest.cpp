/*
 * Checks how pictures and texts reach a view's image and how that image is saved. The keyed
 * blitter is compared pixel by pixel with a plain formula, and its scaled copies with its own
 * unscaled path. The image canvas is checked for colour order and for text without blended edges.
 * A small view that paints a gradient then goes through creating a buffer, composing and saving,
 * and the cases where a buffer or a file cannot be made must return false.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <random>
#include <string>

#include "ScriptedMessages.h"
#include "TempDir.h"
#include "platform/Jpeg.h"
#include "ui/views/CImageCanvas.h"
#include "ui/views/CKeyedBlitter.h"
#include "ui/views/CViewWnd.h"

namespace {

// A sheet of random pixels, about a third of them key (alpha 0).
QImage RandomSheet(int width, int height) {
    // The fixed seed yields the same sheet on each run, so a mismatch can be repeated.
    std::mt19937 random(7);
    // Alpha is either 0 or 255, so the premultiplied form holds the same colour values as the
    // plain one and pixels can be compared directly.
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sheet.setPixel(x, y, random() % 3 == 0 ? 0u : (0xFF000000u | (random() & 0xFFFFFFu)));
    return sheet;
}

TEST(KeyedBlitter, CopiesOpaquePixelsNearestNeighbourAndClips) {
    const QImage sheet = RandomSheet(200, 80);
    const struct {
        CanvasRect src, dst;
    } cases[] = {
        {{48, 24, 96, 48}, {10, 10, 58, 34}},      // same size
        {{48, 24, 96, 48}, {10, 10, 106, 58}},     // doubled
        {{48, 24, 96, 48}, {10, 10, 34, 22}},      // halved
        {{0, 0, 72, 36}, {5, 7, 113, 61}},         // one and a half
        {{0, 0, 72, 36}, {-30, -11, 42, 25}},      // off the top-left corner
        {{100, 40, 148, 76}, {90, 50, 186, 122}},  // off the bottom-right corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.dst.left << "," << c.dst.top << " " << c.dst.Width() << "x" << c.dst.Height());
        QImage target(120, 100, QImage::Format_RGB32);
        // This colour is expected wherever nothing is copied: outside the destination and under
        // key pixels.
        target.fill(0xFF123456u);
        CKeyedBlitter blitter;
        blitter.SetTarget(&target);
        blitter.Blit(sheet, c.src, c.dst);
        blitter.SetTarget(nullptr);
        int mismatches = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                QRgb expected = 0xFF123456u;
                if (x >= c.dst.left && x < c.dst.right && y >= c.dst.top && y < c.dst.bottom) {
                    // Maps the middle of a target pixel back to the sheet, using doubled numbers
                    // to stay with integers. Doubling 48 to 96 sends columns 0 and 1 to source 0
                    // and column 2 to source 1. Halving 48 to 24 sends columns 0 and 1 to sources
                    // 1 and 3. The distance counts from the unclipped edge, so with a left side of
                    // -30 the first visible column shows source column 30.
                    const int sx =
                        c.src.left + (2 * (x - c.dst.left) + 1) * c.src.Width() / (2 * c.dst.Width());
                    const int sy =
                        c.src.top + (2 * (y - c.dst.top) + 1) * c.src.Height() / (2 * c.dst.Height());
                    const QRgb pixel = sheet.pixel(sx, sy);
                    if (qAlpha(pixel) != 0) expected = pixel;
                }
                if (target.pixel(x, y) != expected) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(KeyedBlitter, CellsScaledOnceDrawWhatMappingEveryPixelDraws) {
    const QImage sheet = RandomSheet(200, 80);
    // The map's cells (tile, piece, sprite) at each zoom size, one of them
    // hanging off the sheet, drawn whole and through clips.
    const CanvasRect cells[] = {{48, 24, 96, 48}, {0, 36, 72, 72}, {144, 36, 192, 72}, {180, 60, 228, 84}};
    const int scales[][2] = {{2, 1}, {1, 1}, {1, 2}};  // Large, Normal, Small: numerator, denominator
    // The first clip is the whole target, the second cuts through the drawn cells, and the third
    // leaves a single row, 55.
    const CanvasRect clips[] = {{0, 0, 400, 300}, {37, 41, 150, 77}, {0, 55, 400, 56}};
    for (const auto& scale : scales)
        for (const CanvasRect& cell : cells)
            for (const CanvasRect& clip : clips) {
                SCOPED_TRACE(::testing::Message() << scale[0] << "/" << scale[1] << " cell " << cell.left << ","
                                                  << cell.top << " clip " << clip.left << "," << clip.top);
                const CanvasRect dst{30, 40, 30 + cell.Width() * scale[0] / scale[1],
                                     40 + cell.Height() * scale[0] / scale[1]};
                QImage scaled(400, 300, QImage::Format_RGB32), mapped(400, 300, QImage::Format_RGB32);
                scaled.fill(0xFF123456u);
                mapped.fill(0xFF123456u);
                CKeyedBlitter once, every;
                // Without prescaling this blitter maps each pixel as it draws, which makes it the
                // reference for the other one.
                every.SetPrescale(false);
                once.SetTarget(&scaled);
                every.SetTarget(&mapped);
                once.SetClip(&clip);
                every.SetClip(&clip);
                // Twice, the second time from the kept cell, a tile further on.
                for (const int shift : {0, 17}) {
                    const CanvasRect at{dst.left + shift, dst.top + shift, dst.right + shift, dst.bottom + shift};
                    once.Blit(sheet, cell, at);
                    every.Blit(sheet, cell, at);
                }
                once.SetTarget(nullptr);
                every.SetTarget(nullptr);
                // The whole images are compared, so a pixel drawn outside the clip by only one of
                // the blitters fails too.
                EXPECT_TRUE(scaled == mapped);
            }
}

TEST(ImageCanvas, ColoursAreWindowsValuesAndTextsKeepTheirBackground) {
    EXPECT_EQ(CImageCanvas::ToColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(CImageCanvas::ToColor(0xFFFF00), QColor(0, 255, 255));
    QImage target(80, 30, QImage::Format_RGB32);
    target.fill(Qt::black);
    CImageCanvas canvas;
    QFont font;
    font.setPixelSize(15);
    canvas.SetFont(font);
    canvas.Begin(target);
    // In this order of bytes 0x00FFFF is red and green, which the image reads back as 0xFFFF00.
    canvas.Text(2, 2, "Rome", 0x00FFFF);
    canvas.End();
    int ink = 0, other = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const QRgb pixel = target.pixel(x, y) & 0xFFFFFFu;
            if (pixel == 0xFFFF00u)
                ++ink;  // yellow: red and green
            else if (pixel != 0)
                ++other;
        }
    // How many pixels the letters cover depends on the font found, so only a low bound is set.
    EXPECT_GT(ink, 20);
    EXPECT_EQ(other, 0);  // no blended edge pixels over the background
}

// A view whose picture is a gradient, so the saved part can be told apart.
class GradientView : public CViewWnd {
public:
    void DrawOverlay(int, int) override {}

protected:
    // Writes straight into the back buffer and leaves the canvas unused. Red gives the column and
    // green the row, each modulo 256, so a saved pixel tells where it came from.
    void Compose(CImageCanvas&) override {
        for (int y = 0; y < m_backBuffer.height(); ++y)
            for (int x = 0; x < m_backBuffer.width(); ++x)
                m_backBuffer.setPixel(x, y, qRgb(x % 256, y % 256, 80));
    }
};

TEST(ViewWnd, SavesWhatTheViewShowsAsJpeg) {
    TempDir dir;
    GradientView view;
    view.resize(160, 96);
    // The buffer is larger than the view by the margins, and it must exist before ComposeFrame,
    // because Compose fills it.
    ASSERT_TRUE(view.CreateBackBuffer(160 + CViewWnd::kMarginWidth, 96 + CViewWnd::kMarginHeight, 48, 24));
    view.ComposeFrame();
    const std::filesystem::path path = dir.path() / "map1-2.jpg";
    ASSERT_TRUE(view.SaveAsJpeg(path));
    platform::RgbImage read;
    ASSERT_TRUE(platform::ReadJpeg(path, read));
    // The file has the size of the view, without the margins of the buffer.
    EXPECT_EQ(read.width, 160);
    EXPECT_EQ(read.height, 96);
    // The first pixel is the back buffer's pixel at the presented offset (72, 12).
    EXPECT_NEAR(read.rgb[0], 72, 8);
    // The second byte is green, which stands for the row. JPEG loses some accuracy, hence the
    // tolerance of 8.
    EXPECT_NEAR(read.rgb[1], 12, 8);
}

TEST(ViewWnd, JpegInAMissingFolderShowsTheEncodersMessage) {
    TempDir dir;
    ScriptedMessages messages;
    GradientView view;
    view.resize(64, 48);
    ASSERT_TRUE(view.CreateBackBuffer(64 + CViewWnd::kMarginWidth, 48 + CViewWnd::kMarginHeight, 48, 24));
    view.ComposeFrame();
    // The subfolder is never created, so the file cannot be opened. The save must return false and
    // report it in exactly one message, whose wording is left open.
    EXPECT_FALSE(view.SaveAsJpeg(dir.path() / "missing" / "map.jpg"));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_FALSE(messages.Texts()[0].empty());
}

TEST(ViewWnd, BackBufferThatCannotBeMadeFails) {
    GradientView view;
    // The height and tile size are ordinary values, so the width of 0 alone has to make this fail.
    EXPECT_FALSE(view.CreateBackBuffer(0, 100, 48, 24));
}

}  // namespace
