// The pictures of the two government reports on the screen (offscreen): the
// money and the science icon of "sys1" beside their figures, and nowhere else.

#include <gtest/gtest.h>

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPainter>

#include "MoveWorld.h"
#include "model/objects/CGameGovernment.h"
#include "ui/DialogUnits.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/reports/CDlgReportGovernment.h"
#include "ui/reports/CDlgReportYourGovernment.h"

namespace {

constexpr QRgb kMoney = 0x00C800;
constexpr QRgb kScience = 0x0000C8;

struct Icon {
    int x, y;
    QRgb colour;  // 0: no icon there
};

class GovernmentReportPictures : public MoveWorldTest {
protected:
    GovernmentReportPictures() {
        Open();
        EXPECT_TRUE(pictures.ReadBitmaps());
        reg->m_pScreenBitmap = &pictures;
        // Each icon cell of "sys1" in a colour of its own.
        CBitBuffer* sys1 = pictures.GetPicture("sys1");
        QPainter painter(&sys1->Image());
        painter.fillRect(14, 0, 14, 14, QColor(kMoney));
        painter.fillRect(28, 0, 14, 14, QColor(kScience));
        painter.end();
        sys1->Changed();
    }
    ~GovernmentReportPictures() override { reg->m_pScreenBitmap = nullptr; }

    // The colour at the middle of the 14 x 14 cell whose corner is at the template point.
    static QColor IconAt(QDialog& dialog, int x, int y) {
        dialog.show();
        const QImage shot = dialog.grab().toImage();
        const QPoint middle = CDialogUnits(dialog).ToPixels(x, y) + QPoint(7, 7);
        return shot.pixelColor(middle * shot.devicePixelRatio());
    }

    template <std::size_t N>
    static void ExpectIcons(QDialog& report, const Icon (&icons)[N]) {
        for (const Icon& icon : icons) {
            const QColor shown = IconAt(report, icon.x, icon.y);
            if (icon.colour != 0)
                EXPECT_EQ(shown, QColor(icon.colour)) << icon.x << "," << icon.y;
            else
                EXPECT_TRUE(shown != QColor(kMoney) && shown != QColor(kScience)) << icon.x << "," << icon.y;
        }
    }

    CScreenBitmap pictures;
};


TEST_F(GovernmentReportPictures, TheIntelligenceReportMarksBothMoneysAndTheScienceLevel) {
    CDlgReportGovernment report(*model->GetGovernment("abc"));
    const Icon icons[] = {{77, 115, kMoney}, {77, 124, kMoney}, {77, 178, kScience}, {77, 106, 0}, {77, 133, 0}};
    ExpectIcons(report, icons);
}

TEST_F(GovernmentReportPictures, TheOwnReportMarksItsFiveMoneysAndTheScienceLevel) {
    CDlgReportYourGovernment report;
    const Icon icons[] = {{182, 12, kMoney},  {56, 137, kMoney},  {182, 140, kMoney}, {182, 157, kMoney},
                          {182, 174, kMoney}, {56, 187, kScience}, {56, 127, 0},     {182, 26, 0}};
    ExpectIcons(report, icons);
}

}  // namespace
