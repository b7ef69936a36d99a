/*
 * Gives a test a registry and model that are ready for use and empty of game objects. The
 * constructor links the two and creates the folders; the test then adds objects through small
 * builders, which return references for setting further fields. Two static encoders turn lists of
 * key and text into file images, which a test can write as they are or damage first. Files have to
 * be written before the code under test reads them.
 */
#pragma once
// A small model in memory for the information dialogs: types, groups and
// cells put straight into the collections, descrpt.dat in the turn folder and
// surface.dat in the game folder written byte by byte, message boxes scripted.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

// Base fixture; a test suite derives from it to reach the builders and the scripted messages.
class InfoWorld : public ::testing::Test {
protected:
    InfoWorld() {
        // The registry gets the address of a member, so code that goes through the registry sees
        // what the builders put into this model.
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        registry->m_strGameDir = dir / "G";
        registry->m_strTurnDir = dir / "G" / "Turn1";
        // The turn folder lies inside the game folder, so this one call creates both.
        std::filesystem::create_directories(registry->m_strTurnDir);
        model.m_GameMap.SetMapSize(10, 10);
    }

    // T is named by the caller and Map is deduced. The collection takes ownership of the new
    // object and hands back its address, so the reference is good only while the entry stays in
    // the collection.
    template <class T, class Map>
    T& Put(Map& map, const std::string& key) {
        T* stored = nullptr;
        map.Put(key, std::make_unique<T>(), &stored);
        return *stored;
    }
    // The code serves both as collection key and as field. The builders below do the same with
    // their code or id, so lookup and object agree.
    CGameResource& Resource(const std::string& code, const std::string& name) {
        CGameResource& r = Put<CGameResource>(model.m_MapResource, code);
        r.m_strCode = code;
        r.m_strName = name;
        return r;
    }
    CGameBuildingType& Type(const std::string& code, const std::string& name) {
        CGameBuildingType& t = Put<CGameBuildingType>(model.m_MapBuildingType, code);
        t.m_strCode = code;
        t.m_strName = name;
        return t;
    }
    CGameScience& Science(const std::string& code, const std::string& name) {
        CGameScience& s = Put<CGameScience>(model.m_MapScience, code);
        s.m_strCode = code;
        s.m_strName = name;
        return s;
    }
    CGameSurfaceType& Surface(const std::string& code, const std::string& name) {
        CGameSurfaceType& s = Put<CGameSurfaceType>(model.m_MapSurfaceType, code);
        s.m_strCode = code;
        s.m_strName = name;
        return s;
    }
    CGameGovernment& Government(const std::string& id, const std::string& name, const std::string& relation) {
        CGameGovernment& g = Put<CGameGovernment>(model.m_MapGovernment, id);
        g.m_strId = id;
        g.m_strName = name;
        g.m_strRelation = relation;
        return g;
    }
    CGameCity& City(const std::string& id, const std::string& name) {
        CGameCity& c = Put<CGameCity>(model.m_MapCity, id);
        c.m_strId = id;
        c.m_strName = name;
        return c;
    }
    CGameArmy& Army(const std::string& id, const std::string& name) {
        CGameArmy& a = Put<CGameArmy>(model.m_MapArmy, id);
        a.m_strId = id;
        a.m_strName = name;
        return a;
    }
    // The carrier is stored as an id only; the army or other carrier has to be added separately.
    CGameUnit& Unit(const std::string& id, const std::string& carrier) {
        CGameUnit& u = Put<CGameUnit>(model.m_MapUnit, id);
        u.m_strId = id;
        u.m_strCarrierId = carrier;
        return u;
    }
    CGameFleet& Fleet(const std::string& id, const std::string& name) {
        CGameFleet& f = Put<CGameFleet>(model.m_MapFleet, id);
        f.m_strId = id;
        f.m_strName = name;
        return f;
    }
    // As with units, the fleet id is a plain link and creates no fleet.
    CGameShip& Ship(const std::string& id, const std::string& fleet) {
        CGameShip& s = Put<CGameShip>(model.m_MapShip, id);
        s.m_strId = id;
        s.m_strFleetId = fleet;
        return s;
    }

    // descrpt.dat records {key, text} in order.
    static std::vector<std::uint8_t> Descriptions(const std::vector<std::pair<std::string, std::string>>& records) {
        std::vector<std::uint8_t> bytes;
        for (const auto& [key, text] : records) {
            RecordBuilder head(12);
            // The head is 12 bytes: up to 8 of key, then the text length at offset 8. {"w1",
            // "sword"} becomes 12 + 5 = 17 bytes. A longer key is cut to 8 so that it cannot run
            // into the length.
            head.Record().Text(0, key.substr(0, 8)).U32(8, static_cast<std::uint32_t>(text.size()));
            bytes.insert(bytes.end(), head.Bytes().begin(), head.Bytes().end());
            // The text has no terminator; the length in the head is the only mark of where the
            // next record starts.
            bytes.insert(bytes.end(), text.begin(), text.end());
        }
        return bytes;
    }
    void WriteDescriptions(const std::vector<std::pair<std::string, std::string>>& records) {
        WriteBytes(registry->m_strTurnDir / "descrpt.dat", Descriptions(records));
    }
    // surface.dat records {code, text}.
    static std::vector<std::uint8_t> Surfaces(const std::vector<std::pair<std::string, std::string>>& records) {
        std::vector<std::uint8_t> bytes;
        for (const auto& [code, text] : records) {
            RecordBuilder head(64);
            // Here the head is 64 bytes, with up to 4 of code at the front and the length in the
            // last four, at offset 60. {"+1", "plains"} becomes 64 + 6 = 70 bytes.
            head.Record().Text(0, code.substr(0, 4)).U32(60, static_cast<std::uint32_t>(text.size()));
            bytes.insert(bytes.end(), head.Bytes().begin(), head.Bytes().end());
            bytes.insert(bytes.end(), text.begin(), text.end());
        }
        return bytes;
    }
    void WriteSurfaces(const std::vector<std::pair<std::string, std::string>>& records) {
        WriteBytes(registry->m_strGameDir / "surface.dat", Surfaces(records));
    }

    // These members are constructed before the constructor body runs, which is why it can already
    // use the registry, the model and the folder.
    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
    TempDir dir;
};
