/*
 * Keeps the map grid in memory and moves it between the game's files, the turn's files and the
 * cells. A read checks the header, makes the grid in the file's size, then lays cell records and
 * mineral records over it, so the grid must exist before records are placed. Terrain codes are
 * resolved to surface types through a table that lives for one read. Writing walks the grid and
 * stores just the cells that are known. Each cell also carries two object lists, which exist only
 * while they hold something.
 */
#include "model/map/CGameMap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <string>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameSurfaceType.h"
#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"
#include "platform/MessageBox.h"

namespace {

constexpr std::size_t kHeaderSize = 8;
// Column and row as 16-bit numbers at 0 and 2, then the terrain code in the last four bytes.
constexpr std::size_t kCellRecordSize = 8;
// The code takes bytes 0 to 5, the column is at 6, the row at 8 and the quantity at 16; the other
// bytes are not read.
constexpr std::size_t kMineralRecordSize = 36;

const char* const kMapFile = "map.dat";
const char* const kVisibleFile = "visible.dat";
const char* const kMineralFile = "minerals.dat";

const char* const kAllocError = "Error - CGameMap::AllocMemoryForMap()";
const char* const kMapSizeError = "CCGameMap::ReadMap() - Error. Wrong mapsize in map.dat file.";
const char* const kMapMineralError = "CCGameMap::ReadMap() - Error. Wrong data in minerals.dat file.";
const char* const kVisibleSizeError =
    "CCGameMap::ReadVisiblePoint() - Error. Wrong mapsize in visible.dat file.";
const char* const kVisibleError = "Error CGameMap::ReadVisiblePoint().";
const char* const kWriteError = "CGameMap::WriteMap().";

// The header of map.dat and visible.dat. It is refused when it is cut short,
// when a size is out of range, or when the file holds more cell records than
// the grid has cells.
bool ReadMapHeader(const platform::Bytes& bytes, int& width, int& height) {
    if (bytes.size() < kHeaderSize) return false;
    platform::ByteReader header(bytes.data(), kHeaderSize);
    std::uint32_t w = header.u32(0);
    std::uint32_t h = header.u32(4);
    if (!CGameMap::IsValidSize(w, h)) return false;
    // The division drops a trailing piece of a record, so a 28-byte file counts as 2 records and
    // passes here; ReadCellRecords then reports the 4 bytes left over as partial.
    std::size_t records = (bytes.size() - kHeaderSize) / kCellRecordSize;
    if (records > static_cast<std::size_t>(w) * h) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// A four-byte terrain code as one word, its first byte lowest, cut at the
// first NUL: the bytes after it are not kept. Worked in a register, so that
// the word is never stored byte by byte and read back whole.
std::uint32_t CodeWord(const std::uint8_t* bytes) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        // The bytes '1', '0', 0, '7' give 0x3031, the same word as "10" padded with zeros, so both
        // share one table entry.
        if (bytes[i] == 0) break;
        word |= std::uint32_t{bytes[i]} << (8 * i);
    }
    return word;
}

