/*
 * Tests a picture buffer held as a QImage: loading by name, blank creation, colour keying,
 * stretching, filling and painting. The fixture points the class-wide picture path at a temporary
 * folder before a test and clears it afterwards. Tests write small BMP files there or create blank
 * buffers, then compare single pixels and the key colour. A message recorder shows whether a
 * failure was reported or stayed silent.
 */
#include "ui/pictures/CBitBuffer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ScriptedMessages.h"
#include "TempDir.h"

namespace {

// Saves a w x h picture of colour fill with the top-left pixel in corner.
void SavePicture(const std::filesystem::path& file, int w, int h, QRgb fill, QRgb corner) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    image.setPixel(0, 0, corner);
    // BMP keeps the pixels without loss, so tests can compare exact colours after loading. A
    // failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

class CBitBufferTest : public ::testing::Test {
protected:
    void SetUp() override { CBitBuffer::SetPath(m_Dir.path()); }
    // The path is static state: without this reset the next test would start with this test's
    // folder.
    void TearDown() override { CBitBuffer::SetPath({}); }
    TempDir m_Dir;
    ScriptedMessages m_Messages;
};

TEST_F(CBitBufferTest, NamedPictureIsFoundWithoutRegardToCaseAndKeyedOnItsTopLeftPixel) {
    SavePicture(m_Dir / "Tree.BMP", 4, 3, qRgb(10, 200, 30), qRgb(0, 0, 0));
    CBitBuffer picture("tree");
    ASSERT_TRUE(picture.HasSurface());
    EXPECT_EQ(picture.Name(), "tree");
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(picture.Image().format(), QImage::Format_RGB32);
    EXPECT_TRUE(picture.HasColorKey());
    // Key value 0 is a valid key here, so HasColorKey() has to be asked as well; the value alone
    // can't tell black from no key.
    EXPECT_EQ(picture.GetTransColor(), 0u);  // black is the key
    EXPECT_TRUE(m_Messages.Empty());
}

TEST_F(CBitBufferTest, NamedPictureIsStretchedToTheAskedSize) {
    SavePicture(m_Dir / "big.bmp", 4, 4, qRgb(1, 2, 3), qRgb(1, 2, 3));
    // A size of 0 means the picture's own: 4 x 4 asked as 8 x 0 becomes 8 x 4.
    CBitBuffer picture("big", 8, 0);
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(picture.Height(), 4);
}

TEST_F(CBitBufferTest, PictureThatCannotBeLoadedIsEmptyWithoutAMessage) {
    std::FILE* junk = std::fopen((m_Dir / "junk.bmp").c_str(), "wb");
    std::fputs("not a picture", junk);
    std::fclose(junk);
    // The names cover no file, a file that is no image, an empty name and a path leading out of
    // the folder. A failed load also leaves Name() empty.
    for (const char* name : {"missing", "junk", "", "../junk"}) {
        CBitBuffer picture(name);
        EXPECT_FALSE(picture.HasSurface()) << name;
        EXPECT_TRUE(picture.Name().empty()) << name;
    }
    EXPECT_TRUE(m_Messages.Empty());
}

TEST_F(CBitBufferTest, BackBufferIsBlackWithoutKeyAndABadSizeIsReported) {
    CBitBuffer back(5, 2);
    ASSERT_TRUE(back.HasSurface());
    // (4, 1) is the last pixel of a 5 x 2 picture.
    EXPECT_EQ(back.Image().pixel(4, 1), qRgb(0, 0, 0));
    EXPECT_EQ(back.GetTransColor(), 0u);
    EXPECT_FALSE(back.HasColorKey());
    EXPECT_TRUE(m_Messages.Empty());

    CBitBuffer bad(0, 10);
    EXPECT_FALSE(bad.HasSurface());
    EXPECT_EQ(
        m_Messages.Texts(),
        std::vector<std::string>{"Error, CBitBuffer::CBitBuffer(int,int) - can't create a DirectX surface."});
}

TEST_F(CBitBufferTest, SetTransColorKeepsAValueAndAllBitsSetReReadsTheCorner) {
    CBitBuffer back(2, 2);
    back.Image().setPixel(0, 0, qRgb(255, 255, 255));
    back.SetTransColor(0x123456u);
    EXPECT_EQ(back.GetTransColor(), 0x123456u);
    // With its alpha byte, white is 0xFFFFFFFF, all bits set like the marker, so the alpha must be
    // dropped when the corner is read.
    back.SetTransColor(CBitBuffer::kTransFromPicture);
    // A white corner gives white, not the "still to be read" value.
    EXPECT_EQ(back.GetTransColor(), 0xFFFFFFu);

    CBitBuffer empty;
    // Without pixels there is no corner to read, so the marker stays.
    empty.SetTransColor(CBitBuffer::kTransFromPicture);
    EXPECT_EQ(empty.GetTransColor(), CBitBuffer::kTransFromPicture);
}

TEST_F(CBitBufferTest, KeyedBlitLeavesTheKeyPixelsOfTheDestinationUntouched) {
    const QRgb key = qRgb(255, 0, 255);
    const QRgb drawn = qRgb(20, 40, 60);
    SavePicture(m_Dir / "sprite.bmp", 2, 2, drawn, key);  // only the corner is key
    CBitBuffer sprite("sprite");
    ASSERT_TRUE(sprite.HasSurface());
    CBitBuffer back(4, 4);
    const QRgb ground = qRgb(7, 8, 9);
    // A null rectangle fills the whole picture; the mask removes the alpha byte that qRgb() adds.
    back.FillColor(nullptr, ground & 0xFFFFFFu);

    // 2 x 2 onto 4 x 4: each source pixel becomes a 2 x 2 block, nothing blended.
    ASSERT_TRUE(sprite.BltKeyed(&back, nullptr, nullptr));
    // The key pixel (0, 0) covers destination x 0-1, y 0-1, so those four pixels keep the ground
    // and the other twelve are drawn. Smooth scaling would mix the key colour into the block
    // edges.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(back.Image().pixel(x, y), (x < 2 && y < 2) ? ground : drawn) << x << "," << y;
}

TEST_F(CBitBufferTest, KeyedCopyFollowsChangesOfThePicture) {
    CBitBuffer sheet(2, 1);
    sheet.SetTransColor(CBitBuffer::kTransFromPicture);
    ASSERT_TRUE(sheet.SetSrcTransColor());
    EXPECT_EQ(qAlpha(sheet.KeyedImage().pixel(1, 0)), 0);  // all black: all key
    const QRect right(1, 0, 1, 1);
    sheet.FillColor(&right, 0x00FF00u);
    // The keyed copy read above must not be reused after a fill: the pixel turns from transparent
    // to opaque green.
    EXPECT_EQ(sheet.KeyedImage().pixel(1, 0), qRgb(0, 255, 0));
    QPainter painter;
    ASSERT_TRUE(sheet.GetDC(painter));
    painter.fillRect(QRect(1, 0, 1, 1), Qt::black);
    // Painting bypasses FillColor(), so the keyed copy is read again only after the painter has
    // been released.
    sheet.ReleaseDC(painter);
    EXPECT_EQ(qAlpha(sheet.KeyedImage().pixel(1, 0)), 0);
}

TEST_F(CBitBufferTest, CopyBitmapStretchesARectangleAndTakesTheKeyAgain) {
    CBitBuffer back(2, 2);
    QImage source(4, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(1, 1, 1));
    source.setPixel(1, 0, qRgb(2, 2, 2));
    source.setPixel(2, 0, qRgb(3, 3, 3));
    source.setPixel(3, 0, qRgb(4, 4, 4));
    // The 1 x 1 rectangle at x = 2 holds (3, 3, 3) and is stretched over all of the 2 x 2 buffer,
    // whose new corner then supplies the key 0x030303.
    ASSERT_TRUE(back.CopyBitmap(source, 2, 0, 1, 1));
    EXPECT_EQ(back.Image().pixel(1, 1), qRgb(3, 3, 3));
    EXPECT_EQ(back.GetTransColor(), 0x030303u);
    EXPECT_TRUE(back.HasColorKey());
    EXPECT_FALSE(back.CopyBitmap(QImage()));
    EXPECT_TRUE(m_Messages.Empty());
}

TEST_F(CBitBufferTest, FillColorClipsToThePicture) {
    CBitBuffer back(3, 3);
    // Of this 10 x 10 rectangle only pixel (2, 2) lies inside the 3 x 3 picture.
    const QRect beyond(2, 2, 10, 10);
    ASSERT_TRUE(back.FillColor(&beyond, 0xABCDEFu));
    EXPECT_EQ(back.Image().pixel(2, 2), qRgb(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(back.Image().pixel(1, 2), qRgb(0, 0, 0));
    CBitBuffer empty;
    EXPECT_FALSE(empty.FillColor(nullptr, 0));
}

}  // namespace
