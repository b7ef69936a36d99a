#pragma once
// A game folder on a 10 x 10 map with the player "abc", an ally "xyz" and a
// scripted message box, for the city and building collections: a test lays a
// turn out with the world builder, opens it (its folder, turn number and
// visible cells), reads a collection and closes the turn as the model does
// before the next one.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

class TurnMemoryFixture : public ::testing::Test {
protected:
    static constexpr int kGridSize = 10;

    TurnMemoryFixture() {
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        registry->m_strGameDir = dir / "GAME";
        AddGovernment("abc", "1");
        AddGovernment("xyz", "2");
    }

    // A world of that turn whose visible cells are the given ones.
    static World TurnWorld(std::uint32_t turn, const std::vector<rec::MapCell>& seen) {
        World world;
        world.turn = turn;
        world.visible = {kGridSize, kGridSize, seen};
        return world;
    }

    std::filesystem::path TurnDir(std::uint32_t turn) {
        return registry->m_strGameDir / ("Turn" + std::to_string(turn));
    }

    // Writes the world's turn folder and makes it the current turn, with its visible cells.
    void OpenTurn(const World& world) {
        registry->m_nTurnNumber = world.turn;
        registry->m_strTurnDir = TurnDir(world.turn);
        WriteTurn(world, registry->m_strTurnDir);
        ASSERT_TRUE(model.m_GameMap.ReadVisiblePoint(registry->m_strTurnDir));
    }

    // What the model does with these collections before it reads another turn.
    void CloseTurn() {
        model.m_MapBuilding.RemoveBuildingsFromMap();
        model.m_MapCity.RemoveCitiesFromMap();
        model.m_MapBuilding.Clear();
        model.m_MapCity.Clear();
        model.m_GameMap.ClearVisiblePoints();
    }

    CGameGovernment* AddGovernment(const std::string& id, const std::string& relation) {
        auto government = std::make_unique<CGameGovernment>();
        government->m_strId = id;
        government->m_strRelation = relation;
        CGameGovernment* stored = nullptr;
        model.m_MapGovernment.Put(id, std::move(government), &stored);
        return stored;
    }

    // The fixed objects of a cell, head first; empty when the cell has no list.
    std::vector<CGameObject*> FixedAt(int x, int y) const {
        const CListMapObject* list = model.m_GameMap.GetListObject(x, y);
        return list ? std::vector<CGameObject*>(list->begin(), list->end()) : std::vector<CGameObject*>();
    }

    // Every object on every cell's fixed list, once per entry.
    std::size_t FixedEntries() const {
        std::size_t entries = 0;
        for (int x = 0; x < kGridSize; ++x) {
            for (int y = 0; y < kGridSize; ++y) entries += FixedAt(x, y).size();
        }
        return entries;
    }

    CScopedRegistry registry;
    FakeHost host{*registry};
    CGameModel model;
    ScriptedMessages messages;
    TempDir dir;
};