// Undoes CodeWord. A short code comes out padded with NULs, but one of four characters fills the
// array and has no terminator.
void StoreCode(std::uint32_t word, std::array<char, 4>& code) {
    for (std::size_t i = 0; i < code.size(); ++i) code[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
}

// The surface types of the terrain codes of a map file. A map holds a handful
// of distinct codes: each is looked up once, and a cell finds its code by one
// probe of a small open-addressed table keyed by the code's four bytes.
class TerrainCodes {
public:
    struct Terrain {
        std::uint32_t word = 0;
        // Needed beside the word, because an empty code gives word 0, which is a key like the
        // others and not the sign of a free slot.
        bool used = false;
        CGameSurfaceType* type = nullptr;
        bool river = false;
        std::int16_t terrainType = 0;
    };

    // The slot count must stay a power of two, since SlotOf uses the size less one as a bit mask;
    // Grow keeps this by doubling.
    explicit TerrainCodes(CGameModel* model) : m_model(model), m_slots(64) {}

    // `word` as CodeWord makes it.
    const Terrain& Find(std::uint32_t word) {
        // The reference points into the table and holds only until a later Find adds a code and
        // makes the table grow.
        const Terrain& slot = m_slots[SlotOf(word)];
        return slot.used ? slot : Add(word);
    }

private:
    // The product wraps at 32 bits and its upper half is kept. Word 1 gives 0x9E37, which the mask
    // of a 64-slot table turns into slot 55.
    static std::size_t Hash(std::uint32_t word) { return (word * 0x9E3779B1u) >> 16; }

    // The slot that holds the code, or the empty slot where it belongs.
    std::size_t SlotOf(std::uint32_t word) const {
        const std::size_t mask = m_slots.size() - 1;
        // Collisions move on to the next slot, from the last back to slot 0. The search ends
        // because Add keeps at least half of the slots free.
        std::size_t i = Hash(word) & mask;
        while (m_slots[i].used && m_slots[i].word != word) i = (i + 1) & mask;
        return i;
    }

    [[gnu::noinline]] const Terrain& Add(std::uint32_t word) {
        // Growing comes before the slot is chosen, as it moves the entries. With 64 slots the 33rd
        // code triggers it: 2 * 33 is more than 64.
        if (2 * (m_used + 1) > m_slots.size()) Grow();
        Terrain& slot = m_slots[SlotOf(word)];
        slot = Resolve(word);
        ++m_used;
        return slot;
    }

    // Runs SetPointType on a throwaway point, so cells read from a file follow the same terrain
    // rule as any other point. A code without a surface type is remembered too, with a null type.
    Terrain Resolve(std::uint32_t word) const {
        CGameMapPoint sample;
        StoreCode(word, sample.m_SurfaceCode);
        sample.m_pSurfaceType =
            m_model ? m_model->GetSurfaceType(std::string(sample.GetSurfaceCode())) : nullptr;
        CGameMap::SetPointType(&sample);
        return {word, true, sample.m_pSurfaceType, sample.m_bRiver != 0, sample.m_nTerrainType};
    }

    void Grow() {
        // After the swap m_slots is the empty doubled table and old holds the entries. Each must
        // be placed anew, because the wider mask can change its slot.
        std::vector<Terrain> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const Terrain& terrain : old)
            if (terrain.used) m_slots[SlotOf(terrain.word)] = terrain;
    }

    CGameModel* m_model;
    std::vector<Terrain> m_slots;
    std::size_t m_used = 0;
};

}  // namespace

// The callers treat the two differently: a record outside the grid brings a message and the read
// goes on, while a partial file makes that read fail.
struct CGameMap::ReadResult {
    bool outside = false;  // a record named a cell outside the grid and was skipped
    bool partial = false;  // the file ends inside a record
};

