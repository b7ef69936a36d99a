#pragma once
// The three pieces of work that must leave a game whole however they are
// interrupted, each on a small game in a program folder of its own: a report
// import (over the turn folder of an earlier import in half of the runs), an
// order save with settings.txt over an earlier save, and a game-base write of
// new cells and deposits. A seed prepares the old game in `program` (from the
// pristine folder copied there first); the work makes the new one.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "ScriptedMessages.h"
#include "StubCommands.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/COrderSystem.h"

struct InterruptedWork {
    std::function<void(std::mt19937&)> prepare;
    std::function<void()> work;
};

class InterruptedWrite : public ::testing::Test {
protected:
    InterruptedWrite();

    InterruptedWork ReportImport();
    InterruptedWork OrderSave();
    InterruptedWork GameBaseWrite();

    // Whether the game in `program` opens as the program opens it after the
    // repair: its game base, the turn of each turn folder, and the order file
    // when there is one; false too when a reader complained.
    ::testing::AssertionResult Opens();

    static void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    StubFactory stubs;
    COrderSystem orders;
    TempDir dir{TempDir::MemoryParent()};
    World world;
    std::filesystem::path pristine = dir / "pristine";
    std::filesystem::path program = dir / "program";
    std::filesystem::path orderPath;

private:
    // The program folder as it stands before any work, kept aside.
    void WritePristine();
};
