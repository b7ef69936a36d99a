// The main frame on builder program folders: settings, reports, turns, games,
// orders, closing, menus and the layout of the views.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <filesystem>

#include "FrameWorld.h"
#include "OrderFileBuilder.h"
#include "model/CGameModel.h"
#include "orders/COrderSystem.h"
#include "platform/Secret.h"
#include "ui/ModalRun.h"
#include "ui/frame/CAboutDlg.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CGamePictures.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/gamedialogs/CDlgNewGame.h"

namespace fs = std::filesystem;
using namespace frame;
using platform::MbAnswer;

namespace {

// Converts the title so that it compares with plain literals and prints readably when a check
// fails.
std::string TitleOf(const CMainFrame& frame) {
    return frame.windowTitle().toStdString();
}

// Everything a failed load must leave as it was.
struct Current {
    // A copy of the values and not a view of them, so one taken before a command can be compared
    // with one taken after it.
    std::string idPlayer;
    std::uint32_t turn;
    fs::path gameDir, turnDir;
    int mapWidth, mapHeight;
    std::string title;
    // The defaulted comparison goes through the members in turn, so a field added here takes part
    // without further code. Now() fills them by position and has to be extended in the same order.
    bool operator==(const Current&) const = default;
};
Current Now(const CMainFrame& frame) {
    // The registry supplies the first six values, the window the title. A load that puts back the
    // registry but forgets to renew the title therefore still counts as a difference.
    const CRegistry& reg = Reg();
    return {reg.m_strIDPlayer, reg.m_nTurnNumber, reg.m_strGameDir, reg.m_strTurnDir,
            reg.m_nMapWidth,   reg.m_nMapHeight,  TitleOf(frame)};
}

using MainFrameSettings = FrameWorld;

TEST_F(MainFrameSettings, TheStoredTurnsFollowTheWrites) {
    struct Step {
        std::uint32_t turn;
        const char *start, *last, *current;
    };
    // Turn 5 is the first write and sets the three values. Turn 3 moves just the current one,
    // since 3 is below the last turn 5. Turn 7 raises the last turn to 7, while the start stays at
    // 5.
    const Step steps[] = {{5, "5", "5", "5"}, {3, "5", "5", "3"}, {7, "5", "7", "7"}};
    // One frame serves the three steps, because the first and last turn carry over from one write
    // to the next.
    std::unique_ptr<CMainFrame> frame = MakeFrame();
    for (const Step& step : steps) {
        Reg().m_nTurnNumber = step.turn;
        frame->WriteSettings();
        // No game has been chosen, so the values go to the section TEMPLATE, which is also stored
        // as the last game below.
        EXPECT_EQ(Ini("TEMPLATE", "StartTurn"), step.start) << step.turn;
        EXPECT_EQ(Ini("TEMPLATE", "LastTurn"), step.last) << step.turn;
        EXPECT_EQ(Ini("TEMPLATE", "TurnNumber"), step.current) << step.turn;
    }
    EXPECT_EQ(Ini("Settings", "LastGameName"), "TEMPLATE");
    EXPECT_EQ(Ini("Settings", "StartupEvents"), "1");
    EXPECT_EQ(Ini("Settings", "StartupGrid"), "0");
    EXPECT_EQ(Ini("Settings", "StartupTip"), "1");
    EXPECT_EQ(Ini("Settings", "StartupTipPoint"), "1");
}

TEST_F(MainFrameSettings, APlainPasswordIsReadAndStoredProtected) {
    // The settings are written before the frame is made, as making it reads them. The name is
    // "game" here, the section "Game" and the frame holds "GAME", so the test also shows that case
    // does not matter in finding the section.
    WriteIni("Settings", "LastGameName", "game");
    WriteIni("Game", "Password", "plain123");
    WriteIni("Game", "IDPlayer", "abc");
    std::unique_ptr<CMainFrame> frame = MakeFrame();
    EXPECT_EQ(Reg().m_strGameName, "GAME");
    EXPECT_EQ(Reg().m_strPassword, "plain123");
    frame->WriteSettings();
    const std::string stored = Ini("Game", "Password");
    // rfind with position 0 can match just at the start, so a result of 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(stored.rfind("enc1:", 0), 0u) << stored;
    EXPECT_EQ(stored.find("plain123"), std::string::npos);
    frame.reset();
    // This frame starts from a file that now holds the protected form instead of the plain text.
    std::unique_ptr<CMainFrame> again = MakeFrame();
    EXPECT_EQ(Reg().m_strPassword, "plain123");
}

// The longest game name, id and password that New Game accepts, with the
// characters that the settings file treats apart (blanks at an end, quotes,
// '=', ';', '['), come back from teloni.ini as they went in, and the stored
// password decrypts to the typed one.
TEST_F(MainFrameSettings, WhatNewGameAcceptsReadsBackAsWritten) {
    // The ids have three characters and the passwords eight. fromLatin1 makes one character of a
    // byte such as \xE9, so the first password counts as quote, blank, =, ;, [, \xE9, blank,
    // quote: eight.
    const struct {
        const char* id;
        QString password;
    } cases[] = {
        {"abc", QString::fromLatin1("\" =;[\xE9 \"")},
        {" ab", QString::fromLatin1("\xFF\xFE\xE9\xE0'\"'\"")},
        {"ab ", "12345678"},
        {"'a'", "        "},
        {"\"\"\"", "[Game]=x"},
        {"=;[", "12345678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string name, id, password;
        // Fills the last three arguments with the converted fields. Those are what the frame
        // stores, so the comparisons below use them and not the typed text. The name is in
        // capitals already, so the capitals that the frame uses do not alter it.
        ASSERT_TRUE(CDlgNewGame::CheckFields("Z9_-ABCD", c.id, c.password, name, id, password));
        // Ties the inputs to the limits: if a limit changes, the test fails instead of quietly
        // trying something shorter than the longest accepted text.
        ASSERT_EQ(name.size(), std::size_t(CDlgNewGame::kMaxGameName));
        ASSERT_EQ(password.size(), std::size_t(CDlgNewGame::kPasswordLength));
        {
            // The block ends this frame before the fields are emptied and the next frame reads the
            // file.
            std::unique_ptr<CMainFrame> frame = MakeFrame();
            Reg().m_strGameName = name;
            Reg().m_strIDPlayer = id;
            Reg().m_strPassword = password;
            frame->WriteSettings();
        }
        // The registry outlives the frame and would still hold the values. Emptied, it can match
        // below only if the second frame has read them back.
        Reg().m_strGameName = Reg().m_strIDPlayer = Reg().m_strPassword = "";
        std::unique_ptr<CMainFrame> again = MakeFrame();
        EXPECT_EQ(Reg().m_strGameName, name);
        EXPECT_EQ(Reg().m_strIDPlayer, id);
        EXPECT_EQ(Reg().m_strPassword, password);
        std::string plain;
        // Looks at the stored text directly, so the check does not depend on the frame's own way
        // of reading the password.
        EXPECT_TRUE(platform::UnprotectSecret(Ini(name, "Password"), plain));
        EXPECT_EQ(plain, password);
    }
}

TEST_F(MainFrameSettings, AnEmptyPasswordBecomesNoPassword) {
    WriteIni("Settings", "LastGameName", "GAME");
    std::unique_ptr<CMainFrame> frame = MakeFrame();
    // The return value says that no password was found, but the field is filled all the same, with
    // this literal text and not with an empty string.
    EXPECT_FALSE(frame->ReadGameSettings("GAME"));
    EXPECT_EQ(Reg().m_strPassword, "no password");
}

class MainFrameGame : public FrameWorld {
protected:
    void SetUp() override {
        // A city, so that a report's city section can be cut short.
        rec::City city;
        city.id = "abc1";
        city.name = "Rome";
        city.x = 4;
        city.y = 6;
        // Replaces the list of cities, so the world has exactly this one.
        world.cities = {city};
        WriteWorld();
        // The program folder has to be written first, because opening the frame loads the turn
        // from it.
        frame = OpenFrame();
        // A fatal failure in SetUp keeps the test body from running, so the tests can take an open
        // turn 1 for granted.
        ASSERT_EQ(TitleOf(*frame), "Teloni   GAME turn 1  -  Telonia");
        // Drops what opening may have reported, since the tests compare the whole list of
        // messages.
        messages.Clear();
    }

    // A report whose government announces a legend longer than its file, so
    // that its import fails after the header was accepted.
    std::filesystem::path WriteBadReport(std::uint32_t turn, const std::string& name) {
        // The damage goes into the shared world, so a copy is kept and put back before returning.
        // Reports written later in the same test are then readable again.
        const World good = world;
        // 1u << 30 is 1,073,741,824 bytes, far beyond what the file holds. The record itself stays
        // well formed, so the fault shows only when the legend is read.
        for (rec::Government& government : world.governments) government.legendLength = 1u << 30;
        // Has to follow the loop, as it copies the first government with its false length already
        // set.
        world.turnGovernments = {world.governments.front()};
        const std::filesystem::path path = WriteReportOf(turn, name);
        world = good;
        return path;
    }

    std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameGame, LoadReportOpensTheNewTurnAndWritesTheSettings) {
    const fs::path report = WriteReportOf(2, "GAM2.rpt");
    // The answer is queued before the command, because the dialog is asked for while OnCommand
    // runs.
    dialogs->files.push_back(report);
    frame->OnCommand(ID_GAME_LOADREPORT);
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    // The dialog has to start in the game's own report folder and offer the report extension.
    EXPECT_EQ(dialogs->fileRequests[0].folder, dir / "GAME" / "Report");
    EXPECT_EQ(dialogs->fileRequests[0].defaultExt, "rpt");
    EXPECT_EQ(Reg().m_nTurnNumber, 2u);
    EXPECT_EQ(Reg().m_strTurnDir, dir / "GAME" / "Turn2");
    EXPECT_EQ(TitleOf(*frame), "Teloni   GAME turn 2  -  Telonia");
    EXPECT_EQ(Ini("GAME", "TurnNumber"), "2");
    EXPECT_EQ(Ini("GAME", "LastTurn"), "2");
    // The last turn has moved on to 2 with the import, but the start remains the first turn stored
    // for this game.
    EXPECT_EQ(Ini("GAME", "StartTurn"), "1");
}

TEST_F(MainFrameGame, AReportWhoseTurnIsNotWrittenLeavesThePreviousTurn) {
    const Current before = Now(*frame);
    // The pointer is kept besides the snapshot: equal values could also come from loading the old
    // turn again, the same pointer shows that the model was not replaced.
    CGameModel* model = frame->GetGameModel();
    dialogs->files.push_back(WriteBadReport(2, "GAM2.rpt"));
    frame->OnGameLoadreport();
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_FALSE(texts.empty());
    // Looks at the last message only, since the import may report its own trouble before this one.
    EXPECT_EQ(texts.back(), "Turnbase for this report is not created.");
    EXPECT_EQ(Now(*frame), before);
    EXPECT_EQ(frame->GetGameModel(), model);
    // A folder left behind would look like an existing turn later on.
    EXPECT_FALSE(fs::is_directory(dir / "GAME" / "Turn2"));
}

TEST_F(MainFrameGame, DecliningTheUnsavedOrderQuestionChangesNothing) {
    frame->GetOrderSystem()->m_bSaved = false;
    messages.Answer(MbAnswer::No);
    const Current before = Now(*frame);
    // The five commands that would replace the current turn or its orders, so they have to put the
    // same question first.
    for (int id :
         {ID_GAME_LOADREPORT, ID_GAME_LOADTURN, ID_GAME_LOADALLREPORTS, ID_GAME_NEWGAME, ID_GAME_LOADORDER}) {
        messages.Answer(MbAnswer::No);
        frame->OnCommand(id);
    }
    // The question comes before the command's own dialog: after a No, not even a file has been
    // asked for.
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(5, "You have not saved order. Continue?"));
    EXPECT_EQ(Now(*frame), before);
}

TEST_F(MainFrameGame, LoadAllReportsImportsTheSeriesUpToTheChosenFile) {
    WriteReportOf(2, "GAM2.rpt");
    const fs::path last = WriteReportOf(3, "GAM3.rpt");
    // The chosen file gives the end of the series, turn 3, and the quantity gives its start. With
    // 0 taken as 1, the turns 1, 2 and 3 are imported.
    dialogs->files.push_back(last);
    dialogs->quantities.push_back(0);  // a first turn of 0 starts at 1
    // Needed because the series starts at turn 1. It may be written after the answers are queued,
    // as long as it exists before the command runs.
    WriteReportOf(1, "GAM1.rpt");
    frame->OnGameLoadallreports();
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
    EXPECT_EQ(Reg().m_nTurnNumber, 3u);
    EXPECT_TRUE(fs::is_directory(dir / "GAME" / "Turn2"));
    EXPECT_EQ(TitleOf(*frame), "Teloni   GAME turn 3  -  Telonia");
    EXPECT_EQ(Ini("GAME", "LastTurn"), "3");
}

TEST_F(MainFrameGame, LoadAllReportsEndsAtOnceOnANameWithoutTurn) {
    // A usable name such as GAM2.rpt has three characters and then the turn. Here the first name
    // is too short, the second ends before a number and the third has a letter in its place.
    for (const char* name : {"AB.rpt", "ABC.rpt", "ABCx.rpt"}) {
        dialogs->asked.clear();
        dialogs->files.push_back(dir / "GAME" / "Report" / name);
        frame->OnGameLoadallreports();
        // Only the file was asked for. The question for the first turn, which comes next in a
        // working series, must not appear.
        EXPECT_EQ(dialogs->asked, std::vector<std::string>{"Open"}) << name;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(MainFrameGame, AFailedSeriesBringsThePreviousTurnBack) {
    WriteReportOf(2, "GAM2.rpt");
    const fs::path last = WriteBadReport(3, "GAM3.rpt");
    dialogs->files.push_back(last);
    // The series starts at 2 and ends at 3, so one report succeeds before the damaged one stops
    // it.
    dialogs->quantities.push_back(2);
    const Current before = Now(*frame);
    frame->OnGameLoadallreports();
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Error, can't read rpt file.");
    EXPECT_EQ(Now(*frame), before);
    // Turn 2 was imported before the failure and is kept, so the last turn rises to 2 in the frame
    // and in the settings, although the frame shows turn 1 again.
    EXPECT_TRUE(fs::is_directory(dir / "GAME" / "Turn2"));
    EXPECT_EQ(frame->m_nLastTurn, 2u);
    EXPECT_EQ(Ini("GAME", "LastTurn"), "2");
    // The information view was rebuilt for the restored turn and not left without a sheet.
    EXPECT_NE(frame->GetViewInfo()->GetSheet(), nullptr);
}

TEST_F(MainFrameGame, OpenTurnGoesBackToTheTurnWhenTheChosenOneCannotBeRead) {
    // Turn 4 has no folder in this world, so the choice cannot be opened.
    dialogs->turns.push_back(4);
    frame->OnGameLoadturn();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Can't load this turn. Please, open Report file agian."});
    // The number has to fall back to 1 together with the title; otherwise a later write would
    // store turn 4 as the current one.
    EXPECT_EQ(Reg().m_nTurnNumber, 1u);
    EXPECT_EQ(TitleOf(*frame), "Teloni   GAME turn 1  -  Telonia");
}

TEST_F(MainFrameGame, EveryReloadDropsTheCommandAndTheSelections) {
    CGameGovernment* own = frame->GetGameModel()->GetGovernment("abc");
    // Plants a selection in the frame's two fields and in the map, and turns point mode on, so
    // that a reload has something to drop in both windows.
    auto select = [&] {
        frame->m_pSelObject = own;
        frame->m_pSelSubObject = own;
        frame->GetViewTactic()->State().m_pSelected = own;
        frame->GetViewTactic()->State().m_bPointMode = 1;
    };
    // The selections are plain pointers into the model, so one kept over a reload could refer to
    // an object of the model that was replaced.
    auto dropped = [&] {
        return frame->m_pSelObject == nullptr && frame->m_pSelSubObject == nullptr &&
               frame->GetViewTactic()->State().m_pSelected == nullptr &&
               frame->GetViewTactic()->State().m_bPointMode == 0 && !frame->m_pCurrentCommand;
    };
    select();
    EXPECT_TRUE(frame->ReloadTurn());
    EXPECT_TRUE(dropped());

    // Selects again because the first reload has cleared the fields. The second round goes through
    // a new report instead of the current turn.
    select();
    dialogs->files.push_back(WriteReportOf(2, "GAM2.rpt"));
    frame->OnGameLoadreport();
    EXPECT_TRUE(dropped());
    EXPECT_EQ(Reg().m_nTurnNumber, 2u);
}

TEST_F(MainFrameGame, NewGameConfirmedUnchangedReloadsNothing) {
    CGameModel* model = frame->GetGameModel();
    // The same name, id and password as the open game. The leading false asks to open a game and
    // not to create a base.
    dialogs->newGames.push_back(CFrameDialogs::NewGame{false, "GAME", "abc", "secret12"});
    frame->OnGameNewgame();
    // The same pointer shows that confirming without a change does not even load the turn again.
    EXPECT_EQ(frame->GetGameModel(), model);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(MainFrameGame, AFailedNewGameLeavesTheOldGameOpenAndCurrent) {
    // A copy under another name, written next to GAME in the same program folder. Its map is then
    // cut, so the game is found but cannot be loaded.
    World broken = world;
    broken.game = "BROKEN";
    WriteProgram(broken, dir.path());
    CutFile(dir / "BROKEN" / "map.dat", 3);
    CGameModel* model = frame->GetGameModel();
    const Current before = Now(*frame);
    dialogs->newGames.push_back(CFrameDialogs::NewGame{false, "BROKEN", "abc", "secret12"});
    frame->OnGameNewgame();
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(),
              "Sorry, can't open last turn of this game. Please, load a new report or select existing turn.");
    EXPECT_EQ(frame->GetGameModel(), model);
    // The registry has its own pointer to the model, which has to agree with the frame's after the
    // failed attempt.
    EXPECT_EQ(Reg().m_pGameModel, model);
    EXPECT_EQ(Reg().m_strGameName, "GAME");
    EXPECT_EQ(Now(*frame), before);
    // The stored name still leads to the old game, so the next start opens that and not the broken
    // one.
    EXPECT_EQ(Ini("Settings", "LastGameName"), "GAME");
}

TEST_F(MainFrameGame, SwitchingToAnExistingGameKeepsItsStoredTurns) {
    World other = world;
    other.game = "OTHER";
    other.turn = 4;
    WriteProgram(other, dir.path());
    // Three different values, so a mix-up shows. The current turn 4 is the one that the world was
    // written for, between the start 2 and the last 6.
    WriteIni("OTHER", "StartTurn", "2");
    WriteIni("OTHER", "LastTurn", "6");
    WriteIni("OTHER", "TurnNumber", "4");
    dialogs->newGames.push_back(CFrameDialogs::NewGame{false, "OTHER", "abc", "secret12"});
    frame->OnGameNewgame();
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
    EXPECT_EQ(TitleOf(*frame), "Teloni   OTHER turn 4  -  Telonia");
    // The tactical map draws from the new game's sheets, not the freed ones.
    EXPECT_EQ(frame->GetViewTactic()->GetSheets().sys9, frame->GetPictures()->GetSystem(9));
    EXPECT_NE(frame->GetPictures()->GetSystem(9), nullptr);
    EXPECT_EQ(frame->m_nStartTurn, 2u);
    // Opening turn 4 must not lower the last turn to 4, neither in the frame nor in the file.
    EXPECT_EQ(frame->m_nLastTurn, 6u);
    EXPECT_EQ(Ini("OTHER", "LastTurn"), "6");
    // The old game's entry keeps its own turn, although the frame has moved on to turn 4 of the
    // other game.
    EXPECT_EQ(Ini("GAME", "TurnNumber"), "1");
}

TEST_F(MainFrameGame, CreatingAGameBaseOverAnExistingGameAsksFirst) {
    // Typed in small letters, but it stands for the existing folder GAME, so the question has to
    // come up.
    dialogs->newGames.push_back(CFrameDialogs::NewGame{true, "game", "abc", "secret12"});
    dialogs->gameBaseAnswers.push_back(true);
    // Two confirmations are needed: the general warning is accepted by the queued true, the
    // question about the existing base is refused here.
    messages.Answer(MbAnswer::No);
    frame->OnGameNewgame();
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{
            "The GameBase of game game exists already. Its map, governments and designs will be deleted. "
            "Continue?"});
    // The refusal has to come before the deletion starts: the map is still there and the old game
    // stays open.
    EXPECT_TRUE(fs::exists(dir / "GAME" / "map.dat"));
    EXPECT_EQ(Reg().m_strGameName, "GAME");
    EXPECT_EQ(TitleOf(*frame), "Teloni   GAME turn 1  -  Telonia");
}

TEST_F(MainFrameGame, CreatingANewGameBaseOpensItAtTurnZero) {
    dialogs->newGames.push_back(CFrameDialogs::NewGame{true, "NewOne", "def", "secret34"});
    dialogs->gameBaseAnswers.push_back(true);
    frame->OnGameNewgame();
    // The message repeats the name as it was typed, NewOne, while the folder, the settings and the
    // title use NEWONE.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"New empty GameBase for NewOne game is created."});
    EXPECT_TRUE(fs::is_directory(dir / "NEWONE" / "Order"));
    // No report has been read at turn 0, so the title ends after the number, without a
    // government's name.
    EXPECT_EQ(TitleOf(*frame), "Teloni   NEWONE turn 0");
    EXPECT_EQ(Ini("Settings", "LastGameName"), "NEWONE");
    EXPECT_EQ(Ini("NEWONE", "TurnNumber"), "0");
    EXPECT_EQ(Ini("NEWONE", "IDPlayer"), "def");

    // Its first report goes into the new folder.
    World first = world;
    // The same world under the new game's name, so that the report belongs to the game just
    // created.
    first.game = "NEWONE";
    WriteReport(first, dir / "NEWONE" / "Report" / "abc1.rpt");
    dialogs->files.push_back(dir / "NEWONE" / "Report" / "abc1.rpt");
    // Drops the message about the creation, so the check below covers just the import.
    messages.Clear();
    frame->OnGameLoadreport();
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
    EXPECT_EQ(TitleOf(*frame), "Teloni   NEWONE turn 1  -  Telonia");
    // The full menu belongs to a loaded turn, which the new game has from its first report on.
    EXPECT_TRUE(frame->HasFullMenu());
}

TEST_F(MainFrameGame, SaveOrderProposesTheTurnsNameAndClosingThenAsksNothing) {
    frame->GetOrderSystem()->m_bSaved = false;
    // The flag alone does not change the menu; the entries take their state from it when this is
    // called.
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->FindAction(ID_GAME_SAVEORDER)->isEnabled());
    dialogs->files.push_back(dir / "GAME" / "Order" / "Order1.txt");
    frame->SaveOrder();
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    // The proposed name carries the turn number, so turn 1 gives Order1.txt.
    EXPECT_EQ(dialogs->fileRequests[0].fileName, "Order1.txt");
    EXPECT_EQ(dialogs->fileRequests[0].folder, dir / "GAME" / "Order");
    EXPECT_TRUE(frame->GetOrderSystem()->m_bSaved);
    EXPECT_TRUE(fs::exists(dir / "GAME" / "Order" / "Order1.txt"));
    // Saving has set the flag, so closing goes through without a question and no answer is queued
    // for one.
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
}

TEST_F(MainFrameGame, ClosingWithAnUnsavedOrderAsks) {
    frame->GetOrderSystem()->m_bSaved = false;
    messages.Answer(MbAnswer::No);
    // close() returns false when the window refuses, so the frame is still there for the second
    // attempt with the other answer.
    EXPECT_FALSE(frame->close());
    messages.Answer(MbAnswer::Yes);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "You have not saved order. Continue?"));
}

