// Start-up and shut-down of the program on builder program folders.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "FrameWorld.h"
#include "model/CGameModel.h"
#include "orders/COrderSystem.h"
#include "platform/Secret.h"
#include "ui/frame/CMainApp.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"

namespace fs = std::filesystem;
using namespace frame;

namespace {

// Runs the real start-up on a folder built by the test. Each test writes its program files and
// settings first and then calls Start, which reads them.
class MainAppStart : public FrameWorld {
protected:
    bool Start() {
        // The plain pointer is taken before the move empties pendingDialogs. It is stored whether
        // or not the start succeeds, so a test can also read which dialogs a failed start asked
        // for.
        FrameScriptedDialogs* scripted = pendingDialogs.get();
        const bool started = app.InitInstance(dir.path(), std::move(pendingDialogs));
        dialogs = scripted;
        return started;
    }
    // Needs a main frame, so it is called only after a start that returned true.
    std::string Title() const { return app.GetMainFrame()->windowTitle().toStdString(); }

    // As a member of the derived class it is destroyed before the fixture's own members, which it
    // may still use until then.
    CMainApp app;
};

TEST_F(MainAppStart, OpensTheLastGameAtItsTurnWithTheFullMenu) {
    WriteWorld();
    ASSERT_TRUE(Start());
    CMainFrame* frame = app.GetMainFrame();
    EXPECT_EQ(Title(), "Teloni   GAME turn 1  -  Telonia");
    EXPECT_TRUE(frame->HasFullMenu());
    EXPECT_NE(frame->FindAction(ID_GAME_LOADTURN), nullptr);
    EXPECT_NE(frame->FindAction(ID_LEXARIUM_PLANET), nullptr);
    ASSERT_NE(Reg().m_pGameModel, nullptr);
    // The registry and the frame share one model; neither has a copy of its own.
    EXPECT_EQ(Reg().m_pGameModel, frame->GetGameModel());
    EXPECT_NE(Reg().m_pGameModel->GetGovernment("abc"), nullptr);
    EXPECT_NE(Reg().m_pOrderSystem, nullptr);
    EXPECT_EQ(Reg().m_strPassword, "secret12");
    EXPECT_EQ(Reg().m_strTurnDir, dir / "GAME" / "Turn1");
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());

    // The checks on live objects have to come before this call, because it clears the registry's
    // pointers to the model, the order system and the frame. The local frame pointer is not used
    // after it.
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(Reg().m_pGameModel, nullptr);
    EXPECT_EQ(Reg().m_pOrderSystem, nullptr);
    EXPECT_EQ(Reg().m_pMainFrame, nullptr);
    EXPECT_EQ(Ini("Settings", "LastGameName"), "GAME");
    EXPECT_EQ(Ini("GAME", "TurnNumber"), "1");
    EXPECT_EQ(Ini("GAME", "IDPlayer"), "abc");
    const std::string stored = Ini("GAME", "Password");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The stored text is not the password itself, which is why it is unprotected before the
    // comparison.
    EXPECT_EQ(stored.rfind("enc1:", 0), 0u) << stored;
    std::string plain;
    EXPECT_TRUE(platform::UnprotectSecret(stored, plain));
    EXPECT_EQ(plain, "secret12");
}

TEST_F(MainAppStart, WithoutSettingsOffersNewGameAndCancelEndsTheProgram) {
    WriteProgram(world, dir.path());
    // With no last game in the settings and no template to fall back on, the start has nothing to
    // open and must ask. No answer is scripted, which counts as a cancel.
    fs::remove_all(dir / "Template");
    EXPECT_FALSE(Start());
    EXPECT_EQ(dialogs->asked, std::vector<std::string>{"NewGame"});
    ASSERT_EQ(dialogs->newGameShown.size(), 1u);
    EXPECT_EQ(dialogs->newGameShown[0].gameName, "TEMPLATE");
    EXPECT_EQ(dialogs->newGameShown[0].idPlayer, "000");
    EXPECT_EQ(dialogs->newGameShown[0].password, "no password");
    EXPECT_EQ(app.ExitInstance(), 0);
    // A second call is harmless even after a start that failed.
    EXPECT_EQ(app.ExitInstance(), 0);
}

TEST_F(MainAppStart, TheTemplateAtTurnZeroKeepsTheStartMenu) {
    WriteProgram(world, dir.path());
    ASSERT_TRUE(Start());
    // Turn 0 shows no nation name, so the title ends in a space after the number instead of going
    // on with a dash and a name.
    EXPECT_EQ(Title(), "Teloni   TEMPLATE turn 0 ");
    EXPECT_FALSE(app.GetMainFrame()->HasFullMenu());
    EXPECT_NE(app.GetMainFrame()->FindAction(ID_GAME_NEWGAME), nullptr);
    EXPECT_EQ(app.GetMainFrame()->FindAction(ID_GAME_LOADTURN), nullptr);
    const QList<QAction*> tops = app.GetMainFrame()->menuBar()->actions();
    ASSERT_EQ(tops.size(), 1);
    EXPECT_EQ(tops[0]->text(), "&Game");
    QStringList entries;
    for (QAction* action : tops[0]->menu()->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries, (QStringList{"&New Game", "-", "Load &Report", "-", "E&xit"}));
}

TEST_F(MainAppStart, ABadGameBaseOffersNewGameAgainUntilAGameOpens) {
    World other = world;
    other.game = "OTHER";
    WriteProgram(other, dir.path());
    WriteWorld();
    // Damages the map of the last game, so opening GAME fails and brings the first question. The
    // answer BROKEN names a game that was never written, which brings the second; OTHER then
    // opens. That makes two questions in all.
    CutFile(dir / "GAME" / "map.dat", 3);
    pendingDialogs->newGames.push_back(CFrameDialogs::NewGame{false, "BROKEN", "abc", "secret12"});
    pendingDialogs->newGames.push_back(CFrameDialogs::NewGame{false, "OTHER", "abc", "secret12"});
    WriteIni("OTHER", "TurnNumber", "1");
    ASSERT_TRUE(Start());
    EXPECT_EQ(dialogs->asked, (std::vector<std::string>{"NewGame", "NewGame"}));
    EXPECT_EQ(Title(), "Teloni   OTHER turn 1  -  Telonia");
    EXPECT_EQ(Ini("Settings", "LastGameName"), "OTHER");
}

TEST_F(MainAppStart, APlayerIdWithoutGovernmentEndsTheProgram) {
    // A turn without the own government's file leaves the configured id.
    world.turnGovernments.clear();
    world.player.clear();
    WriteWorld();
    WriteIni("GAME", "IDPlayer", "qqq");
    EXPECT_FALSE(Start());
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_FALSE(texts.empty());
    // Only the last message is compared, since others may come before it. The assertion above
    // keeps back() from being called on an empty list.
    EXPECT_EQ(texts.back(), "Check your Id_Player.");
}

TEST_F(MainAppStart, AnUnsafeGameNameInTheSettingsIsRefused) {
    WriteWorld();
    WriteIni("Settings", "LastGameName", "../GAME");
    // The refusal is reported but does not stop the program: the name, which would lead out of the
    // program folder, is dropped and the start goes on with the template.
    EXPECT_TRUE(Start());
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().front(), "Wrong game name \"../GAME\" in teloni.ini.");
    EXPECT_EQ(Reg().m_strGameName, "TEMPLATE");
}

}  // namespace
