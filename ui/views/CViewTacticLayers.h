#pragma once
// How one picture of the tactical map is composed in the back buffer, layer
// by layer, from the model, the view's geometry and its state. No widget: the
// view calls the layers in its redraw, and tests call them on a recording
// canvas. The cells of the walk are kept from frame to frame, so a redraw of
// the same size allocates nothing.

#include <cstdint>
#include <vector>

#include "ui/views/CGameViewZone.h"
#include "ui/views/CViewTacticSheets.h"

class CGameCity;
class CGameMap;
class CGameMapPoint;
class CGameModel;
class CGameObject;
class CListMapObject;
class CViewGeometry;
class ICanvas;
struct CViewTacticState;

class CViewTacticLayers {
public:
    // Binds one frame and walks all its cells; the layers below draw with what was bound.
    void Begin(ICanvas& canvas, const CViewGeometry& geometry, CViewTacticState& state,
               const CViewTacticSheets& sheets, const CGameModel& model);
    // Binds one frame without walking its cells (the overlay and the blink's footprint need no walk).
    void Bind(ICanvas& canvas, const CViewGeometry& geometry, CViewTacticState& state,
              const CViewTacticSheets& sheets, const CGameModel& model);
    // Walks only the rows of cells that can draw between these two lines of
    // the back buffer (a part of the picture redrawn alone).
    void WalkBand(int top, int bottom);

    // Another canvas for the layers drawn next; the walk is kept.
    void SetCanvas(ICanvas& canvas) { m_pCanvas = &canvas; }

    // The whole picture in its order: terrain, city zones, overlay, groups, texts.
    void Compose();
    // What neither the cursor nor the blink changes: terrain and city zones.
    void DrawStatic();
    // What is drawn over them: the overlay, the groups and the texts.
    void DrawDynamic();

    void DrawTerrain();
    void DrawCityZones();
    void DrawOverlay();
    void DrawGroups();
    void DrawTexts();
    // Where the blinking draws or may draw: the selected group's cell and the
    // unit being unloaded, whatever the blink.
    void BlinkFootprint(ICanvas& footprint) const;

    // The offsets of city names and group labels from a tile's top-left
    // corner at the current zoom.
    static void NameOffset(int zoomLevel, int tileH, int* a, int* b);
    static void LabelOffset(int zoomLevel, int* c, int* d);

private:
    struct WalkCell {
        short x, y;  // map cell
        int px, py;  // tile's top-left corner in the back buffer
        const CGameMapPoint* point;
        const CListMapObject* fixed;
        const CListMapObject* moving;
        // Asked of the fixed list once per frame, since several layers need them.
        const CGameCity* ownedCity;
        bool cityOrRoad;
    };

    void Walk(int top, int bottom);
    void TerrainTile(const WalkCell& cell);
    void RiversAndRoads(const WalkCell& cell);
    void CityMarks(const WalkCell& cell);
    void GridAndShade(const WalkCell& cell);
    void Group(const WalkCell& cell);
    void Mover();
    void Label(const WalkCell& cell);
    void MineralAmount(const WalkCell& cell);

    bool ArmyShown(const CGameObject* army) const;
    void Tile(const CBitBuffer* sheet, int srcX, int srcY, int px, int py);
    void Sprite(const CBitBuffer* sheet, int srcX, int srcY, int px, int py);
    void Piece(int srcX, int srcY, int px, int py);

    ICanvas* m_pCanvas = nullptr;
    const CViewGeometry* m_pGeometry = nullptr;
    CViewTacticState* m_pState = nullptr;
    CViewTacticSheets m_sheets;
    const CGameModel* m_pModel = nullptr;
    const CGameMap* m_pMap = nullptr;
    std::vector<WalkCell> m_walk;
    CGameViewZone m_cityZone;
    char m_text[16] = {};
};
