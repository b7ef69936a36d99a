// Writes the seed corpus of every fuzz target into <folder>/<target>/ from the
// test builders: reports, order files, order lines, battle files and map files
// that the readers accept, so that fuzzing starts deep inside each format.
//
//     make_fuzz_corpus fuzz/corpus

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleFileBuilder.h"
#include "MoveWorld.h"
#include "OrderFileBuilder.h"
#include "RecordBuilder.h"
#include "ReportBuilder.h"
#include "WorldBuilder.h"
#include "orders/CCommand.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One target's seed folder; its files are numbered seed-1, seed-2 and so on in the order they are
// added.
class Corpus {
public:
    // Deletes the folder with all its contents first, so seeds of an earlier, longer run do not
    // linger; files put there by hand are lost too.
    Corpus(fs::path folder) : m_Folder(std::move(folder)) {
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void Add(const Bytes& bytes) { WriteBytes(m_Folder / ("seed-" + std::to_string(++m_nCount)), bytes); }
    // Copies by length, so zero bytes inside the text reach the file and no terminator is added.
    void Add(const std::string& text) { Add(Bytes(text.begin(), text.end())); }

private:
    fs::path m_Folder;
    int m_nCount = 0;
};

// The events name the two fighters by id, and each fighter's owner is the id of one of the sides,
// so the references inside the file agree.
BattleFileBuilder Battle() {
    BattleFileBuilder battle;
    battle.header.armyIdA = "abcg1";
    battle.header.armyIdB = "xyzg1";
    battle.header.x = 6;
    battle.header.y = 6;
    battle.sideA.id = "abc";
    battle.sideB.id = "xyz";
    battle.AddFighter({.id = "abcu1", .ownerId = "abc", .name = "Guard", .people = 100, .attack = 3});
    battle.AddFighter({.id = "xyzu1", .ownerId = "xyz", .name = "Raider", .people = 80, .defence = 2});
    battle.AddEvent('1', "abcu1", "xyzu1", 10, 2);
    battle.AddEvent('2', "xyzu1", "abcu1", 4);
    return battle;
}

// One line per order code that has a command, as its encoder writes it.
std::vector<std::string> OrderLines() {
    std::vector<std::string> lines;
    // Codes without a command are passed over, either by their placeholder name or by a null
    // command, so gaps in the range do no harm.
    for (std::uint32_t code = 1; code <= 200; ++code) {
        if (COrderSystem::GetCommandName(code) == "Not response command") continue;
        std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(code);
        if (!command) continue;
        CGameOrder item(code);
        item.m_strParam0 = code >= 11 && code <= 13 ? "abcf1" : "abcg1";
        item.m_strParam1 = "EEE";
        item.m_nTime = 1;
        item.m_nValue1 = 1;
        std::string line = command->EncodeOrderString(&item);
        // The line end is taken off because the callers add their own or want the bare line.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The map target's layout: which files are present, three lengths, the files.
Bytes MapInput(std::uint8_t present, const std::vector<Bytes>& files) {
    Bytes input = {present};
    for (std::size_t k = 0; k < 3; ++k) {
        // A file absent from the list gets length 0. The low byte goes first: 300 bytes are
        // written as 0x2C, 0x01. A file over 65535 bytes would lose its upper bits here and be cut
        // in the wrong place.
        const std::size_t n = k < files.size() ? files[k].size() : 0;
        input.push_back(static_cast<std::uint8_t>(n & 0xFF));
        input.push_back(static_cast<std::uint8_t>(n >> 8));
    }
    // The fourth file has no length of its own: it is whatever follows the first three.
    for (const Bytes& file : files) input.insert(input.end(), file.begin(), file.end());
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // Set before any builder or encoder runs, so that a message is answered without a window.
    platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MbAnswer::Ok; });
    const fs::path root = argv[1];

    Corpus reports(root / "report");
    World world = MoveWorld();
    world.game = "GAME";
    world.turn = 2;
    reports.Add(ReportBytes(world));
    Report withBattle;
    withBattle.battles.push_back(Battle());
    rec::Event event;
    withBattle.events.push_back(event);
    reports.Add(ReportBytes(world, withBattle));

    Corpus battles(root / "battle");
    battles.Add(Battle().Bytes());
    // A builder left at its defaults gives a battle without fighters or events.
    battles.Add(BattleFileBuilder().Bytes());

    const std::vector<std::string> lines = OrderLines();
    Corpus orders(root / "order");
    Corpus orderLines(root / "order-line");
    OrderFileBuilder all;
    std::string together;
    for (const std::string& line : lines) {
        // Even first bytes keep their text; the file carries its own header.
        orders.Add(OrderFileBuilder().Line(line).Text());
        orderLines.Add(line);
        all.Line(line);
        together += line + "\r\n";
    }
    orders.Add(all.Text());
    orderLines.Add(together);
    // The explicit length keeps the zero byte and what follows it: 15 characters, the zero and 7
    // more make 23. Without it the string would end at the zero.
    orderLines.Add(std::string("2#abcg1#EER#0#0\0garbage", 23));

    Corpus maps(root / "map");
    rec::MapFile map;
    map.width = 16;
    map.height = 16;
    map.cells = {{1, 1, "p1"}, {2, 3, "-0a"}, {15, 15, "l2"}};
    std::vector<rec::Mineral> minerals = {{"gold", 1, 1, 5}, {"iron", 2, 3, 9}};
    // Copied from the map so that both files have the same 16 x 16 size; only the cells differ.
    rec::MapFile visible = map;
    visible.cells = {{2, 3, "a0"}};
    maps.Add(MapInput(0x0F, {rec::FileBytes(map), rec::FileBytes(minerals), rec::FileBytes(visible),
                            rec::FileBytes(minerals)}));
    // Bit 2 alone marks the third file as present; the two empty entries hold its place in the
    // list.
    maps.Add(MapInput(0x04, {{}, {}, rec::FileBytes(visible)}));
    // Bits 0 and 1 mark the first two files; the third length is written as 0.
    maps.Add(MapInput(0x03, {rec::FileBytes(map), rec::FileBytes(minerals)}));
    return 0;
}