TEST_F(MainFrameGame, EntriesWithoutHandlerAreDisabledOrUnderConstruction) {
    frame->UpdateCommandUI();
    // These three have no handler, so they are disabled whatever the state of the game.
    for (int id : {ID_GOVERNMENT_RESIGN, ID_ADVISORS_SCIENCE, ID_BATTLE_SEA})
        EXPECT_FALSE(frame->FindAction(id)->isEnabled()) << id;
    // These two depend on the state: nothing has been ordered in the freshly opened turn, so there
    // is nothing to view or to save.
    EXPECT_FALSE(frame->FindAction(ID_ORDERS_VIEWORDER)->isEnabled());
    EXPECT_FALSE(frame->FindAction(ID_GAME_SAVEORDER)->isEnabled());
    // Unlike the three above, this command answers with a message when it is started.
    frame->OnCommand(ID_GOVERNMENT_BANNER);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Under Construction"});
    frame->OnCommand(ID_APP_ABOUT);
    EXPECT_EQ(dialogs->asked, std::vector<std::string>{"About"});
}

TEST_F(MainFrameGame, TheFullMenuHoldsEveryCommandOnce) {
    // Goes through the command table itself, so a command added there without a menu entry fails
    // here with its id.
    for (const CommandInfo& command : Commands())
        EXPECT_NE(frame->FindAction(command.id), nullptr) << command.id;
    // The texts keep their & marks, which name the access keys. In "Gover&nment" the mark stands
    // before the n, as &Game already takes the G.
    QStringList tops;
    for (QAction* action : frame->menuBar()->actions()) tops << action->text();
    EXPECT_EQ(tops, (QStringList{"&Game", "&Orders", "&View", "Gover&nment", "&Advisors", "&Battle",
                                 "&Reports", "&Lexarium"}));
}

