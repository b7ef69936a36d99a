#pragma once
// A model on an empty 130 x 130 map with a turn folder, the player "abc" and a
// foreign government "xyz", for the tests of the group collections and the
// model's lookups. Cities and buildings are made by hand and hung into their
// cells; the group files are written from the world builder's records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldRecords.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

class CMapGroupFixture : public ::testing::Test {
protected:
    CMapGroupFixture() {
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        registry->m_strTurnDir = turn.path();
        model.m_GameMap.SetMapSize(130, 130);
        AddGovernment("abc", "1");
        AddGovernment("xyz", "4");
    }

    CGameGovernment* AddGovernment(const std::string& id, const std::string& relation) {
        auto government = std::make_unique<CGameGovernment>();
        government->m_strId = id;
        government->m_strRelation = relation;
        CGameGovernment* stored = government.get();
        model.m_MapGovernment.Put(id, std::move(government));
        return stored;
    }

    CGameCity* AddCity(const std::string& id, short x, short y) {
        auto city = std::make_unique<CGameCity>();
        city->m_strId = id;
        city->m_nX = x;
        city->m_nY = y;
        CGameCity* stored = city.get();
        model.m_MapCity.Put(id, std::move(city));
        model.AddObject(x, y, stored);
        return stored;
    }

    CGameBuilding* AddBuilding(const std::string& id, const std::string& type, short x, short y,
                               bool finished) {
        auto building = std::make_unique<CGameBuilding>();
        building->m_strId = id;
        building->m_strType = type;
        building->m_nX = x;
        building->m_nY = y;
        building->m_bFinished = finished ? 1 : 0;
        CGameBuilding* stored = building.get();
        model.m_MapBuilding.Put(id, std::move(building));
        model.AddObject(x, y, stored);
        return stored;
    }

    template <class Record>
    void WriteTurnFile(const std::string& name, const std::vector<Record>& records, std::size_t cut = 0) {
        rec::Bytes bytes = rec::FileBytes(records);
        bytes.resize(bytes.size() - cut);
        WriteBytes(turn / name, bytes);
    }

    // The moving objects of a cell, head first; empty when the cell has no list.
    std::vector<CGameObject*> MovingAt(int x, int y) const {
        const CListMapObject* list = model.m_GameMap.GetListMoveObject(x, y);
        return list ? std::vector<CGameObject*>(list->begin(), list->end()) : std::vector<CGameObject*>();
    }

    CScopedRegistry registry;
    CGameModel model;
    TempDir turn;
    ScriptedMessages messages;
};
