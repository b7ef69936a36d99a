#pragma once
// A game G in a program folder D at turn 12, with a 20 x 20 grid and scripted
// message boxes: the ground of the event and battle list tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BattleFileBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

class TurnFolderFixture : public ::testing::Test {
protected:
    static constexpr int kGridSize = 20;

    TurnFolderFixture() {
        registry->m_pGameModel = &model;
        registry->m_strExeDir = dir.path();
        registry->m_strGameName = "G";
        registry->m_strGameDir = dir / "G";
        registry->m_nTurnNumber = 12;
        registry->m_strTurnDir = dir / "G" / "Turn12";
        std::filesystem::create_directories(registry->m_strTurnDir);
        model.m_GameMap.SetMapSize(kGridSize, kGridSize);
    }

    std::filesystem::path TurnFile(const std::string& name) { return registry->m_strTurnDir / name; }

    // A battle of army P (side A) against army Q (side B) on a cell, with one
    // fighter a side and one event.
    static BattleFileBuilder Battle(const std::string& nameA, const std::string& nameB,
                                    std::uint16_t turnTime, std::int16_t x, std::int16_t y) {
        BattleFileBuilder b;
        b.header.armyIdA = "abcg1";
        b.header.armyIdB = "xyzg2";
        b.header.x = x;
        b.header.y = y;
        b.header.turnTime = turnTime;
        b.sideA = {"abcg1", nameA, 4, x, y, "c", 0, ""};
        b.sideB = {"xyzg2", nameB, 2, x, y, "a", 0, ""};
        for (const char* owner : {"abc", "xyz"}) {
            BattleFileBuilder::Fighter fighter;
            fighter.id = std::string(owner) + "u1";
            fighter.ownerId = owner;
            fighter.name = "Archers";
            fighter.people = 100;
            b.AddFighter(fighter);
        }
        b.AddEvent('1', "abcu1", "xyzu1", 3, 10);
        return b;
    }

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    TempDir dir;
};
