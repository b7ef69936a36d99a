/*
 * Finds the place of a terrain tile in the picture from the surface code.
 */
#include "model/objects/CGameSurfaceType.h"

void CGameSurfaceType::SetPictureOffset() {
    struct Tile {
        char letter;
        std::int32_t x;
        std::int32_t y;
    };
    static constexpr Tile kTiles[] = {
        {'0', 96, 24}, {'1', 48, 0},   {'2', 0, 0},    {'3', 192, 0}, {'4', 144, 0},
        {'5', 240, 0}, {'6', 288, 0},  {'7', 336, 0},  {'8', 0, 24},  {'9', 48, 24},
        {'a', 96, 0},  {'l', 144, 24}, {'r', 192, 24},
    };
    // These offsets stay when the code is too short or its second character is not in the table;
    // an 'a' there gives (96, 0).
    m_nPictureX = 0;
    m_nPictureY = 96;
    if (m_strCode.size() < 2) return;
    for (const Tile& tile : kTiles) {
        if (tile.letter == m_strCode[1]) {
            m_nPictureX = tile.x;
            m_nPictureY = tile.y;
            return;
        }
    }
}
