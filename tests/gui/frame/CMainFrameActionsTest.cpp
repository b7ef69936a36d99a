// The full menu's other actions: map pictures numbered through a run, the
// settings applied after either button, the government entries, the web site
// and the help page, and the map tools that are not there yet.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>

#include <QCoreApplication>
#include "FrameWorld.h"
#include "ui/ModalRun.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/views/CViewTactic.h"
#include "ui/views/TacticTools.h"

namespace {

using FrameActions = FrameWorld;
namespace fs = std::filesystem;

TEST_F(FrameActions, CreateMapNumbersThePicturesOfARunAndACancelKeepsTheNumber) {
    world.turn = 12;
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    // The counter is static and outlives any one frame, so the test sets it to a known value
    // rather than rely on what earlier tests left.
    CMainFrame::s_nMapCounter = 1;
    const fs::path folder = dir / world.game / "Map";
    // One scripted answer for each run of the command, with nullopt as the cancel. The suggested
    // name is player, turn and counter: 1 is saved and makes the counter 2, the cancel leaves 2 to
    // be offered again, and the second save makes it 3.
    dialogs->files = {folder / "first.jpg", std::nullopt, folder / "second.jpg"};
    for (int i = 0; i < 3; ++i) frame->OnCommand(frame::ID_ADVISORS_CREATEMAP);
    ASSERT_EQ(dialogs->fileRequests.size(), 3u);
    EXPECT_EQ(dialogs->fileRequests[0].fileName, "abc12-1.jpg");
    EXPECT_EQ(dialogs->fileRequests[1].fileName, "abc12-2.jpg");
    EXPECT_EQ(dialogs->fileRequests[2].fileName, "abc12-2.jpg") << "a cancel keeps the number";
    EXPECT_EQ(dialogs->fileRequests[0].folder, folder);
    EXPECT_EQ(dialogs->fileRequests[0].defaultExt, "jpg");
    EXPECT_EQ(dialogs->fileRequests[0].filters, (std::vector<std::string>{"Map Files (*.jpg)", "All Files (*.*)"}));
    EXPECT_TRUE(fs::exists(folder / "first.jpg"));
    EXPECT_TRUE(fs::exists(folder / "second.jpg"));

    // A save that fails keeps the number as well.
    dialogs->files = {dir / "missing" / "x" / "map.jpg"};
    // The target folder does not exist, so the picture can't be written; the counter is still 3
    // afterwards.
    frame->OnCommand(frame::ID_ADVISORS_CREATEMAP);
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), "Sorry, can't create map.");
    EXPECT_EQ(CMainFrame::s_nMapCounter, 3u);
}

TEST_F(FrameActions, SettingsApplyTheOptionsAfterEitherButton) {
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    frame->m_bStartupEvents = 0;
    frame->m_bStartupGrid = 1;
    // The grid is hidden while the option says shown. This mismatch makes it visible later whether
    // the options were applied at all.
    frame->GetViewTactic()->SetShowGrid(false);
    {
        // The hook answers the modal dialog while it is in scope, so the command must run inside
        // these braces. It flips each check box before rejecting: had the cancelled values been
        // taken, the grid option would have become 0.
        CScopedModalHook cancel([](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "  Teloni Settings");
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) box->setChecked(!box->isChecked());
            return int(QDialog::Rejected);
        });
        frame->OnCommand(frame::ID_GAME_SETTINGS);
    }
    EXPECT_EQ(frame->m_bStartupGrid, 1) << "Cancel changes nothing";
    EXPECT_TRUE(frame->GetViewTactic()->GetShowGrid()) << "and still applies the options";
}

TEST_F(FrameActions, GovernmentEntriesWaitForThePlayersGovernmentAndTheWebSiteForItsAddress) {
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    // The id is changed after the frame has opened, so the menu has to be rebuilt and its entries
    // updated before the checks.
    registry->m_strIDPlayer = "qqq";  // a turn without the player's government
    frame->ChangeMenu();
    frame->UpdateCommandUI();
    for (const int id : {frame::ID_GOVERNMENT_YOURS, frame::ID_GOVERNMENT_NATIONNAME, frame::ID_GOVERNMENT_LEADERNAME,
                         frame::ID_ADVISORS_BUYGOODS, frame::ID_LEXARIUM_WEBSITE})
        EXPECT_FALSE(frame->FindAction(id)->isEnabled()) << id;
    // Calling the command directly goes round the disabled menu entry. The command must cope with
    // the absent government by itself, and without a message.
    frame->OnCommand(frame::ID_GOVERNMENT_NATIONNAME);
    EXPECT_TRUE(messages.Empty());

    WriteIni("Settings", "WebSite", "https://teloni.example.org/");
    // The address is looked up again on each update, so a new setting enables the entry without a
    // menu rebuild.
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->FindAction(frame::ID_LEXARIUM_WEBSITE)->isEnabled());
}

TEST_F(FrameActions, APageTheDesktopCannotOpenIsNamedInTheMessage) {
    // The offscreen platform opens no documents.
    WriteWorld();
    WriteIni("Settings", "WebSite", "https://teloni.example.org/");
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    frame->OnCommand(frame::ID_LEXARIUM_RULES);
    frame->OnCommand(frame::ID_LEXARIUM_WEBSITE);
    // One message for each command, in the order they were run: the help page by its full path,
    // the site by the address from the settings.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Can't open " + (dir / "help.htm").string() + ".",
                                                          "Can't open https://teloni.example.org/."}));
}

TEST_F(FrameActions, MapToolsOpenOnTheTacticalMapAndUnbuiltEntriesSayUnderConstruction) {
    WriteWorld();
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    frame->OnCommand(frame::ID_ADVISORS_NEWCITY);
    // No event loop runs in the test, so posted events are delivered by hand here. Whatever the
    // command left queued has then taken effect before the view is checked.
    QCoreApplication::sendPostedEvents();
    CViewTactic& view = *frame->GetViewTactic();
    EXPECT_TRUE(view.State().m_bCiteZoneMode);
    // An assertion rather than an expectation, because the window is dereferenced below to close
    // it.
    ASSERT_NE(view.ToolWindow(TacticTool::CiteZone), nullptr);
    EXPECT_NE(view.ToolWindow(TacticTool::MineralAdvisor), nullptr);
    // The window's own close ends the mode once.
    view.ToolWindow(TacticTool::CiteZone)->close();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(view.State().m_bCiteZoneMode);
    // The view no longer gives out the window once it is closed, so its pointer is fetched anew
    // for each check and not kept.
    EXPECT_EQ(view.ToolWindow(TacticTool::CiteZone), nullptr);

    frame->OnCommand(frame::ID_ADVISORS_ROUTE);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(view.State().m_bRouteMode);
    ASSERT_NE(view.ToolWindow(TacticTool::RouteAdvisor), nullptr);

    for (const int id : {frame::ID_GAME_REPORTSETTINGS, frame::ID_GOVERNMENT_BANNER}) frame->OnCommand(id);
    // The list holds just these two messages, so the map tools opened above reported nothing.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "Under Construction"));
}

}  // namespace