TEST_F(MainFrameGame, TheViewsFillTheInnerArea) {
    struct Case {
        int w, h;
        QRect tactic, global, info;
    };
    // A quarter of 1000 is 250: the map gets 3 * 250 = 750, the overview is a square of 250 and
    // the information view takes the remaining 700 - 250 = 450. For 1003 the quarter rounds down
    // to 250, so the map stays at 750 and the overview takes the other 253, which leaves 700 - 253
    // = 447 below it.
    const Case cases[] = {
        {1000, 700, {0, 0, 750, 700}, {750, 0, 250, 250}, {750, 250, 250, 450}},
        {1003, 700, {0, 0, 750, 700}, {750, 0, 253, 253}, {750, 253, 253, 447}},
    };
    // A maximised window would not take the sizes set below.
    frame->showNormal();
    for (const Case& c : cases) {
        // What the frame needs around the views, such as the menu bar. Added to the wanted inner
        // size, it makes the view area come out at exactly w by h.
        const QSize outside = frame->size() - frame->GetViewArea()->size();
        frame->resize(QSize(c.w, c.h) + outside);
        // The resize reaches the views through events, so they have to be processed before the
        // geometry is read.
        QApplication::processEvents();
        // With another inner size the expected rectangles mean nothing, so the test stops here.
        ASSERT_EQ(frame->GetViewArea()->size(), QSize(c.w, c.h));
        EXPECT_EQ(frame->GetViewTactic()->geometry(), c.tactic) << c.w;
        EXPECT_EQ(frame->GetViewGlobal()->geometry(), c.global) << c.w;
        EXPECT_EQ(frame->GetViewInfo()->geometry(), c.info) << c.w;
    }
}

}  // namespace