// The new cells are built aside and swapped in only once the memory is there, so a failure keeps
// the old grid and its size. On success the old cells go, with their points, deposits and object
// lists.
bool CGameMap::MakeGrid(int width, int height) {
    std::vector<CGameMapCell> cells;
    try {
        cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        platform::ShowMessage(kAllocError);
        return false;
    }
    m_Cells.swap(cells);
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

// Takes the size from the registry and refuses to replace an existing grid; SetMapSize is the call
// that replaces one.
void CGameMap::AllocMemoryForMap() {
    const int width = Reg().m_nMapWidth;
    const int height = Reg().m_nMapHeight;
    if (IsAllocated() || !IsValidSize(width, height)) {
        platform::ShowMessage(kAllocError);
        return;
    }
    MakeGrid(width, height);
}

void CGameMap::FreeMemoryForMap() {
    // Swapping with an empty vector gives the memory back, which clear() would not promise. The
    // registry keeps its sizes.
    std::vector<CGameMapCell>().swap(m_Cells);
    m_nWidth = 0;
    m_nHeight = 0;
}

void CGameMap::SetMapSize(int width, int height) {
    if (!IsValidSize(width, height)) {
        platform::ShowMessage(kAllocError);
        return;
    }
    // The registry is changed only after the grid is made, so the two agree. Nothing is returned,
    // so the readers compare the grid's size with the wanted one afterwards.
    if (!MakeGrid(width, height)) return;
    Reg().m_nMapWidth = width;
    Reg().m_nMapHeight = height;
}

// Expects a header already accepted by ReadMapHeader and a grid of that size. With `seen` the
// cells are also marked visible; without it their visibility is left alone.
CGameMap::ReadResult CGameMap::ReadCellRecords(const platform::Bytes& bytes, bool seen) {
    ReadResult result;
    TerrainCodes codes(TheModel());
    const std::size_t end = bytes.size();
    std::size_t offset = kHeaderSize;
    for (; offset + kCellRecordSize <= end; offset += kCellRecordSize) {
        platform::ByteReader record(bytes.data() + offset, kCellRecordSize);
        CGameMapCell* cell = GetCell(record.i16(0), record.i16(2));
        if (!cell) {
            result.outside = true;
            continue;
        }
        const std::uint32_t word = CodeWord(bytes.data() + offset + 4);
        const TerrainCodes::Terrain& terrain = codes.Find(word);
        CGameMapPoint& point = cell->Know();
        // The code is kept even when no surface type was found for it, so that WriteMap can still
        // write the cell.
        StoreCode(word, point.m_SurfaceCode);
        point.m_pSurfaceType = terrain.type;
        if (terrain.type) {
            if (terrain.river) point.m_bRiver = 1;
            point.m_nTerrainType = terrain.terrainType;
        }
        if (seen) point.m_bVisible = 1;
    }
    // The loop stops where a whole record no longer fits. In a 28-byte file it reads those at 8
    // and 16 and stops at 24, which is short of the end. The records read before that stay in the
    // grid.
    result.partial = offset < end;
    return result;
}

CGameMap::ReadResult CGameMap::ReadMineralRecords(const platform::Bytes& bytes) {
    ReadResult result;
    const std::size_t end = bytes.size();
    // This file has no header, so records start at byte 0 and an empty file is a valid list of no
    // deposits.
    std::size_t offset = 0;
    for (; offset + kMineralRecordSize <= end; offset += kMineralRecordSize) {
        platform::ByteReader record(bytes.data() + offset, kMineralRecordSize);
        CGameMapCell* cell = GetCell(record.i16(6), record.i16(8));
        if (!cell) {
            result.outside = true;
            continue;
        }
        CGameMapPoint& point = cell->Know();
        std::string code = record.text(0, 6);
        std::int16_t quantity = record.i16(16);
        // A known deposit is changed in place, so pointers to it stay valid and the turn's file
        // can update what the game's file gave.
        if (point.m_pMineral) {
            point.m_pMineral->SetCode(std::move(code));
            point.m_pMineral->m_nQuantity = quantity;
        } else {
            point.m_pMineral = std::make_unique<CGameMineral>(std::move(code), quantity);
        }
    }
    result.partial = offset < end;
    return result;
}

bool CGameMap::ReadVisiblePoint(const std::filesystem::path& turnDir) {
    platform::Bytes bytes;
    platform::FileStatus status = platform::ReadWholeFile(turnDir / kVisibleFile, bytes);
    if (status == platform::FileStatus::Missing) {
        // A turn that saw nothing leaves the known map alone: resetting it here
        // would let the next WriteMap put an empty map over the game's map.dat.
        if (!IsAllocated()) SetMapSize(kDefaultSize, kDefaultSize);
        return true;
    }
    int width = 0, height = 0;
    if (status != platform::FileStatus::Ok || !ReadMapHeader(bytes, width, height)) {
        platform::ShowMessage(kVisibleSizeError);
        return false;
    }
    // A grid of the right size is kept, so the turn's cells are laid over the terrain already
    // known; another size starts from an empty grid.
    if (!IsAllocated() || width != m_nWidth || height != m_nHeight) SetMapSize(width, height);
    // A grid that could not be made in the file's size keeps the old one, which the records do not fit.
    if (!IsAllocated() || width != m_nWidth || height != m_nHeight) return false;

    ReadResult cells = ReadCellRecords(bytes, true);
    if (cells.outside) platform::ShowMessage(kVisibleSizeError);
    if (cells.partial) {
        platform::ShowMessage(kVisibleError);
        return false;
    }

    status = platform::ReadWholeFile(turnDir / kMineralFile, bytes);
    // No mineral file means no deposits to report, which counts as success.
    if (status == platform::FileStatus::Missing) return true;
    ReadResult minerals;
    if (status == platform::FileStatus::Ok) minerals = ReadMineralRecords(bytes);
    if (status != platform::FileStatus::Ok || minerals.outside || minerals.partial)
        platform::ShowMessage(kVisibleError);
    return status == platform::FileStatus::Ok && !minerals.partial;
}

bool CGameMap::ReadMap(const std::filesystem::path& gameDir, const std::filesystem::path& turnDir) {
    platform::Bytes bytes;
    platform::FileStatus status = platform::ReadWholeFile(gameDir / kMapFile, bytes);
    if (status != platform::FileStatus::Missing) {
        int width = 0, height = 0;
        if (status != platform::FileStatus::Ok || !ReadMapHeader(bytes, width, height)) {
            platform::ShowMessage(kMapSizeError);
            return false;
        }
        // Makes a fresh grid even when the size is unchanged, which drops the cells' object lists;
        // objects therefore have to be placed on the map after this read.
        SetMapSize(width, height);
        if (!IsAllocated() || width != m_nWidth || height != m_nHeight) return false;
        ReadResult cells = ReadCellRecords(bytes, false);
        if (cells.outside) platform::ShowMessage(kMapSizeError);
        if (cells.partial) return false;

        status = platform::ReadWholeFile(gameDir / kMineralFile, bytes);
        // Without the game's deposits the turn's visibility is left to the turn read.
        if (status == platform::FileStatus::Missing) return true;
        ReadResult minerals;
        if (status == platform::FileStatus::Ok) minerals = ReadMineralRecords(bytes);
        if (status != platform::FileStatus::Ok || minerals.outside || minerals.partial)
            platform::ShowMessage(kMapMineralError);
        if (status != platform::FileStatus::Ok || minerals.partial) return false;
    }
    // The turn is read last so that its cells and deposits override the game's. Its failures do
    // not change the answer, which speaks for the game's files.
    ReadVisiblePoint(turnDir);
    return true;
}

// Builds both files in memory before writing either, and writes the minerals only when the map was
// stored. Visibility is not saved.
bool CGameMap::WriteMap(const std::filesystem::path& gameDir) const {
    if (!IsAllocated()) {
        // No grid to write: the game's files stay as they are.
        platform::ShowMessage(kWriteError);
        return false;
    }
    platform::Bytes map;
    platform::Bytes minerals;
    platform::ByteWriter header(map);
    header.u32(0, static_cast<std::uint32_t>(m_nWidth));
    header.u32(4, static_cast<std::uint32_t>(m_nHeight));
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            const CGameMapPoint* point = m_Cells[Index(x, y)].GetPoint();
            if (!point) continue;
            // A cell known only from a deposit has no terrain to write.
            const std::string_view code = point->m_pSurfaceType
                                              ? std::string_view(point->m_pSurfaceType->m_strCode)
                                              : point->GetSurfaceCode();
            if (!code.empty()) {
                // At most one record is added per cell, so the file stays within the count that
                // ReadMapHeader accepts.
                platform::ByteWriter record(map, map.size());
                record.i16(0, static_cast<std::int16_t>(x));
                record.i16(2, static_cast<std::int16_t>(y));
                record.text(4, 4, code);
            }
            if (const CGameMineral* mineral = point->m_pMineral.get()) {
                platform::ByteWriter record(minerals, minerals.size());
                record.text(0, 6, mineral->GetCode());
                record.i16(6, static_cast<std::int16_t>(x));
                record.i16(8, static_cast<std::int16_t>(y));
                record.i16(16, mineral->m_nQuantity);
                // The fields end at byte 18, but the reader steps by 36, so the record has to take
                // up its full size.
                record.reserve(kMineralRecordSize);
            }
        }
    }
    if (!platform::WriteFileAtomic(gameDir / kMapFile, map) ||
        !platform::WriteFileAtomic(gameDir / kMineralFile, minerals)) {
        platform::ShowMessage(kWriteError);
        return false;
    }
    return true;
}

