#pragma once
// A ground battle of the turn: it stands on its cell, carries its title and
// remembers its battle file, which the replay opens.

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/objects/CGameObject.h"

class CGameBattle : public CGameObject {
public:
    CGameBattle() : CGameObject(KIND_BATTLE) {}

    std::string GetName() const override { return m_strTitle; }
    short GetX() const override { return static_cast<short>(m_nX); }
    short GetY() const override { return static_cast<short>(m_nY); }

    std::uint32_t m_nBattleNumber = 0;  // n of "GB<n>.btl"
    std::string m_strTitle;
    std::filesystem::path m_strFilePath;
    std::int32_t m_nX = -1;
    std::int32_t m_nY = -1;
};
