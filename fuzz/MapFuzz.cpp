// Feeds arbitrary bytes to the map readers: the input is cut into the game's
// map.dat and minerals.dat and the turn's visible.dat and minerals.dat, each
// present or missing, and read as a game opening reads them (ReadMap, which
// goes on to ReadVisiblePoint), then once more as a turn opening reads the
// turn (ReadVisiblePoint on the grid made). Files on a memory file system.
//
// Layout: byte 0 says which files are present (bit k for file k), bytes 1..6
// the lengths of the first three files (16 bits each, cut to what is left),
// the rest of the input is their bytes and then the fourth file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "FuzzFolder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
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

    world.reg->m_nMapWidth = 130;
    world.reg->m_nMapHeight = 130;
    CGameMap& map = world.model.m_GameMap;
    map.FreeMemoryForMap();
    if (map.ReadMap(world.game, world.turn)) {
        map.ClearVisiblePoints();
        map.ReadVisiblePoint(world.turn);
    }
    map.FreeMemoryForMap();
    return 0;
}
