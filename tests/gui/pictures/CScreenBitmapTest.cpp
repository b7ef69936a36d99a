/*
 * Tests the register of pictures by key and the drawing of them into a widget's back image. The
 * fixture builds a game folder with a Bitmaps subfolder and a bitmaps.dat of fixed-size records.
 * ReadBitmaps() must run first; lookups then give a picture, the fallback or null, and the
 * recorded messages show which misses are reported. The last two tests need no list: they draw a
 * sheet into a back image, present it and resize the widget.
 */
#include "ui/pictures/CScreenBitmap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CRegistry.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CPaintScope.h"
#include "ui/pictures/CPictureTarget.h"
#include "ui/pictures/CScreenBuffer.h"

namespace {

// Being a std::string, it lets the expected messages be joined with + to plain literals.
const std::string kNotFound = " is not found, pls check bitmaps or inform GM.";

// Members are destroyed in reverse order, so m_Bitmaps goes first, while the registry, the message
// recorder and the folder still exist.
class CScreenBitmapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game folder must be in the registry before ReadBitmaps() is called, since that call
        // takes no path.
        m_Registry->m_strGameDir = m_Dir.path();
        std::filesystem::create_directories(Pictures());
    }
    void TearDown() override { CBitBuffer::SetPath({}); }

    std::filesystem::path Pictures() const { return m_Dir / "Bitmaps"; }
    void SavePicture(const std::string& file, QRgb colour = qRgb(10, 20, 30)) {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString((Pictures() / (file + ".bmp")).string()), "BMP"));
    }
    // Records of key and file, written as the game's bitmaps.dat.
    void WriteList(std::initializer_list<std::pair<const char*, const char*>> records, std::size_t cut = 0) {
        // The key starts at byte 0 and the file name at byte 6, which leaves six bytes for a key.
        // The cut drops bytes from the end, and 0 keeps the list whole.
        RecordBuilder list(CScreenBitmap::kRecordSize);
        for (const auto& [key, file] : records) list.Record().Text(0, key).Text(6, file);
        list.Cut(cut);
        list.WriteTo(m_Dir / "bitmaps.dat");
    }

    TempDir m_Dir;
    CScopedRegistry m_Registry;
    ScriptedMessages m_Messages;
    CScreenBitmap m_Bitmaps;
};

TEST_F(CScreenBitmapTest, MissingListFailsWithoutAMessage) {
    EXPECT_FALSE(m_Bitmaps.ReadBitmaps());
    EXPECT_TRUE(m_Messages.Empty());
    // The system sheets are not loaded when the list is missing.
    EXPECT_EQ(m_Bitmaps.m_pSys1, nullptr);
}

TEST_F(CScreenBitmapTest, EmptyListRegistersNothingAndLoadsTheSystemSheets) {
    // A list with no records is valid, unlike a missing one. The system sheets come from files of
    // their own and don't add to Count().
    WriteList({});
    SavePicture("SYS8");
    ASSERT_TRUE(m_Bitmaps.ReadBitmaps());
    EXPECT_EQ(m_Bitmaps.Count(), 0u);
    ASSERT_NE(m_Bitmaps.m_pSys8, nullptr);
    EXPECT_TRUE(m_Bitmaps.m_pSys8->HasSurface());
    // A missing sheet is not reported: it has no pixels.
    ASSERT_NE(m_Bitmaps.m_pSys1, nullptr);
    EXPECT_FALSE(m_Bitmaps.m_pSys1->HasSurface());
    EXPECT_TRUE(m_Messages.Empty());
}

TEST_F(CScreenBitmapTest, ListCutInsideTheSecondRecordKeepsTheFirstAndFails) {
    SavePicture("tree");
    SavePicture("sys1");
    // Two records of 15 bytes less 10 leave 20: the first record whole and 5 bytes of the second.
    WriteList({{"tr", "tree"}, {"xx", "tree"}}, 10);  // 20 bytes
    EXPECT_FALSE(m_Bitmaps.ReadBitmaps());
    EXPECT_EQ(m_Messages.Texts(), std::vector<std::string>{"Error CScreenBitmaps::ReadBitmaps()."});
    EXPECT_TRUE(m_Bitmaps.IsRegistered("tr"));
    EXPECT_FALSE(m_Bitmaps.IsRegistered("xx"));
    // The damaged list ends the reading before the system sheets, so this stays null although
    // sys1.bmp exists.
    EXPECT_EQ(m_Bitmaps.m_pSys1, nullptr);
}

