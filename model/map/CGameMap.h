#pragma once
// The map grid of the open game: per cell the terrain known so far, a mineral
// deposit, whether it is seen this turn, and the fixed and moving objects on it.
// The terrain of every cell ever seen lives in the game folder (map.dat and
// minerals.dat); the turn folder overlays what is seen this turn (visible.dat
// and the turn's minerals.dat).
//
// The size is process-wide (Reg().m_nMapWidth, m_nMapHeight) because the
// geometry functions wrap with it; the grid keeps the size it was made with and
// answers every cell outside it as unknown and empty, so nothing indexes past it.

#include <filesystem>
#include <vector>

#include "model/map/CGameMapCell.h"

class CGameObject;
class CMapResource;
class CGameSurfaceType;

class CGameMap {
public:
    // The size of the grid when a turn brings no visibility and no grid exists yet.
    static constexpr int kDefaultSize = 130;
    // Cells are addressed by signed 16-bit coordinates.
    static constexpr int kMaxSize = 32767;
    // A grid of more cells than 4096 x 4096 is refused before anything is
    // allocated: a header of a few bytes must not claim gigabytes.
    static constexpr long long kMaxCells = 4096LL * 4096LL;

    // Width and height 1 to kMaxSize, and at most kMaxCells cells in all.
    static bool IsValidSize(long long width, long long height) {
        return width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize &&
               width * height <= kMaxCells;
    }

    CGameMap() = default;
    CGameMap(const CGameMap&) = delete;
    CGameMap& operator=(const CGameMap&) = delete;
    ~CGameMap() = default;

    // Makes an empty grid of the process-wide size; refused (with a message)
    // when a grid exists or the size is out of range.
    void AllocMemoryForMap();
    void FreeMemoryForMap();
    // Replaces the grid by an empty one of that size and sets the process-wide
    // size. A size that is refused or cannot be allocated shows the message and
    // changes neither the grid nor the process-wide size.
    void SetMapSize(int width, int height);

    // The game's map.dat and minerals.dat, then the turn's visibility.
    bool ReadMap(const std::filesystem::path& gameDir, const std::filesystem::path& turnDir);
    // The turn's visible.dat and minerals.dat. A turn without visible.dat keeps
    // the grid as it is.
    bool ReadVisiblePoint(const std::filesystem::path& turnDir);
    // The game's map.dat and minerals.dat, each replaced whole or not at all.
    bool WriteMap(const std::filesystem::path& gameDir) const;
    void ClearVisiblePoints();
    // Every deposit looks its resource up once (see CGameMineral::FindIn).
    void FindMineralsIn(const CMapResource& resources);
    // The river flag and the terrain type from the point's surface type.
    static void SetPointType(CGameMapPoint* point);

    // New objects go to the head of the cell's list.
    void AddObject(int x, int y, CGameObject* object);
    void AddMoveObject(int x, int y, CGameObject* object);
    // Removes one occurrence (searched from the tail); an emptied list is dropped.
    void DeleteObject(int x, int y, const CGameObject* object);
    void DeleteMoveObject(int x, int y, const CGameObject* object);

    // The cell's surface type; null for a cell never seen and for a cell whose
    // terrain code is unknown, which every caller treats alike.
    CGameSurfaceType* GetSurfaceType(int x, int y) const;

    bool IsAllocated() const { return !m_Cells.empty(); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    // Asks for the cell ahead of its use (a hint only; nothing outside the grid).
    void Prefetch(int x, int y) const {
        if (IsInside(x, y)) __builtin_prefetch(&m_Cells[Index(x, y)]);
    }
    // Null outside the grid.
    CGameMapCell* GetCell(int x, int y) { return IsInside(x, y) ? &m_Cells[Index(x, y)] : nullptr; }
    const CGameMapCell* GetCell(int x, int y) const {
        return IsInside(x, y) ? &m_Cells[Index(x, y)] : nullptr;
    }
    // Null for a cell never seen.
    CGameMapPoint* GetPoint(int x, int y) const;
    // Null while nothing stands on the cell.
    CListMapObject* GetListObject(int x, int y) const;
    CListMapObject* GetListMoveObject(int x, int y) const;

private:
    struct ReadResult;
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(m_nHeight) +
               static_cast<std::size_t>(y);
    }
    // An empty grid of that size in place of the old one; false (the old one
    // kept) when it cannot be allocated.
    bool MakeGrid(int width, int height);
    ReadResult ReadCellRecords(const std::vector<std::uint8_t>& bytes, bool seen);
    ReadResult ReadMineralRecords(const std::vector<std::uint8_t>& bytes);
    static void AddTo(std::unique_ptr<CListMapObject>& list, CGameObject* object);
    static void DeleteFrom(std::unique_ptr<CListMapObject>& list, const CGameObject* object);

    // Column by column: the cells of column x are contiguous.
    std::vector<CGameMapCell> m_Cells;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