// Reaches only the deposits present now; those read later need another call.
void CGameMap::FindMineralsIn(const CMapResource& resources) {
    for (CGameMapCell& cell : m_Cells) {
        CGameMapPoint* point = cell.GetPoint();
        if (point && point->m_pMineral) point->m_pMineral->FindIn(resources);
    }
}

// Only the mark is taken away: terrain and deposits stay known.
void CGameMap::ClearVisiblePoints() {
    for (CGameMapCell& cell : m_Cells) {
        if (CGameMapPoint* point = cell.GetPoint()) point->m_bVisible = 0;
    }
}

// A leading '-' marks a river and a '0' as second character gives terrain type 3, otherwise 2. So
// "-0" is a river of type 3, while "A1" or a single character gives 2. The river flag is only
// raised here, and a point without a surface type is left untouched.
void CGameMap::SetPointType(CGameMapPoint* point) {
    if (!point || !point->m_pSurfaceType) return;
    const std::string& code = point->m_pSurfaceType->m_strCode;
    if (!code.empty() && code[0] == '-') point->m_bRiver = 1;
    point->m_nTerrainType = code.size() > 1 && code[1] == '0' ? 3 : 2;
}

void CGameMap::AddTo(std::unique_ptr<CListMapObject>& list, CGameObject* object) {
    if (!list) list = std::make_unique<CListMapObject>();
    list->AddHead(object);
}

