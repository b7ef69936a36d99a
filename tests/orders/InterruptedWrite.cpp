/*
 * Builds a small game on disk and packs three kinds of writing into pairs of prepare and work,
 * along with a check that the result can be read back. Each maker first writes the pristine folder
 * and aims the registry at the program folder. The caller then copies pristine over program, runs
 * prepare with its seeded generator and finally runs work. All random choices are made in prepare,
 * so work can be repeated from a copy of the same state with the same input.
 */
#include "InterruptedWrite.h"

#include <string>
#include <vector>

#include "ReportBuilder.h"
#include "model/map/CGameMineral.h"
#include "model/report/CReportSystem.h"

namespace fs = std::filesystem;

namespace {

rec::Government MakeGovernment(const std::string& id) {
    rec::Government government;
    government.id = id;
    government.nation = "Nation " + id;
    return government;
}

}  // namespace

InterruptedWrite::InterruptedWrite() {
    world.turn = 1;
    world.visible.width = 40;
    world.visible.height = 30;
    rec::SurfaceType plain;
    plain.code = "p1";
    world.surfaces = {plain};
    world.map.width = 40;
    world.map.height = 30;
    world.map.cells = {{1, 1, "p1"}, {2, 3, "p1"}};
    world.minerals = {{"gold", 1, 1, 5}};
    world.governments = {MakeGovernment("xyz")};
    registry->m_pGameModel = &model;
    registry->m_pOrderSystem = &orders;
    // The path leads into the working copy, so saving orders does not touch the pristine folder.
    orderPath = program / world.game / "Order" / "Order1.txt";
}

void InterruptedWrite::CopyFolder(const fs::path& from, const fs::path& to) {
    // Removing the target first leaves no files of an earlier run behind and keeps fs::copy from
    // failing on files that already exist.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void InterruptedWrite::WritePristine() {
    const ProgramPaths paths = WriteProgram(world, pristine);
    // This call receives the pristine paths, so it must come before the assignments below, which
    // redirect the folders.
    UseProgram(*registry, world, paths);
    // The registry points at the working copy, where every run happens.
    registry->m_strExeDir = program;
    registry->m_strGameDir = program / world.game;
    registry->m_strTurnDir = program / world.game / "Turn1";
}

InterruptedWork InterruptedWrite::ReportImport() {
    // The report brings a turn folder, a new picture, a legend and a history entry.
    World next = world;
    next.turn = 2;
    rec::BuildingType type;
    type.code = "hous";
    type.picture = std::vector<std::uint8_t>(40, 3);
    next.buildingTypes = {type};
    rec::Science science;
    science.code = "s1";
    science.name = "Science s1";
    science.newBuildingType = "hous";
    next.sciences = {science};
    next.governments[0].legend = "A legend.";
    next.governments[0].population = 10;
    // This writes world, which is still at turn 1. The changes above went only into next, which
    // becomes the report.
    WritePristine();
    // Half of the runs import over a turn folder of an earlier import, which is put aside and replaced.
    World earlier = next;
    // The extra army makes the earlier turn folder differ from the one that the import creates.
    earlier.armies.resize(1);
    earlier.armies[0].id = "xyzg1";
    WriteTurn(earlier, pristine / world.game / "Turn2.earlier");
    // The report lies beside program and pristine, so replacing those folders does not remove it.
    const fs::path report = dir / "t2.rpt";
    WriteReport(next, report);
    return {[this](std::mt19937& random) {
                if (random() % 2)
                    fs::rename(program / world.game / "Turn2.earlier", program / world.game / "Turn2");
            },
            [report] {
                CReportSystem importer;
                EXPECT_TRUE(importer.OpenReport(report) && importer.CreateTurnBase());
            }};
}

InterruptedWork InterruptedWrite::OrderSave() {
    WritePristine();
    // An earlier save, which the new one replaces.
    CopyFolder(pristine, program);
    orders.AppendOrder(StubFactory::Item(23, "abcu1", 5));
    orders.AppendOrder(StubFactory::Item(101, "", -1, 0, "old@example.org"));
    EXPECT_TRUE(orders.CreateOrder(orderPath));
    // The first save was made in program, because orderPath points there. Copying it back makes
    // every later run start with an order file to replace.
    CopyFolder(program, pristine);
    return {[this](std::mt19937& random) {
                // Only the orders in memory go away; the saved file stays until work replaces it.
                orders.Clear();
                const int count = std::uniform_int_distribution<int>(1, 40)(random);
                for (int i = 0; i < count; ++i) {
                    if (random() % 4 == 0)
                        orders.AppendOrder(
                            StubFactory::Item(101, "", -1, 0, "new" + std::to_string(i) + "@example.org"));
                    else
                        orders.AppendOrder(StubFactory::Item(23, "abcu" + std::to_string(i), random() % 20));
                }
                orders.AppendOrder(StubFactory::Item(103, "", -1, static_cast<std::int32_t>(random() % 9)));
            },
            [this] { EXPECT_TRUE(orders.CreateOrder(orderPath)); }};
}

InterruptedWork InterruptedWrite::GameBaseWrite() {
    WritePristine();
    CopyFolder(pristine, program);
    // The model is read once, after program exists, and prepare does not read it again. Cells
    // changed for one seed therefore stay in memory and are written again for later seeds.
    EXPECT_TRUE(model.InitGameBase());
    return {[this](std::mt19937& random) {
                // New cells and deposits change map.dat and minerals.dat.
                CGameMap& map = model.m_GameMap;
                // Both bounds are inclusive, hence the - 1: a width of 40 gives 0 to 39.
                const int x = std::uniform_int_distribution<int>(0, map.GetWidth() - 1)(random);
                const int y = std::uniform_int_distribution<int>(0, map.GetHeight() - 1)(random);
                CGameMapPoint& point = map.GetCell(x, y)->Know();
                point.m_SurfaceCode = {'p', '1', '\0', '\0'};
                point.m_pMineral =
                    std::make_unique<CGameMineral>("iron", static_cast<std::int16_t>(random() % 100 + 1));
            },
            [this] { EXPECT_TRUE(model.WriteGameBase()); }};
}

::testing::AssertionResult InterruptedWrite::Opens() {
    CRegistry& reg = *registry;
    const fs::path turnDir = reg.m_strTurnDir;
    const std::uint32_t turn = reg.m_nTurnNumber;
    // A fresh model shows what the files hold, not what is still in memory. It is local, so the
    // registry must point back at model before the function returns.
    CGameModel opened;
    reg.m_pGameModel = &opened;
    messages.Clear();
    bool read = opened.InitGameBase();
    // Turn folders are read in rising order into the same model, up to the first missing number or
    // failed read. A folder named Turn2.earlier is not visited.
    for (std::uint32_t t = 1; read && fs::is_directory(reg.m_strGameDir / ("Turn" + std::to_string(t)));
         ++t) {
        reg.m_strTurnDir = reg.m_strGameDir / ("Turn" + std::to_string(t));
        reg.m_nTurnNumber = t;
        read = opened.InitTurnBase();
    }
    reg.m_strTurnDir = turnDir;
    reg.m_nTurnNumber = turn;
    reg.m_pGameModel = &model;
    read = read && (!fs::exists(orderPath) || COrderSystem::CheckOrderFile(orderPath));
    const std::vector<std::string> texts = messages.Texts();
    messages.Clear();
    // A reader that answers true but leaves a message still counts as a failure.
    if (read && texts.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!read) failure << "not read;";
    for (const std::string& text : texts) failure << " \"" << text << "\"";
    return failure;
}
