/*
 * Real windows are shown here and their widths compared with what CaptionWidth says their titles
 * need. Titles are set both before and after showing, and processEvents runs before each
 * measurement so that queued resizing has taken place. A maximum size set on a plain widget stays
 * in force even when its caption is then cut.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <functional>

#include "ui/WindowCaption.h"

namespace {

const char kLong[] = "  Trade route request from a city with a rather long name";

// The program's windows keep their captions whole however their size is set;
// the test program keeps captions fitted as the program does.
TEST(WindowCaption, EveryWindowIsAsWideAsItsCaptionNeedsHoweverItIsSized) {
    const struct {
        const char* how;
        std::function<void(QDialog&)> size;
    } cases[] = {
        {"resized", [](QDialog& d) { d.resize(120, 80); }},
        {"fixed size", [](QDialog& d) { d.setFixedSize(120, 80); }},
        {"fixed by a column layout",
         [](QDialog& d) {
             // With SetFixedSize the layout fixes the dialog at its own size hint whenever it is
             // activated, so the width comes from a tiny label rather than from a caller's resize.
             auto* layout = new QVBoxLayout(&d);
             layout->addWidget(new QLabel("OK"));
             layout->setSizeConstraint(QLayout::SetFixedSize);
         }},
        {"fixed by a grid layout",
         [](QDialog& d) {
             auto* layout = new QGridLayout(&d);
             layout->addWidget(new QLabel("a"), 0, 0);
             layout->addWidget(new QLabel("b"), 1, 1);
             layout->setSizeConstraint(QLayout::SetFixedSize);
         }},
    };
    for (const auto& c : cases) {
        QDialog dialog;
        c.size(dialog);
        dialog.setWindowTitle("  Set");
        dialog.show();
        QApplication::processEvents();
        const int shortWidth = dialog.width();
        EXPECT_GE(shortWidth, CaptionWidth("  Set")) << c.how;
        // A caption set while the window shows widens it again.
        dialog.setWindowTitle(kLong);
        QApplication::processEvents();
        EXPECT_GE(dialog.width(), CaptionWidth(kLong)) << c.how;
        // Were the short window already wide enough for kLong, the check above would pass without
        // any widening; this rules that out.
        EXPECT_GT(CaptionWidth(kLong), shortWidth) << c.how;
    }
}

// A message box sets its own size whenever it shows.
TEST(WindowCaption, AMessageBoxKeepsItsCaptionWhole) {
    QMessageBox box(QMessageBox::Question, kLong, "Disband unit?", QMessageBox::Yes | QMessageBox::No);
    box.show();
    QApplication::processEvents();
    EXPECT_GE(box.width(), CaptionWidth(kLong));
    // A second showing makes the box work out its size afresh, which must not lose the extra
    // width.
    box.hide();
    box.show();
    QApplication::processEvents();
    EXPECT_GE(box.width(), CaptionWidth(kLong)) << "shown again";
}

TEST(WindowCaption, AWindowThatMayNotGrowPastItsPictureKeepsItsGreatestWidth) {
    QWidget picture;
    picture.setMaximumSize(120, 80);
    picture.resize(120, 80);
    picture.setWindowTitle(kLong);
    picture.show();
    QApplication::processEvents();
    EXPECT_EQ(picture.size(), QSize(120, 80));
}

TEST(WindowCaption, TheCaptionNeedsItsTextAndTheFramesButtons) {
    EXPECT_GT(CaptionWidth(""), 0) << "the buttons";
    EXPECT_GT(CaptionWidth(kLong), CaptionWidth("  Set"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Taking away the width of an empty caption leaves the share of the text, which must be at
    // least its width in the bold application font; the 1 allows for rounding.
    EXPECT_GE(CaptionWidth(kLong) - CaptionWidth(""), QFontMetrics(bold).horizontalAdvance(kLong) - 1);
}

}  // namespace