void CGameMap::DeleteFrom(std::unique_ptr<CListMapObject>& list, const CGameObject* object) {
    if (!list) return;
    list->RemoveObject(object);
    // An empty list is dropped, so a null pointer stands for no objects, and a list pointer
    // obtained earlier is dead once its last object is removed.
    if (list->IsEmpty()) list.reset();
}

// Coordinates outside the grid are ignored without a message. Removal looks only in the cell it is
// given, so an object must be deleted at the place where it was added.
void CGameMap::AddObject(int x, int y, CGameObject* object) {
    if (CGameMapCell* cell = GetCell(x, y)) AddTo(cell->m_pListObject, object);
}

void CGameMap::AddMoveObject(int x, int y, CGameObject* object) {
    if (CGameMapCell* cell = GetCell(x, y)) AddTo(cell->m_pListMoveObject, object);
}

void CGameMap::DeleteObject(int x, int y, const CGameObject* object) {
    if (CGameMapCell* cell = GetCell(x, y)) DeleteFrom(cell->m_pListObject, object);
}

void CGameMap::DeleteMoveObject(int x, int y, const CGameObject* object) {
    if (CGameMapCell* cell = GetCell(x, y)) DeleteFrom(cell->m_pListMoveObject, object);
}

CGameMapPoint* CGameMap::GetPoint(int x, int y) const {
    // The grid hands out its points for change also through a const map, as the
    // views and rules read and mark them alike.
    CGameMapCell* cell = const_cast<CGameMap*>(this)->GetCell(x, y);
    // Null means either a place outside the grid or a cell about which nothing is known yet.
    return cell ? cell->GetPoint() : nullptr;
}

CGameSurfaceType* CGameMap::GetSurfaceType(int x, int y) const {
    const CGameMapPoint* point = GetPoint(x, y);
    return point ? point->m_pSurfaceType : nullptr;
}

// Null for a place outside the grid and for a cell without objects alike. The cell keeps
// ownership, so the pointer does not outlive the grid.
CListMapObject* CGameMap::GetListObject(int x, int y) const {
    const CGameMapCell* cell = GetCell(x, y);
    return cell ? cell->m_pListObject.get() : nullptr;
}

CListMapObject* CGameMap::GetListMoveObject(int x, int y) const {
    const CGameMapCell* cell = GetCell(x, y);
    return cell ? cell->m_pListMoveObject.get() : nullptr;
}
