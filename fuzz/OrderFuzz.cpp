// Feeds arbitrary bytes to COrderSystem::ReadOrder on a small world opened
// once (16 x 16 cells, the player's city, armies, fleets, caravans and routes
// of the move world), twice: once with the game's commands, whose replay on
// the model keeps what applies, and once with commands that take every item
// as it stands, so that the order list holds every item decoded. Each time
// the order list is saved with CreateOrder and that file read again the same
// way on the turn as it started: the same orders must come back, line for
// line, or the target aborts. (Not in the same sequence: the replay lists the
// orders as they succeed, and a move saved with the part of its path it
// walked may succeed sooner.) After each input the turn goes back to its
// start copies and the order list is emptied, which is all an input changes.
// Half of the inputs get the three header lines in front, so that their first
// bytes are order lines.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    fs::path savedPath;

    OpenWorld() {
        AnswerMessagesOk();
        const World world = MoveWorld();
        const fs::path folder = FuzzFolder("order-fuzz");
        UseProgram(*reg, world, WriteProgram(world, folder));
        reg->m_pGameModel = &model;
        reg->m_pOrderSystem = &orders;
        if (!model.InitGameBase() || !model.InitTurnBase()) std::abort();
        orderPath = folder / "order.txt";
        savedPath = reg->m_strGameDir / "Order" / "saved.txt";
    }
};

OpenWorld& TheWorld() {
    static OpenWorld world;
    return world;
}

// The game's command of a code, decoding and encoding as it does, whose Apply
// takes every item as it stands and leaves the model alone.
class AcceptingCommand : public CCommand {
public:
    explicit AcceptingCommand(std::unique_ptr<CCommand> command)
        : CCommand(command->m_strTitle, command->m_nCode), m_pCommand(std::move(command)) {}
    bool Apply(CGameOrder*) override { return true; }
    std::string EncodeOrderString(const CGameOrder* order) override {
        return m_pCommand->EncodeOrderString(order);
    }
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override {
        return m_pCommand->DecodeOrderString(rest);
    }

private:
    std::unique_ptr<CCommand> m_pCommand;
};

// Puts AcceptingCommand in front of every command for its lifetime.
class AcceptingCommands {
public:
    AcceptingCommands() {
        m_Previous =
            COrderSystem::InstallCommandFactory([this](std::uint32_t code) -> std::unique_ptr<CCommand> {
                if (m_bInside) return nullptr;  // the game's own command, asked for below
                m_bInside = true;
                std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(code);
                m_bInside = false;
                return command ? std::make_unique<AcceptingCommand>(std::move(command)) : nullptr;
            });
    }
    ~AcceptingCommands() { COrderSystem::InstallCommandFactory(std::move(m_Previous)); }
    AcceptingCommands(const AcceptingCommands&) = delete;
    AcceptingCommands& operator=(const AcceptingCommands&) = delete;

private:
    COrderSystem::CommandFactory m_Previous;
    bool m_bInside = false;
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "OrderFuzz: %s\n", what);
    std::abort();
}

// The lines of the order file that the order list makes, sorted; the account
// requests go to settings.txt instead.
std::vector<std::string> OrderLines(const COrderSystem& orders) {
    std::vector<std::string> lines;
    for (const auto& item : orders.m_OrderList) {
        if (item->m_nCode >= 101 && item->m_nCode <= 103) continue;
        std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(item->m_nCode);
        if (!command) Fail("an item without a command");
        lines.push_back(command->EncodeOrderString(item.get()));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads the input, saves what the order list holds then and reads it again;
// `replayed`: the commands changed the model, which goes back to the start.
void ReadSaveAndReadAgain(OpenWorld& world, bool replayed) {
    if (world.orders.ReadOrder(world.orderPath)) {
        const std::vector<std::string> kept = OrderLines(world.orders);
        if (!world.orders.CreateOrder(world.savedPath, false)) Fail("CreateOrder failed");
        world.orders.Clear();
        if (replayed) world.model.ReinitTurnBase();
        if (!world.orders.ReadOrder(world.savedPath)) Fail("the order saved cannot be read");
        const std::vector<std::string> again = OrderLines(world.orders);
        if (again != kept) {
            std::fprintf(stderr, "OrderFuzz: the order read again differs\n");
            for (const std::string& line : kept) std::fprintf(stderr, "  saved: %s", line.c_str());
            for (const std::string& line : again) std::fprintf(stderr, "  again: %s", line.c_str());
            std::abort();
        }
    }
    world.orders.Clear();
    if (replayed) world.model.ReinitTurnBase();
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
    ReadSaveAndReadAgain(world, true);
    AcceptingCommands every;
    ReadSaveAndReadAgain(world, false);
    return 0;
}
