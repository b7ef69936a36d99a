// Feeds arbitrary bytes to the map readers: the input is cut into the game's
// map.dat and minerals.dat and the turn's visible.dat and minerals.dat, each
// present or missing, and read as a game opening reads them (ReadMap, which
// goes on to ReadVisiblePoint), then once more as a turn opening reads the
// turn (ReadVisiblePoint on the grid made). A map that was read is written
// with WriteMap and read again: it must tell the same of every cell, and a
// second writing must give the same files, or the target aborts. Files on a
// memory file system.
//
// Layout: byte 0 says which files are present (bit k for file k), bytes 1..6
// the lengths of the first three files (16 bits each, cut to what is left),
// the rest of the input is their bytes and then the fourth file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CGameMineral.h"
#include "model/objects/CGameSurfaceType.h"
#include "platform/ByteCodec.h"
#include "platform/FileOps.h"

namespace fs = std::filesystem;

namespace {

// A grid whose every cell is made and later walked costs its size per input;
// sizes past this many cells are skipped here, so that the target stays fast.
// The size limits themselves are the unit tests' matter.
constexpr std::uint64_t kMaxFuzzCells = 1 << 14;

struct World {
    CScopedRegistry reg;
    CGameModel model;
    fs::path game, turn;

    World() {
        AnswerMessagesOk();
        reg->m_pGameModel = &model;
        game = FuzzFolder("map-fuzz") / "game";
        turn = game / "Turn1";
        fs::create_directories(turn);
        for (const char* code : {"-0a", "p1", "l2", "a0"}) {
            auto type = std::make_unique<CGameSurfaceType>();
            type->m_strCode = code;
            model.m_MapSurfaceType.Put(code, std::move(type));
        }
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// What the files say of a known cell: its terrain code as WriteMap writes
// it, its deposit, and whether the turn sees it. A text that fills its whole
// field is written one byte shorter, with its terminator: the first writing
// may shorten it, and the facts are taken as the field keeps them.
struct CellFacts {
    int x = 0, y = 0;
    std::string code;
    bool visible = false;
    bool deposit = false;
    std::string mineral;
    std::int16_t quantity = 0;
    bool operator==(const CellFacts&) const = default;
};

std::string Kept(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, std::min(text.size(), width - 1)));
}

std::vector<CellFacts> Facts(const CGameMap& map) {
    std::vector<CellFacts> facts;
    for (int x = 0; x < map.GetWidth(); ++x) {
        for (int y = 0; y < map.GetHeight(); ++y) {
            const CGameMapPoint* point = map.GetPoint(x, y);
            if (!point) continue;
            CellFacts cell;
            cell.x = x;
            cell.y = y;
            cell.code = Kept(point->m_pSurfaceType ? std::string_view(point->m_pSurfaceType->m_strCode)
                                                   : point->GetSurfaceCode(),
                             4);
            cell.visible = point->m_bVisible != 0;
            if (const CGameMineral* mineral = point->m_pMineral.get()) {
                cell.deposit = true;
                cell.mineral = Kept(mineral->GetCode(), 6);
                cell.quantity = mineral->m_nQuantity;
            }
            // A cell that none of the files names is not known after a writing.
            if (!cell.code.empty() || cell.visible || cell.deposit) facts.push_back(std::move(cell));
        }
    }
    return facts;
}

// The game's map files as they stand.
std::array<platform::Bytes, 2> GameFiles(const fs::path& game) {
    std::array<platform::Bytes, 2> files;
    platform::ReadWholeFile(game / "map.dat", files[0]);
    platform::ReadWholeFile(game / "minerals.dat", files[1]);
    return files;
}

// Reads the map as a game opening does, from the process-wide default size,
// and then the turn as a turn opening does.
bool ReadGame(World& world) {
    world.reg->m_nMapWidth = 130;
    world.reg->m_nMapHeight = 130;
    CGameMap& map = world.model.m_GameMap;
    map.FreeMemoryForMap();
    if (!map.ReadMap(world.game, world.turn)) return false;
    map.ClearVisiblePoints();
    map.ReadVisiblePoint(world.turn);
    return true;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "MapFuzz: %s\n", what);
    std::abort();
}

void Print(const char* which, const std::vector<CellFacts>& facts, std::size_t at) {
    if (at >= facts.size()) {
        std::fprintf(stderr, "  %s: no cell\n", which);
        return;
    }
    const CellFacts& cell = facts[at];
    std::fprintf(stderr, "  %s: cell %d,%d code \"%s\" visible %d deposit %d \"%s\" %d\n", which, cell.x,
                 cell.y, cell.code.c_str(), cell.visible, cell.deposit, cell.mineral.c_str(), cell.quantity);
}

// Writes the map that was read and reads it again.
void WriteAndReadAgain(World& world) {
    CGameMap& map = world.model.m_GameMap;
    const std::vector<CellFacts> read = Facts(map);
    if (!map.WriteMap(world.game)) Fail("WriteMap failed");
    const std::array<platform::Bytes, 2> written = GameFiles(world.game);
    if (!ReadGame(world)) Fail("the map written cannot be read");
    const std::vector<CellFacts> again = Facts(map);
    if (again != read) {
        std::size_t at = 0;
        while (at < read.size() && at < again.size() && read[at] == again[at]) ++at;
        std::fprintf(stderr, "MapFuzz: the map read again differs\n");
        Print("read", read, at);
        Print("read again", again, at);
        std::abort();
    }
    if (!map.WriteMap(world.game) || GameFiles(world.game) != written) Fail("a second writing differs");
}

bool TooLarge(std::span<const std::uint8_t> file) {
    if (file.size() < 8) return false;
    const platform::ByteReader header(file.data(), 8);
    return std::uint64_t{header.u32(0)} * header.u32(4) > kMaxFuzzCells &&
           CGameMap::IsValidSize(header.u32(0), header.u32(4));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 7) return 0;
    World& world = TheWorld();
    const std::uint8_t present = data[0];
    std::span<const std::uint8_t> rest(data + 7, size - 7);
    std::array<std::span<const std::uint8_t>, 4> files;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t length = std::min<std::size_t>(data[1 + 2 * k] | data[2 + 2 * k] << 8, rest.size());
        files[k] = rest.first(length);
        rest = rest.subspan(length);
    }
    files[3] = rest;
    if (TooLarge(files[0]) || TooLarge(files[2])) return 0;

    const std::array<fs::path, 4> paths = {world.game / "map.dat", world.game / "minerals.dat",
                                           world.turn / "visible.dat", world.turn / "minerals.dat"};
    for (std::size_t k = 0; k < 4; ++k) {
        if (present & (1u << k))
            WriteFuzzFile(paths[k], files[k]);
        else
            platform::RemoveTree(paths[k]);
    }

    CGameMap& map = world.model.m_GameMap;
    // Without map.dat and with a damaged visible.dat no grid is made, and WriteMap refuses.
    if (ReadGame(world) && map.IsAllocated()) WriteAndReadAgain(world);
    map.FreeMemoryForMap();
    return 0;
}