TEST_F(CScreenBitmapTest, MissingPictureIsReportedByKeyAndThenHandedOutAsNullSilently) {
    SavePicture("city");
    WriteList({{"gone", "nofile"}, {"00ct", "city"}, {"bad", "../city"}});
    // Missing pictures don't make the reading fail; each is reported under its key, in list order.
    ASSERT_TRUE(m_Bitmaps.ReadBitmaps());
    EXPECT_EQ(m_Messages.Texts(),
              (std::vector<std::string>{"Error! CScreenBitmaps::ReadBitmaps() - gone" + kNotFound,
                                        "Error! CScreenBitmaps::ReadBitmaps() - bad" + kNotFound}));
    m_Messages.Clear();
    // A registered key without a picture gives null, not the fallback, and isn't reported a second
    // time.
    EXPECT_EQ(m_Bitmaps.GetBitBuf("gone"), nullptr);
    EXPECT_EQ(m_Bitmaps.GetBitBuf("bad"), nullptr);
    CBitBuffer* city = m_Bitmaps.GetBitBuf("00ct");
    ASSERT_NE(city, nullptr);
    // An unregistered name gets the picture of "00ct" when the list has that key.
    EXPECT_EQ(m_Bitmaps.GetBitBuf("unknown"), city);
    EXPECT_TRUE(m_Messages.Empty());
}

TEST_F(CScreenBitmapTest, LaterRecordOfAKeyWins) {
    SavePicture("first", qRgb(1, 1, 1));
    SavePicture("second", qRgb(2, 2, 2));
    WriteList({{"k", "first"}, {"k", "second"}});
    ASSERT_TRUE(m_Bitmaps.ReadBitmaps());
    ASSERT_NE(m_Bitmaps.GetBitBuf("k"), nullptr);
    EXPECT_EQ(m_Bitmaps.GetBitBuf("k")->Name(), "second");
    // The second record replaces the first under the same key, so the count stays 1.
    EXPECT_EQ(m_Bitmaps.Count(), 1u);
}

TEST_F(CScreenBitmapTest, UnknownNameWithoutFallbackIsReportedOncePerName) {
    WriteList({});
    ASSERT_TRUE(m_Bitmaps.ReadBitmaps());
    // The list has no "00ct", so there is no fallback. Two rounds make four failed lookups but
    // only two messages, one for each name.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_Bitmaps.GetBitBuf("aa"), nullptr);
        EXPECT_EQ(m_Bitmaps.GetBitBuf("bb"), nullptr);
    }
    EXPECT_EQ(m_Messages.Texts(),
              (std::vector<std::string>{"Error! CScreenBitmap::GetBitBuf() - aa" + kNotFound,
                                        "Error! CScreenBitmap::GetBitBuf() - bb" + kNotFound}));
}

TEST_F(CScreenBitmapTest, UnknownNameAskedWhilePaintingIsReportedAfterThePaint) {
    WriteList({});
    ASSERT_TRUE(m_Bitmaps.ReadBitmaps());
    {
        // While this scope is open the lookup still returns null at once, but its message is held
        // back.
        CPaintScope painting;
        EXPECT_EQ(m_Bitmaps.GetBitBuf("zz"), nullptr);
        EXPECT_TRUE(m_Messages.Empty());
    }
    // The message has arrived once the scope is closed and the event loop has run; checking
    // without this call could come too early.
    QApplication::processEvents();
    EXPECT_EQ(m_Messages.Texts(),
              std::vector<std::string>{"Error! CScreenBitmap::GetBitBuf() - zz" + kNotFound});
}

