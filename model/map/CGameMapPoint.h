#pragma once
// What is known of the terrain of one map cell.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/map/CGameMineral.h"

class CGameResource;
class CGameSurfaceType;

class CGameMapPoint {
public:
    CGameResource* GetMineralResource() const { return m_pMineral ? m_pMineral->GetResource() : nullptr; }
    std::int16_t GetMineralQuantity() const { return m_pMineral ? m_pMineral->m_nQuantity : 0; }

    // Null when the cell's terrain code names no surface type: such a cell is of
    // unknown terrain, and every cost and verdict treats it as a cell never seen.
    CGameSurfaceType* m_pSurfaceType = nullptr;
    std::unique_ptr<CGameMineral> m_pMineral;
    std::int32_t m_bVisible = 0;      // seen in the current turn
    std::int32_t m_bRiver = 0;        // the code begins with "-"; never reset
    std::int16_t m_nTerrainType = 0;  // 3 sea (second code character "0"), 2 land, 0 unknown

    // The terrain code as the map file gave it, so that a code the surface
    // types do not know is written back unchanged; "" for a cell known only
    // from a mineral record. The field is four bytes wide in the file, so the
    // code is kept inline, padded with NULs.
    std::array<char, 4> m_SurfaceCode{};
    std::string_view GetSurfaceCode() const {
        const char* begin = m_SurfaceCode.data();
        return {begin,
                static_cast<std::size_t>(std::find(begin, begin + m_SurfaceCode.size(), '\0') - begin)};
    }
};