namespace {

TEST_F(MainFrameGame, TheFramesOwnDialogsRunThroughTheModalHook) {
    std::vector<std::string> shown;
    // Accepts a dialog without showing it and notes its class, so the answers come from what the
    // dialogs hold at the start.
    CScopedModalHook hook([&shown](QDialog& dialog) {
        shown.push_back(dialog.metaObject()->className());
        return int(QDialog::Accepted);
    });
    // The real dialogs, in place of the object with queued answers that the other tests work with.
    CFrameDialogs real;
    // A value that cannot come from the world, so the 1 below shows that the call has written the
    // turn offered by the dialog.
    std::uint32_t turn = 99;
    EXPECT_TRUE(real.AskTurn(*frame, turn));
    EXPECT_EQ(turn, 1u);
    // Accepted unchanged, so name and password have to survive the way into the dialog's fields
    // and back.
    CFrameDialogs::NewGame choice{false, "GAME", "abc", "secret12"};
    EXPECT_TRUE(real.AskNewGame(*frame, choice));
    EXPECT_EQ(choice.gameName, "GAME");
    EXPECT_EQ(choice.password, "secret12");
    EXPECT_TRUE(real.ConfirmGameBase(*frame));
    real.ShowAbout(*frame);
    // The classes appear in the order of the four calls, one dialog for each.
    EXPECT_EQ(shown, (std::vector<std::string>{"CDlgSelectTurn", "CDlgNewGame", "CDlgGameBaseWarning",
                                               "CAboutDlg"}));
}

TEST(AboutBox, ShowsTheVersionAndTheCredits) {
    // Built without a frame and not run: the texts have to be in place after the constructor.
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Teloni");
    EXPECT_EQ(about.VersionEdit()->toPlainText(), "Varnu Pbem teloni\n version 1.20(build 125a)");
    EXPECT_TRUE(about.VersionEdit()->isReadOnly());
    EXPECT_TRUE(about.CreditsEdit()->isReadOnly());
    // The wording of the credits is left open; they just must not be empty.
    EXPECT_FALSE(about.CreditsEdit()->toPlainText().isEmpty());
}

}  // namespace

