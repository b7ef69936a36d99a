// The window check finds what a player would see cut or covered, and names
// the widget; a window laid out with room to spare passes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "WindowFit.h"
#include "ui/controls/CListCtrlColumns.h"

namespace {

// Builds a 400 by 300 dialog, lets make add its controls and shows it, because hidden controls are
// not checked. The events processed after show let pending layout and resizing finish before
// measuring. The dialog and its children die on return; the faults survive as plain strings.
std::vector<std::string> FaultsOf(const std::function<void(QDialog&)>& make) {
    QDialog dialog;
    dialog.setWindowTitle("  Check");
    dialog.resize(400, 300);
    make(dialog);
    dialog.show();
    QApplication::processEvents();
    return FitFaults(dialog);
}

TEST(WindowFit, FindsCutAndCoveredTextsAndNamesTheWidget) {
    const struct {
        const char* what;
        std::function<void(QDialog&)> make;
        const char* named;  // in the single fault
    } cases[] = {
        {"a cut label", [](QDialog& d) { (new QLabel("Productivity", &d))->setGeometry(10, 10, 30, 20); },
         "QLabel \"Productivity\": the text"},
        {"a cut button",
         [](QDialog& d) { (new QPushButton("Recalculate&&Quit", &d))->setGeometry(10, 10, 40, 30); },
         "QPushButton \"Recalculate&&Quit\": the text"},
        {"a cut check box",
         [](QDialog& d) { (new QCheckBox("Show at start-up", &d))->setGeometry(10, 10, 50, 20); },
         "QCheckBox \"Show at start-up\": the text"},
        {"a cut edit",
         [](QDialog& d) {
             auto* edit = new QLineEdit("a name much longer than its box", &d);
             edit->setGeometry(10, 10, 60, 24);
         },
         "QLineEdit \"a name much longer than its box\": the text"},
        {"a cut group title",
         [](QDialog& d) { (new QGroupBox("Unit Characterstics", &d))->setGeometry(10, 10, 40, 60); },
         "QGroupBox \"Unit Characterstics\": the title"},
        {"a cut heading",
         [](QDialog& d) {
             auto* list = new CListCtrlColumns(&d);
             list->setGeometry(10, 10, 300, 200);
             list->SetColumnsText("Name,80;Maintenance buildings,40");
             // SetColumnsText asks for 40, and narrowing to 30 makes sure the long heading has too
             // little room.
             list->setColumnWidth(1, 30);
         },
         "\"Maintenance buildings\": the header section"},
        {"overlapping siblings",
         [](QDialog& d) {
             (new QLabel("Route", &d))->setGeometry(10, 10, 60, 20);
             (new QLabel("1 Unit from 3", &d))->setGeometry(40, 15, 100, 20);
         },
         "QLabel \"Route\" overlaps QDialog > QLabel \"1 Unit from 3\""},
        {"a control past the window's edge",
         [](QDialog& d) { (new QLabel("Left", &d))->setGeometry(380, 10, 60, 20); },
         "QLabel \"Left\" runs past the edge of QDialog"},
        {"a tab outside its bar",
         [](QDialog& d) {
             auto* tabs = new QTabWidget(&d);
             // The four names together are wider than the 200 pixels given below. Which tab falls
             // outside first depends on the font, so the expected text starts after the tab's
             // name.
             for (const char* tab : {"Money and Social", "Science", "Production", "Food and Health"})
                 tabs->addTab(new QWidget, tab);
             tabs->setGeometry(0, 0, 200, 100);
         },
         "\": the tab lies outside the tab bar"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> faults = FaultsOf(c.make);
        ASSERT_FALSE(faults.empty()) << c.what;
        // Only the first fault is compared. Overlaps and edges are reported for the parent before
        // its children's texts are measured, so those entries find their own fault first even if a
        // label is also too small for its font.
        EXPECT_NE(faults.front().find(c.named), std::string::npos) << c.what << ": " << faults.front();
    }
}

TEST(WindowFit, AWindowWithRoomToSparePasses) {
    const std::vector<std::string> faults = FaultsOf([](QDialog& d) {
        (new QLabel("Route", &d))->setGeometry(10, 10, 100, 24);
        (new QPushButton("OK", &d))->setGeometry(10, 40, 120, 30);
        auto* group = new QGroupBox("Caravan", &d);
        // The label placed next is a sibling of the group, not its child, and lies wholly inside
        // it: 20 to 119 across and 110 to 133 down, within 10 to 309 and 80 to 179. That overlap
        // passes as long as the label stays clear of the title.
        group->setGeometry(10, 80, 300, 100);
        (new QLabel("Name", &d))->setGeometry(20, 110, 100, 24);  // inside the frame, below its title
        auto* list = new CListCtrlColumns(&d);
        list->setGeometry(10, 190, 380, 100);
        // A heading of width 0 has no room at all, yet must not count as cut.
        list->SetColumnsText("Name,80;Mission city,0");
    });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
