#pragma once
// The process-wide objects of the program, reached through one registry so that
// tests can install their own. Pointers to upper-layer objects are only
// forward-declared here: the model never calls into them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/collections/CIdTables.h"

class CGameModel;
class IGameHost;
class COrderSystem;
class CScreenBitmap;
class CMainFrame;
class CGameCity;
class CCityFrame;

class CRegistry {
public:
    std::string m_strIDPlayer;  // the player's own government id
    std::string m_strPassword;
    int m_nMapWidth = 130;
    int m_nMapHeight = 130;

    // The folders every file reader works in: the program folder, the game
    // folder (program folder / game name) and the turn folder (game folder /
    // "Turn<n>"), kept by the main frame.
    std::filesystem::path m_strExeDir;
    std::string m_strGameName;
    std::filesystem::path m_strGameDir;
    std::filesystem::path m_strTurnDir;
    std::uint32_t m_nTurnNumber = 0;
    CIdTables m_Ids;

    CGameModel* m_pGameModel = nullptr;
    IGameHost* m_pHost = nullptr;
    COrderSystem* m_pOrderSystem = nullptr;
    CScreenBitmap* m_pScreenBitmap = nullptr;
    CMainFrame* m_pMainFrame = nullptr;
    // The units chosen for the battle simulation's defined armies, yours [0] and
    // the enemy's [1], by id: they outlive the dialog and the turn they came from.
    std::vector<std::string> m_SimChosenUnits[2];
    // The city shown in the city window, null while none is open: the one test
    // of whether the window is open. The frame is only meaningful while it is set.
    CGameCity* g_pCurrentCity = nullptr;
    CCityFrame* g_pCityFrame = nullptr;
};

// The registry in force. A default one exists from the start.
CRegistry& Reg();
// Installs another registry (tests) and returns the previous one; null restores the default.
CRegistry* InstallRegistry(CRegistry* registry);

inline const std::string& GetIDPlayer() { return Reg().m_strIDPlayer; }

// Installs a fresh registry for the lifetime of a scope.
class CScopedRegistry {
public:
    CScopedRegistry() : m_pPrevious(InstallRegistry(&m_Registry)) {}
    ~CScopedRegistry() { InstallRegistry(m_pPrevious); }
    CScopedRegistry(const CScopedRegistry&) = delete;
    CScopedRegistry& operator=(const CScopedRegistry&) = delete;
    CRegistry& operator*() { return m_Registry; }
    CRegistry* operator->() { return &m_Registry; }

private:
    CRegistry m_Registry;
    CRegistry* m_pPrevious;
};
