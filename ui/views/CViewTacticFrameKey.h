#pragma once
// What a tactical map picture depends on beside the cursor, the overlay's
// zones and the blink: the model and its content generation, the sheets, the
// back buffer, the geometry and the options and modes the layers read. Under
// equal keys the kept layers hold, and two pictures differ only where the
// overlay and the blinking draw.

#include <cstdint>

class CBitBuffer;
class CGameModel;
class CGameObject;

struct CViewTacticFrameKey {
    const CGameModel* model = nullptr;
    std::uint64_t generation = 0;
    const CBitBuffer* sheets[5] = {};
    int bufferW = 0, bufferH = 0;
    int left = 0, top = 0, tileW = 0, tileH = 0, spriteW = 0, spriteH = 0;
    int mapW = 0, mapH = 0, areaW = 0, areaH = 0;
    const void* bufferBits = nullptr;
    int zoom = 0, grid = 0, citeZone = 0, routeMode = 0, mineralMode = 0;
    int showWarArmies = 0, showCivilArmies = 0, showCaravans = 0, showSpies = 0, showFleets = 0;
    char mineralFilter = 0;
    int mineralY = 0, mineralD = 0, mineralP = 0, mineralW = 0, mineralS = 0;
    // The route shown in the route mode and its two ends; null without one.
    const CGameObject* route = nullptr;
    int routeStartX = 0, routeStartY = 0, routeWalkX = 0, routeWalkY = 0;

    bool operator==(const CViewTacticFrameKey&) const = default;
};
