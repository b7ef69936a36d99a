#pragma once
// The owner-drawn building list of the building pages, without widgets: its
// layout in pixels, the selected, framed and first visible rows, the hit test,
// the scroll bar's machine and the rows' drawing.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/city/CArrayBuilding.h"
#include "ui/city/CityDrawing.h"

class CGameBuilding;
class CGameCity;
class CGameModel;

// The layout of the list from the pixel sizes of one dialog unit.
struct CBuildingLayout {
    int rowStep = 0, listX = 0, listY = 0, iconDx = 0, iconDy = 0, nameDy = 0, lineDy = 0;
    int textDx = 0, peopleDx = 0, valueDx = 0, clearX = 0, clearY = 0;
    static CBuildingLayout Of(double sx, double sy);
};

// The production line of a finished building: an icon of "sys1" (none when
// negative), a label, a value, and a note at the people column.
struct CBuildingLine {
    int icon = 0;
    std::string label, value;
    std::string ready;
    bool operator==(const CBuildingLine&) const = default;

    // The icon, then "Produce" and the output unless it is 0.
    static CBuildingLine Produce(int icon, int production);
};

class CBuildingList {
public:
    enum Category { Science, Money, Food, Production, Defence };
    enum ScrollCode { LineUp, LineDown, ThumbPosition, Other };
    static constexpr int kPictureW = 48, kPictureH = 36, kHitWidth = 248;

    explicit CBuildingList(Category category) : m_Category(category) {}

    void SetLayout(double sx, double sy) { m_Layout = CBuildingLayout::Of(sx, sy); }
    const CBuildingLayout& Layout() const { return m_Layout; }
    // The rows that fit below the list's top in a page of that inner height, minus one.
    void SetVisibleRows(int innerHeight);

    // A new list of the city's buildings; the selection on the first.
    void Rebuild(const CGameModel* model, const CGameCity* city);
    // Rebuilds when a listed building is gone, keeping the selection where it
    // still can be; true when it rebuilt.
    bool Revalidate(const CGameModel* model, const CGameCity* city);
    const CArrayBuilding& Buildings() const { return m_Buildings; }
    int Count() const { return m_Buildings.GetSize(); }

    int Selected() const { return m_nSelected; }
    int Framed() const { return m_nFramed; }
    int FirstVisible() const { return m_nFirstVisible; }
    int VisibleRows() const { return m_nVisibleRows; }
    int LastVisible() const;
    // The scroll bar: range 1..count and position selected + 1, or all 0 when empty.
    int ScrollPos() const { return Count() ? m_nSelected + 1 : 0; }

    // The top-left of a row's picture.
    CityPoint RowPoint(int row) const;
    // The visible row under a point; -1 for none.
    int HitRow(int x, int y) const;
    // Selects a row (a hit): true when it was not the selected one.
    bool Select(int row);
    // A scroll of the list's bar: true when the first visible row changed
    // (the whole page is repainted), else only the frame moved.
    bool OnScroll(ScrollCode code, int position);
    // The selection frame around a visible row.
    CityFrame SelectionFrame(int row) const;
    void SetFramed(int row) { m_nFramed = row; }

    // "Build stopped", "Ready: 1 turn" or "Ready: %u turns".
    static std::string ReadyText(std::uint32_t people, std::int32_t left);
    // The visible rows of the list, or the empty text at (30, 100); each
    // finished building's line comes from line. peopleOnlyInConstruction
    // writes "People: %u" only for buildings under construction.
    CityDrawing Draw(const CGameModel* model, const std::function<CBuildingLine(const CGameBuilding&)>& line,
                     const std::string& emptyText, bool peopleOnlyInConstruction = false) const;

private:
    void Fill(const CGameModel* model, const CGameCity* city);

    Category m_Category;
    CBuildingLayout m_Layout;
    CArrayBuilding m_Buildings;
    int m_nFramed = -1;
    int m_nFirstVisible = -1;
    int m_nSelected = -1;
    int m_nVisibleRows = 0;
};
