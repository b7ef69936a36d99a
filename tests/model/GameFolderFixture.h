#pragma once
// A model on an empty 130 x 130 map with a game folder and its turn folder
// (turn 3), the player "abc", a fake host for pictures and scripted message
// boxes: the ground of the tests of the type, government and route
// collections. Files are written from the world builder's records.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldRecords.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

class GameFolderFixture : public ::testing::Test {
protected:
    GameFolderFixture() {
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        registry->m_strExeDir = dir.path();
        registry->m_strGameName = "G";
        registry->m_strGameDir = dir / "G";
        registry->m_nTurnNumber = 3;
        registry->m_strTurnDir = dir / "G" / "Turn3";
        std::filesystem::create_directories(registry->m_strTurnDir);
        model.m_GameMap.SetMapSize(130, 130);
    }

    std::filesystem::path GameFile(const std::string& name) { return registry->m_strGameDir / name; }
    std::filesystem::path TurnFile(const std::string& name) { return registry->m_strTurnDir / name; }

    // The records one after another, without the last `cut` bytes.
    template <class Record>
    static rec::Bytes Records(const std::vector<Record>& records, std::size_t cut = 0) {
        rec::Bytes bytes = rec::FileBytes(records);
        bytes.resize(bytes.size() - cut);
        return bytes;
    }
    template <class Record>
    void WriteGameFile(const std::string& name, const std::vector<Record>& records, std::size_t cut = 0) {
        WriteBytes(GameFile(name), Records(records, cut));
    }
    template <class Record>
    void WriteTurnFile(const std::string& name, const std::vector<Record>& records, std::size_t cut = 0) {
        WriteBytes(TurnFile(name), Records(records, cut));
    }

    CScopedRegistry registry;
    CGameModel model;
    FakeHost host{*registry};
    ScriptedMessages messages;
    TempDir dir;
};
