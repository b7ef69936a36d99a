#pragma once
// A program folder for the main frame's tests: a builder world of game GAME
// in turn 1 (player "abc" of the nation "Telonia"), teloni.ini next to it,
// the user's key folder in the temporary folder, scripted messages and a
// registry of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FrameScriptedDialogs.h"
#include "ReportBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CRegistry.h"

class CMainFrame;

class FrameWorld : public ::testing::Test {
protected:
    FrameWorld();
    ~FrameWorld() override;

    static rec::Government Nation(const std::string& id, const std::string& nation);
    // The program folder with world and an INI that opens it at its turn.
    void WriteWorld();
    void WriteIni(const std::string& section, const std::string& key, const std::string& value);
    std::string Ini(const std::string& section, const std::string& key) const;
    // A report of world at turn into the game's Report folder as name.
    std::filesystem::path WriteReportOf(std::uint32_t turn, const std::string& name,
                                        const Report& report = {});
    // A frame on the folder whose dialogs the test scripts through dialogs.
    std::unique_ptr<CMainFrame> MakeFrame();
    // A frame opened as start-up opens it, with its views.
    std::unique_ptr<CMainFrame> OpenFrame();

    CScopedRegistry registry;
    TempDir dir;
    ScriptedMessages messages;
    World world;
    FrameScriptedDialogs* dialogs = nullptr;  // owned by the frame made last
    std::unique_ptr<FrameScriptedDialogs> pendingDialogs = std::make_unique<FrameScriptedDialogs>();

private:
    std::string m_PreviousConfig;
    bool m_HadConfig = false;
};
