/*
 * Prepares a program folder and a world in memory, and opens main frames on that folder. The
 * constructor redirects XDG_CONFIG_HOME and fills world with defaults; a test can change world
 * before WriteWorld puts it on disk together with the INI entries. Frames are made after that, and
 * the destructor puts the environment back.
 */
#include "FrameWorld.h"

#include <cstdlib>

#include "platform/IniProfile.h"
#include "ui/frame/CMainFrame.h"

namespace fs = std::filesystem;

FrameWorld::FrameWorld() {
    // The key file of the protected password stays in the test's folder.
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) {
        // The flag tells a variable set to an empty string from one not set at all, which the
        // destructor must restore differently. The value is copied because setenv can invalidate
        // the pointer from getenv.
        m_HadConfig = true;
        m_PreviousConfig = config;
    }
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    world.game = "GAME";
    world.turn = 1;
    world.player = "abc";
    world.visible.width = world.map.width = 40;
    world.visible.height = world.map.height = 30;
    world.governments = {Nation("abc", "Telonia"), Nation("xyz", "Varnu")};
    world.turnGovernments = {world.governments.front()};  // the own government only
}

// The environment belongs to the whole process, so a value left behind would reach the tests that
// run next.
FrameWorld::~FrameWorld() {
    if (m_HadConfig)
        setenv("XDG_CONFIG_HOME", m_PreviousConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// The id "abc", which is also world.player, gets relation "1"; other ids get "3".
rec::Government FrameWorld::Nation(const std::string& id, const std::string& nation) {
    rec::Government government;
    government.id = id;
    government.nation = nation;
    government.relation = id == "abc" ? "1" : "3";
    return government;
}

// The three turn entries take the same number, so setting world.turn before this call moves them
// together.
void FrameWorld::WriteWorld() {
    WriteProgram(world, dir.path());
    WriteIni("Settings", "LastGameName", world.game);
    WriteIni(world.game, "StartTurn", std::to_string(world.turn));
    WriteIni(world.game, "LastTurn", std::to_string(world.turn));
    WriteIni(world.game, "TurnNumber", std::to_string(world.turn));
    WriteIni(world.game, "IDPlayer", world.player);
    WriteIni(world.game, "Password", "secret12");
}

void FrameWorld::WriteIni(const std::string& section, const std::string& key, const std::string& value) {
    // A failed ASSERT leaves only this function; WriteWorld goes on to its next entry.
    ASSERT_TRUE(platform::WriteProfileString(dir / "teloni.ini", section, key, value));
}

std::string FrameWorld::Ini(const std::string& section, const std::string& key) const {
    // The default marks an absent key, which an empty string could not do.
    return platform::GetProfileString(dir / "teloni.ini", section, key, "<missing>");
}

fs::path FrameWorld::WriteReportOf(std::uint32_t turn, const std::string& name, const Report& report) {
    // Works on a copy, so world keeps its own turn.
    World next = world;
    next.turn = turn;
    const fs::path path = dir / world.game / "Report" / name;
    WriteReport(next, report, path);
    return path;
}

std::unique_ptr<CMainFrame> FrameWorld::MakeFrame() {
    // Taken before the move, which leaves pendingDialogs null. The fresh script made below serves
    // the next frame.
    dialogs = pendingDialogs.get();
    auto frame = std::make_unique<CMainFrame>(dir.path(), std::move(pendingDialogs));
    pendingDialogs = std::make_unique<FrameScriptedDialogs>();
    return frame;
}

// Answers needed during opening must be in pendingDialogs before this call, since all the steps
// run inside it. EXPECT is used because ASSERT cannot return from a function with a result; a
// failed step does not stop the next.
std::unique_ptr<CMainFrame> FrameWorld::OpenFrame() {
    std::unique_ptr<CMainFrame> frame = MakeFrame();
    EXPECT_TRUE(frame->InitFrame());
    EXPECT_TRUE(frame->OpenLastGame());
    EXPECT_TRUE(frame->CreateViews());
    return frame;
}