namespace {

TEST_F(MainFrameGame, LoadOrderReplaysAFileAndRefusesABadOneUntouched) {
    const fs::path good = dir / "GAME" / "Order" / "Order1.txt";
    const fs::path bad = dir / "GAME" / "Order" / "Bad.txt";
    // Password and turn match the open game, so the header is accepted and the file counts as good
    // even without an order in it.
    ASSERT_TRUE(OrderFileBuilder().Password("secret12").Turn(1).Write(good));
    // The same header with one line added, so this line alone makes the file unreadable.
    ASSERT_TRUE(OrderFileBuilder().Password("secret12").Turn(1).Line("no separator").Write(bad));
    CGameModel* model = frame->GetGameModel();

    dialogs->files.push_back(bad);
    frame->OnGameLoadorder();
    EXPECT_FALSE(messages.Texts().empty());
    // The bad file comes first, while the turn is as it was opened. The unchanged pointer shows
    // that refusing it does not replace the model.
    EXPECT_EQ(frame->GetGameModel(), model);
    EXPECT_NE(frame->GetViewInfo()->GetSheet(), nullptr);

    // Drops the complaint about the bad file, so the list below holds the success message alone.
    messages.Clear();
    dialogs->files.push_back(good);
    frame->OnGameLoadorder();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
    EXPECT_EQ(dialogs->fileRequests.back().folder, dir / "GAME" / "Order");
    // No name is proposed for loading, just the pattern, whereas saving offers the name of the
    // turn.
    EXPECT_EQ(dialogs->fileRequests.back().fileName, "*.txt");
    // The good file has a header and no orders, so replaying it leaves an empty list.
    EXPECT_TRUE(frame->GetOrderSystem()->m_OrderList.empty());
    EXPECT_NE(frame->GetViewInfo()->GetSheet(), nullptr);
}

}  // namespace
