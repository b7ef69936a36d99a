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
//
// The replay tries the moves of one time step in the sequence of the file, so
// two moves of one group that may both act at one step give a result that
// depends on their sequence: the first one moves the group, and the second one
// goes on from where it stands then (a step onto the sea fails, and the move
// keeps its path only up to there). The player's own moves of a group follow
// each other in time: the next one starts at the step the last one ended,
// where it cannot step yet. A file can hold moves that meet all the same, and
// the order list, saved in the sequence of success, then replays another way.
// For such an input the order list is saved in the sequence in which the
// input held its items instead, which makes the same tries, and that file
// must give the same orders.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "FuzzFolder.h"
#include "MoveWorld.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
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

constexpr std::uint32_t kCodeArmyMove = 2;
constexpr std::uint32_t kCodeFleetMove = 12;

// The game's command of a code in a wrapper, decoding and encoding as it does.
class WrappedCommand : public CCommand {
public:
    explicit WrappedCommand(std::unique_ptr<CCommand> command)
        : CCommand(command->m_strTitle, command->m_nCode), m_pCommand(std::move(command)) {}
    std::string EncodeOrderString(const CGameOrder* order) override {
        return m_pCommand->EncodeOrderString(order);
    }
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override {
        return m_pCommand->DecodeOrderString(rest);
    }

protected:
    std::unique_ptr<CCommand> m_pCommand;
};

// Takes every item as it stands and leaves the model alone.
class AcceptingCommand : public WrappedCommand {
public:
    using WrappedCommand::WrappedCommand;
    bool Apply(CGameOrder*) override { return true; }
};

// What the reading of an input did: the sequence of its items, and whether two
// moves of one group could act at one step of the replay.
struct ReadingRecord {
    std::map<const CGameOrder*, std::size_t> sequence;
    std::map<std::tuple<std::uint32_t, std::string, std::int32_t>, int> movesAtStep;
    bool sequenceMatters = false;

    // Where the input held the item; after every item read when it held none.
    std::size_t Place(const CGameOrder& order) const {
        auto it = sequence.find(&order);
        return it != sequence.end() ? it->second : sequence.size();
    }

    void NoteMoveTried(const CGameOrder& order) {
        // A step needs time since the move's last step or its start (every
        // cell of this world costs at least one time unit); any other letter
        // acts at once.
        const std::string& path = order.m_strParam1;
        const bool step = order.m_nValue1 >= 0 && static_cast<std::size_t>(order.m_nValue1) < path.size() &&
                          std::string_view(kDirectionOrder).find(path[order.m_nValue1]) != std::string_view::npos;
        if (step && order.m_nValue2 >= order.m_nStep) return;
        if (++movesAtStep[{order.m_nCode, order.m_strParam0, order.m_nStep}] > 1) sequenceMatters = true;
    }
};

// The game's command, noting in the record what its reading and replay do.
class RecordingCommand : public WrappedCommand {
public:
    RecordingCommand(std::unique_ptr<CCommand> command, ReadingRecord& record)
        : WrappedCommand(std::move(command)), m_Record(record) {}
    bool Apply(CGameOrder* order) override {
        if (order->m_nCode == kCodeArmyMove || order->m_nCode == kCodeFleetMove) m_Record.NoteMoveTried(*order);
        return m_pCommand->Apply(order);
    }
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override {
        std::unique_ptr<CGameOrder> item = WrappedCommand::DecodeOrderString(rest);
        if (item) m_Record.sequence.emplace(item.get(), m_Record.sequence.size());
        return item;
    }

private:
    ReadingRecord& m_Record;
};

// Puts a wrapper around every command of the game for its lifetime.
class WrappedCommands {
public:
    using Wrap = std::function<std::unique_ptr<CCommand>(std::unique_ptr<CCommand>)>;
    explicit WrappedCommands(Wrap wrap) : m_Wrap(std::move(wrap)) {
        m_Previous =
            COrderSystem::InstallCommandFactory([this](std::uint32_t code) -> std::unique_ptr<CCommand> {
                if (m_bInside) return nullptr;  // the game's own command, asked for below
                m_bInside = true;
                std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(code);
                m_bInside = false;
                return command ? m_Wrap(std::move(command)) : nullptr;
            });
    }
    ~WrappedCommands() { COrderSystem::InstallCommandFactory(std::move(m_Previous)); }
    WrappedCommands(const WrappedCommands&) = delete;
    WrappedCommands& operator=(const WrappedCommands&) = delete;

private:
    Wrap m_Wrap;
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
        if (COrderSystem::IsAccountRequest(item->m_nCode)) continue;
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
    ReadingRecord record;
    std::optional<WrappedCommands> recording;
    if (replayed)
        recording.emplace([&record](std::unique_ptr<CCommand> command) -> std::unique_ptr<CCommand> {
            return std::make_unique<RecordingCommand>(std::move(command), record);
        });
    const bool read = world.orders.ReadOrder(world.orderPath);
    recording.reset();
    if (read) {
        const std::vector<std::string> kept = OrderLines(world.orders);
        if (record.sequenceMatters) {
            world.orders.m_OrderList.sort(
                [&record](const auto& a, const auto& b) { return record.Place(*a) < record.Place(*b); });
        }
        if (!world.orders.CreateOrder(world.savedPath, false)) Fail("CreateOrder failed");
        world.orders.Clear();
        if (replayed) world.model.ReinitTurnBase();
        if (!world.orders.ReadOrder(world.savedPath)) Fail("the order saved cannot be read");
        const std::vector<std::string> again = OrderLines(world.orders);
        if (again != kept) {
            std::fprintf(stderr, "OrderFuzz: the order read again differs%s\n",
                         record.sequenceMatters ? " (saved in the sequence of the input)" : "");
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
    WrappedCommands every([](std::unique_ptr<CCommand> command) -> std::unique_ptr<CCommand> {
        return std::make_unique<AcceptingCommand>(std::move(command));
    });
    ReadSaveAndReadAgain(world, false);
    return 0;
}
