/*
 * Runs the report dialogs modally without a user. A scoped hook receives each dialog while it is
 * open, checks its widgets, acts on them and returns the dialog result. The hook must therefore
 * exist before the dialog is started, and effects on settings or files are checked after it has
 * closed. The game world comes from the MoveWorldTest base.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include "MoveWorld.h"
#include "model/events/CNoteFile.h"
#include "model/objects/CGameGovernment.h"
#include "ui/ModalRun.h"
#include "ui/UserMessages.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CTreeEvent.h"
#include "ui/frame/FrameCommands.h"
#include "ui/reports/AdvisorReports.h"
#include "ui/reports/CDlgReportCities.h"
#include "ui/reports/CDlgReportGovernment.h"
#include "ui/reports/CDlgReportYourGovernment.h"
#include "ui/reports/CDlgSortedReport.h"
#include "ui/reports/CDlgTurnEvents.h"

namespace {

using namespace frame;

class AdvisorReportsTest : public MoveWorldTest {
protected:
    // Names are changed before Open() makes the world available to the tests. The empty entry
    // leaves the fourth unit its own name, and the mixed case of the others serves the sorting
    // test.
    AdvisorReportsTest() {
        World w = MoveWorld();
        const char* names[] = {"Alpha", "beta", "Gamma", "", "delta"};
        for (int i = 0; i < 5; ++i)
            if (*names[i]) w.units[i].name = names[i];
        Open(w);
    }
    // Returns the first column from top to bottom, so a comparison covers the order of the rows as
    // well as their texts.
    static std::vector<QString> Column(CListCtrlColumns& list) {
        std::vector<QString> texts;
        for (int i = 0; i < list.GetItemCount(); ++i) texts.push_back(list.GetItemText(i, 0));
        return texts;
    }
};

TEST_F(AdvisorReportsTest, EachAdvisorEntryOpensItsReportWithItsColumns) {
    struct Case {
        int id;
        const char* caption;
        int columns;
    };
    const Case cases[] = {
        {ID_ADVISORS_CITIES, "  Cities", 15},
        {ID_ADVISORS_MONEY, "  City money", 12},
        {ID_ADVISORS_BUILDINGS, "  City buildings", 7},
        {ID_ADVISORS_FORTIFICATIONS, "  City fortifications", 6},
        {ID_ADVISORS_SCIENCEBUILDINGS, "  City science buildings", 7},
        {ID_ADVISORS_RESOURCES, "  City resources", 6},
        {ID_ADVISORS_WARUNITS, "  War units", 15},
        {ID_ADVISORS_CIVILUNITS, "  Civil units", 10},
        {ID_ADVISORS_CARAVANS, "  Caravans", 8},
        {ID_ADVISORS_SPIES, "  Spies", 5},
        {ID_ADVISORS_SHIPS, "  Ships", 16},
        {ID_ADVISORS_CARGOROUTES, "  Cargo routes", 5},
        {ID_ADVISORS_TRADEROUTES, "  Trade routes", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Proves that the hook ran; if no dialog opened, the checks inside the hook would be
        // skipped without a failure.
        bool opened = false;
        CScopedModalHook hook([&](QDialog& d) {
            opened = true;
            EXPECT_EQ(d.windowTitle(), c.caption);
            auto* list = d.findChild<CListCtrlColumns*>("list");
            // A missing list counts as 0 columns, so the case fails here instead of following a
            // null pointer.
            EXPECT_EQ(list ? list->columnCount() : 0, c.columns);
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(OpenAdvisorReport(c.id, nullptr));
        EXPECT_TRUE(opened);
    }
    // An id that belongs to no report is refused. The hooks of the loop are gone by now, as no
    // dialog is expected.
    EXPECT_FALSE(OpenAdvisorReport(ID_APP_ABOUT, nullptr));
}

TEST_F(AdvisorReportsTest, HeadingClicksResortAndARefreshKeepsTheOrder) {
    CScopedModalHook hook([&](QDialog& d) {
        // The cast is valid only for entries that open a sorted report, as the war units do.
        auto& report = static_cast<CDlgSortedReport&>(d);
        auto* list = report.List();
        // The four guards A to Z by name without regard to case, then Z to A.
        EXPECT_EQ(Column(*list), (std::vector<QString>{"Alpha", "beta", "delta", "Gamma"}));
        // The signal is sent directly in place of a mouse click. The list is already sorted by
        // column 0, so the click turns the direction round. Sorting by character codes would have
        // put "Gamma" before "beta".
        emit list->header()->sectionClicked(0);
        EXPECT_EQ(report.Report().Direction(), false);
        const std::vector<QString> reversed{"Gamma", "delta", "beta", "Alpha"};
        EXPECT_EQ(Column(*list), reversed);
        // Rows are compared right after this call; a refresh that fell back to the first order
        // would put "Alpha" on top again.
        SendUserMessage(&d, UWM_REFRESH);
        EXPECT_EQ(Column(*list), reversed);
        // A right-click without a focused row opens nothing.
        list->setCurrentItem(nullptr);
        report.OnRclickList();
        return int(QDialog::Rejected);
    });
    OpenAdvisorReport(ID_ADVISORS_WARUNITS, nullptr);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(AdvisorReportsTest, ARefreshPostedAfterClosingIsDropped) {
    // A QPointer turns null when its object is destroyed, which shows below that the dialog is
    // really gone.
    QPointer<CDlgReportCities> closed;
    {
        CDlgReportCities report;
        closed = &report;
        CScopedModalHook hook([](QDialog&) { return int(QDialog::Rejected); });
        report.DoModal();
        // Queued after the dialog has closed but before the block destroys it, so the message is
        // still waiting when its receiver disappears.
        PostUserMessage(&report, UWM_REFRESH);
    }
    EXPECT_TRUE(closed.isNull());
    // Gives the queued refresh its chance to be delivered; the test passes if nothing touches the
    // destroyed dialog.
    QCoreApplication::processEvents();
}

}  // namespace

namespace {

TEST_F(AdvisorReportsTest, TheEventsDialogKeepsItsBoxOnlyOnClose) {
    for (const bool close : {true, false}) {
        // The dialog works on this variable itself. It starts at 1, so the box must come up
        // checked.
        int setting = 1;
        CScopedModalHook hook([&](QDialog& d) {
            auto& events = static_cast<CDlgTurnEvents&>(d);
            EXPECT_EQ(d.windowTitle(), "  Events - Home turn 1");
            EXPECT_EQ(events.Tree()->topLevelItemCount(), 1);
            EXPECT_EQ(events.Tree()->topLevelItem(0)->text(0), "No events");
            auto* box = d.findChild<QCheckBox*>("startup");
            EXPECT_TRUE(box->isChecked());
            box->setChecked(false);
            // OnOK() is what stores the box: with it the setting becomes 0, without it the
            // unchecked box is dropped and 1 remains.
            if (close) events.OnOK();
            return int(close ? QDialog::Accepted : QDialog::Rejected);
        });
        CDlgTurnEvents(setting).DoModal();
        EXPECT_EQ(setting, close ? 0 : 1);
    }
}

TEST_F(AdvisorReportsTest, GovernmentNotesAreStoredOnOkOnlyAndNeverEmptied) {
    CGameGovernment* far = model->GetGovernment("abc");
    ASSERT_NE(far, nullptr);
    const CNoteFile notes(reg->m_strGameDir / "notes.dat");
    // The first two steps expect this note to survive, so it must exist before the loop.
    ASSERT_TRUE(notes.WriteNote("old", "abc"));
    struct Step {
        const char* typed;
        bool ok;
        const char* stored;
    };
    // The steps share one file and their order matters. Cancelling keeps "old", confirming an
    // empty text keeps "old" too, and only the last step replaces it, with the line break stored
    // as CR LF.
    for (const Step& step : {Step{"line one\nline two", false, "old"}, Step{"", true, "old"},
                             Step{"line one\nline two", true, "line one\r\nline two"}}) {
        CScopedModalHook hook([&](QDialog& d) {
            auto& report = static_cast<CDlgReportGovernment&>(d);
            EXPECT_EQ(d.findChild<QComboBox*>("turn")->itemText(0), "No reports");
            d.findChild<QPlainTextEdit*>("notes")->setPlainText(step.typed);
            if (step.ok) report.OnOK();
            return int(step.ok ? QDialog::Accepted : QDialog::Rejected);
        });
        CDlgReportGovernment(*far).DoModal();
        // Read from the file after the dialog has closed, so it shows what was stored and not what
        // the edit field held.
        EXPECT_EQ(notes.ReadNote("abc"), step.stored) << step.typed;
    }
}

TEST_F(AdvisorReportsTest, YourGovernmentWithoutSummaryShowsDashesAndItsCapital) {
    // Must happen before the dialog is built. Figures from the summary then show a dash, while the
    // capital is still known without that file.
    std::filesystem::remove(reg->m_strTurnDir / "summary.dat");
    CScopedModalHook hook([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "  Your government");
        EXPECT_EQ(d.findChild<QLabel*>("capital")->text(), "Rome");
        EXPECT_EQ(d.findChild<QLabel*>("population")->text(), "-");
        EXPECT_EQ(d.findChild<CListCtrlColumns*>("spending")->columnCount(), 2);
        return int(QDialog::Rejected);
    });
    CDlgReportYourGovernment().DoModal();
}

}  // namespace
