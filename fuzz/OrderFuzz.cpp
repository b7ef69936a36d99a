// Feeds arbitrary bytes to COrderSystem::ReadOrder on a small world opened
// once (16 x 16 cells, the player's city, armies, fleets, caravans and routes
// of the move world): every line goes through its command's decoder and the
// decoded orders are replayed on the model. After each input the turn goes
// back to its start copies and the order list is emptied, which is all an
// input changes. Half of the inputs get the three header lines in front, so
// that their first bytes are order lines.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "MoveWorld.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/COrderSystem.h"

namespace fs = std::filesystem;

namespace {

const char kHeader[] = "no password\r\n1\r\nbegin\r\n";

struct OpenWorld {
    CScopedRegistry reg;
    CGameModel model;
    COrderSystem orders;
    fs::path orderPath;

    OpenWorld() {
        AnswerMessagesOk();
        const World world = MoveWorld();
        const fs::path folder = FuzzFolder("order-fuzz");
        UseProgram(*reg, world, WriteProgram(world, folder));
        reg->m_pGameModel = &model;
        reg->m_pOrderSystem = &orders;
        if (!model.InitGameBase() || !model.InitTurnBase()) std::abort();
        orderPath = folder / "order.txt";
    }
};

OpenWorld& TheWorld() {
    static OpenWorld world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OpenWorld& world = TheWorld();
    std::string text;
    if (size > 0 && (data[0] & 1)) text = kHeader;
    text.append(reinterpret_cast<const char*>(data), size);
    WriteFuzzFile(world.orderPath,
                  std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    world.orders.ReadOrder(world.orderPath);
    world.orders.Clear();
    world.model.ReinitTurnBase();
    return 0;
}