TEST_F(CScreenBitmapTest, AddNewBitmapRegistersANewNameOnlyAndLeavesTheListToTheImport) {
    SavePicture("flag");
    WriteList({{"flag", "flag"}});
    ASSERT_TRUE(m_Bitmaps.ReadBitmaps());
    // Comparing pointers later shows that the picture object itself was kept, not loaded again
    // with equal pixels.
    CBitBuffer* before = m_Bitmaps.GetBitBuf("flag");
    // Saved after the list was read and absent from it, so only AddNewBitmap() can bring this
    // picture in.
    SavePicture("ban1");
    const auto listBefore = ReadBytes(m_Dir / "bitmaps.dat");

    m_Bitmaps.AddNewBitmap("flag");
    m_Bitmaps.AddNewBitmap("ban1");
    m_Bitmaps.AddNewBitmap("../x");
    EXPECT_EQ(m_Bitmaps.GetBitBuf("flag"), before);
    ASSERT_NE(m_Bitmaps.GetBitBuf("ban1"), nullptr);
    // The failed name is registered with a null picture and no message, whereas ReadBitmaps()
    // reports such a record.
    EXPECT_TRUE(m_Bitmaps.IsRegistered("../x"));
    EXPECT_EQ(m_Bitmaps.GetBitBuf("../x"), nullptr);
    EXPECT_EQ(ReadBytes(m_Dir / "bitmaps.dat"), listBefore);
    EXPECT_TRUE(m_Messages.Empty());
}

TEST(CScreenBuffer, ShowRectDrawsACellIntoTheBackImageAndKeyedShowsSkipTheKey) {
    QWidget widget;
    widget.resize(6, 4);
    CPictureTarget target(&widget);
    CBitBuffer sheet(4, 2);  // black corner: black is the key
    const QRect cell(2, 0, 2, 2);
    // Columns 2 and 3 turn green; columns 0 and 1 stay black, the key.
    sheet.FillColor(&cell, 0x00FF00u);
    sheet.SetTransColor(CBitBuffer::kTransFromPicture);
    ASSERT_TRUE(sheet.SetSrcTransColor());
    target.BackImage().fill(qRgb(9, 9, 9));

    const CScreenBuffer screen;
    // Source columns 1 and 2 land on x = 3 and 4: the black one is skipped, the green one drawn.
    ASSERT_TRUE(screen.ShowRect(true, &target, 3, 1, &sheet, 1, 0, 2, 2));
    const QImage& back = target.BackImage();
    EXPECT_EQ(back.pixel(3, 1), qRgb(9, 9, 9));  // key pixel of the sheet
    EXPECT_EQ(back.pixel(4, 1), qRgb(0, 255, 0));
    ASSERT_TRUE(screen.Show(false, &target, 0, 0, &sheet, 1, 1));
    EXPECT_EQ(target.BackImage().pixel(0, 0), qRgb(0, 0, 0));  // unkeyed: copied as it is
    EXPECT_FALSE(screen.Show(true, &target, 0, 0, nullptr, 1, 1));

    // Presenting paints the back image's area onto the widget.
    QImage shown(6, 4, QImage::Format_RGB32);
    // Cleared first, so green at (4, 1) can only come from Present().
    shown.fill(0u);
    QPainter painter(&shown);
    target.Present(painter, QRect(0, 0, 6, 4));
    painter.end();
    EXPECT_EQ(shown.pixel(4, 1), qRgb(0, 255, 0));
}

TEST(CPictureTarget, BackImageFollowsTheWidgetSizeKeepingWhatWasDrawn) {
    QWidget widget;
    widget.resize(3, 2);
    CPictureTarget target(&widget);
    target.BackImage().fill(qRgb(5, 6, 7));
    widget.resize(5, 1);
    // The image is fetched again after the resize. Of the old 3 x 2 picture, columns 0 to 2 of the
    // first row survive, and the added columns 3 and 4 are black.
    const QImage& back = target.BackImage();
    ASSERT_EQ(back.size(), QSize(5, 1));
    EXPECT_EQ(back.pixel(2, 0), qRgb(5, 6, 7));
    EXPECT_EQ(back.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
}

}  // namespace
