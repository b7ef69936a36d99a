#pragma once
// What the tactical map's picture depends on beside the model and the
// geometry: the view options, the tool modes, the blink and the selection.

#include <string>

#include "ui/views/CGameViewZone.h"

class CGameObject;
class CGameUnit;

struct CViewTacticState {
    enum ZoomLevel { kLarge = 1, kNormal = 2, kSmall = 3 };

    int m_nZoomLevel = kNormal;
    int m_nSpriteWidth = 48;
    int m_nSpriteHeight = 36;

    int m_bShowTip = 1;
    int m_bSurfaceTip = 0;
    int m_bShowGrid = 0;
    int m_bShowWarArmies = 1;
    int m_bShowCivilArmies = 1;
    int m_bShowCaravans = 1;
    int m_bShowSpies = 1;
    int m_bShowFleets = 1;

    int m_bBlinkOn = 0;
    int m_bPointMode = 0;
    int m_bRouteMode = 0;
    int m_bPathEdit = 0;
    int m_bCiteZoneMode = 0;
    int m_bMineralMode = 0;
    int m_bEnemyView = 0;

    char m_cMineralFilter = '*';
    int m_bMineralY = 0;
    int m_bMineralD = 0;
    int m_bMineralP = 0;
    int m_bMineralW = 0;
    int m_bMineralS = 0;

    CGameViewZone m_zone;
    CGameObject* m_pSelected = nullptr;
    // The unit being unloaded and the cell where it is drawn (-1, -1: none).
    const CGameUnit* m_pMover = nullptr;
    int m_nMoverX = -1;
    int m_nMoverY = -1;
};
