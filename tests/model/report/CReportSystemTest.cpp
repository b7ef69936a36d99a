/*
 * Drives CReportSystem from a report file to the finished turn folder and checks files, registry,
 * model, host and messages afterwards. Cases alter a World and a Report; Import writes the earlier
 * turn's game folder if there is none yet, writes the report, then calls OpenReport and
 * CreateTurnBase on a new importer. The builders that write the report also supply the expected
 * section bytes. Failure cases compare a Snapshot from before with one from after, because a
 * refused import has to leave the game untouched.
 */
#include "model/report/CReportSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FolderSnapshot.h"
#include "RecordBuilder.h"
#include "ReportBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/events/CNoteFile.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps the bitmap names the host is told of, so a case can check both their order after success
// and that a failed import announced nothing.
class PictureHost : public FakeHost {
public:
    using FakeHost::FakeHost;
    void AddNewBitmap(const std::string& name) override { added.push_back(name); }
    std::vector<std::string> added;
};

// Everything a failed import must leave as it was.
struct State {
    std::string player;
    std::uint32_t turn;
    fs::path gameDir, turnDir;
    int width, height;
    FolderSnapshot files;  // every entry of the game folder
    // The defaulted comparison covers every member, so a field added here joins the check on its
    // own. Snapshot fills the struct by position and needs the same order.
    bool operator==(const State&) const = default;
};

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

rec::Science Science(const std::string& code, const std::string& description = "") {
    rec::Science science;
    science.code = code;
    science.name = "Science " + code;
    science.description = description;
    return science;
}

// One repeated byte is enough for a picture, as the cases check that the bytes are copied
// unchanged. The fill value keeps pictures apart.
Bytes Picture(std::uint8_t fill, std::size_t size = 40) {
    return Bytes(size, fill);
}

// One science that opens a building type with a picture under that code.
void WithPicture(World& world, const std::string& code) {
    rec::BuildingType type;
    type.code = code;
    type.picture = Picture(3);
    world.buildingTypes = {type};
    rec::Science science = Science("s1");
    // The science refers to the type by its code, which is also the picture's file name, so a bad
    // code reaches the step that writes bitmaps.
    science.newBuildingType = code;
    world.sciences = {science};
}

class ReportImport : public ::testing::Test {
protected:
    ReportImport() {
        world.game = "GAME";
        world.turn = 2;
        world.visible.width = 40;
        world.visible.height = 30;
        world.governments = {Government("xyz", 0)};
        registry->m_pGameModel = &model;
        // The registry starts at 130 x 130 while the report says 40 x 30, so a refused import that
        // had already set the size would be noticed.
        registry->m_nMapWidth = 130;
        registry->m_nMapHeight = 130;
    }

    // Writes the program folder with the world as it stood in turn 1, the current turn.
    void WritePrevious() {
        // Works on a copy, so that world stays the incoming turn 2. Changes made to world after
        // this call show up in the report alone; changes made before it are in the earlier turn as
        // well.
        World previous = world;
        previous.turn = 1;
        const ProgramPaths paths = WriteProgram(previous, dir.path());
        registry->m_strIDPlayer = previous.player;
        registry->m_strExeDir = dir.path();
        registry->m_strGameName = "GAME";
        registry->m_strGameDir = paths.gameDir;
        registry->m_strTurnDir = paths.turnDir;
        registry->m_nTurnNumber = 1;
        gameDir = paths.gameDir;
        // The model has to hold the earlier governments too, or the import would not find them
        // there.
        for (const rec::Government& known : previous.governments) {
            Bytes record = rec::FileBytes(std::vector<rec::Government>{known});
            model.m_MapGovernment.AddGovernment(platform::ByteReader(record));
        }
    }

    static rec::Government Government(const std::string& id, std::uint32_t population) {
        rec::Government government;
        government.id = id;
        government.nation = "Nation " + id;
        government.population = population;
        return government;
    }

    // A case that needs a prepared game folder calls WritePrevious first; a gameDir already set
    // keeps Import from writing it again and undoing the preparation. OpenReport checks the file
    // and CreateTurnBase does the work, so the second runs only when the first succeeded.
    bool Import(const Report& report = {}) {
        if (gameDir.empty()) WritePrevious();
        reportPath = (reportFolder.empty() ? dir.path() : reportFolder) / "t2.rpt";
        WriteReport(world, report, reportPath);
        CReportSystem importer;
        return importer.OpenReport(reportPath) && importer.CreateTurnBase();
    }

    State Snapshot() {
        State state{registry->m_strIDPlayer, registry->m_nTurnNumber, registry->m_strGameDir,
                    registry->m_strTurnDir,  registry->m_nMapWidth,   registry->m_nMapHeight,
                    TakeSnapshot(gameDir)};
        return state;
    }

    fs::path TurnFile(const std::string& name) const { return gameDir / "Turn2" / name; }
    Bytes Section(const Report& report, std::size_t k) const { return ReportSectionBytes(world, report, k); }

    CScopedRegistry registry;
    CGameModel model;
    // The host is built from the registry, so the registry has to be declared before it.
    PictureHost host{*registry};
    ScriptedMessages messages;
    TempDir dir;
    World world;
    fs::path gameDir;
    fs::path reportFolder;  // the report's folder when not the program folder
    fs::path reportPath;
};

// A folder on a file system other than the one of the temporary folders, or
// empty when there is none.
fs::path OtherFileSystemFolder(const fs::path& here, const std::string& name) {
    struct stat local {
    }, shared{};
    // The device numbers tell the two file systems apart. A missing /dev/shm counts like an equal
    // one: the empty path makes the caller skip.
    if (::stat(here.c_str(), &local) != 0 || ::stat("/dev/shm", &shared) != 0 ||
        local.st_dev == shared.st_dev)
        return {};
    return fs::path("/dev/shm") / ("teloni-" + name + "-" + here.filename().string());
}

// Each row spoils one thing in a report that otherwise fits. The map is refused by its product as
// well as by each side: 4096 x 4096, 16777216 cells, is accepted further down, and one column
// more, 16781312 cells, is not.
TEST_F(ReportImport, RefusesHeadersThatDoNotFitTheGame) {
    struct Case {
        const char* what;
        void (*damage)(Report&);
        const char* message;
    } cases[] = {
        {"short file", [](Report& r) { r.fileLength = 155; }, "This file isn't report!"},
        {"no NUL after the magic", [](Report& r) { r.magic = "Varnu 1.0X"; }, "This file isn't report!"},
        {"other magic", [](Report& r) { r.magic = std::string("Varnu 2.0\0", 10); },
         "This file isn't report!"},
        {"other game", [](Report& r) { r.game = "ROMA"; },
         "This report of ROMA game, pls select ROMA game before."},
        {"map width 0", [](Report& r) { r.mapWidth = 0; }, "This file isn't report!"},
        {"map width 32768", [](Report& r) { r.mapWidth = 32768; }, "This file isn't report!"},
        {"map height 0", [](Report& r) { r.mapHeight = 0; }, "This file isn't report!"},
        {"map 4097 x 4096", [](Report& r) { r.mapWidth = 4097, r.mapHeight = 4096; },
         "This file isn't report!"},
        {"map 32767 x 32767", [](Report& r) { r.mapWidth = 32767, r.mapHeight = 32767; },
         "This file isn't report!"},
        {"map 9487 x 9487", [](Report& r) { r.mapWidth = 9487, r.mapHeight = 9487; },
         "This file isn't report!"},
    };
    WritePrevious();
    // Taken once for the whole table: the rows share one game folder, so a leftover of one refusal
    // also fails the rows after it.
    const State before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        Report report;
        c.damage(report);
        EXPECT_FALSE(Import(report));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Snapshot(), before);
    }
}

// OpenReport fails without a word. The one message comes from CreateTurnBase, which is called here
// anyway and finds no accepted report.
TEST_F(ReportImport, MissingFileIsRefusedWithoutMessage) {
    CReportSystem importer;
    EXPECT_FALSE(importer.OpenReport(dir / "none.rpt"));
    EXPECT_FALSE(importer.CreateTurnBase());  // nothing was accepted
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CReportSystem::CreateTurnBase() - Can't open ReportFile"});
}

// An empty game name in the report equals the empty name in the registry, yet no game is open, so
// the import is refused with a gap where the name would stand.
TEST_F(ReportImport, NeedsAnOpenGameWithItsFolder) {
    Report report;
    report.game = "";
    // WritePrevious sets the game name, so it has to run before the name is cleared.
    WritePrevious();
    registry->m_strGameName = "";
    EXPECT_FALSE(Import(report));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"This report of  game, pls select  game before."});
    EXPECT_FALSE(fs::exists(dir / "Turn2"));

    registry->m_strGameName = "GAME";
    // The import makes the turn folder but not the game folder above it. gameDir stays set, so
    // Import doesn't write the folder again.
    fs::remove_all(gameDir);
    messages.Clear();
    EXPECT_FALSE(Import());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "Error CReportSystem::CreateTurnBase() - Can't create directory for this turn."});
    EXPECT_FALSE(fs::exists(gameDir));
}

TEST_F(ReportImport, AcceptsGameNameInOtherCaseAndMakesTheTurnCurrent) {
    Report report;
    report.game = "game";
    world.visible.width = 4096;
    world.visible.height = 4096;
    ASSERT_TRUE(Import(report));
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(registry->m_nTurnNumber, 2u);
    EXPECT_EQ(registry->m_strIDPlayer, "abc");
    EXPECT_EQ(registry->m_strTurnDir, gameDir / "Turn2");
    EXPECT_EQ(registry->m_strGameDir, gameDir);
    EXPECT_EQ(registry->m_nMapWidth, 4096);
    EXPECT_EQ(registry->m_nMapHeight, 4096);
    EXPECT_FALSE(fs::exists(gameDir / ".import"));
}

TEST_F(ReportImport, CopiesSectionsIntoTheirTurnFiles) {
    world.visible.cells.resize(3);
    world.turnMinerals.resize(2);
    world.armies.resize(2);
    world.armies[0].id = "a1";
    world.armies[1].id = "a2";
    world.cities.resize(1);
    world.cities[0].id = "c1";
    world.units.resize(1);
    world.units[0].id = "u1";
    world.summary.text = "A quiet turn.";
    Report report;
    report.unread[0] = Bytes(7, 0xEE);
    report.unread[8] = Bytes(3, 0xDD);
    report.events.resize(2);
    report.events[0].code = 5;
    // A turn folder left from an earlier import of the same turn: replaced whole.
    WritePrevious();
    fs::create_directories(TurnFile(""));
    WriteBytes(TurnFile("fleets.dat"), Bytes(64, 1));
    // Neither old file gets new content from this report, so both have to be gone afterwards: the
    // folder is replaced, not merged.
    WriteBytes(TurnFile("cityall.dat"), Bytes(10, 1));

    ASSERT_TRUE(Import(report));
    EXPECT_TRUE(messages.Empty());
    const struct {
        std::size_t section;
        const char* file;
    } copies[] = {{Report::kSummary, "summary.dat"}, {Report::kMinerals, "minerals.dat"},
                  {Report::kArmies, "armies.dat"},   {Report::kCities, "cities.dat"},
                  {Report::kUnits, "units.dat"},     {Report::kEvents, "events_t.dat"}};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.file);
        EXPECT_EQ(ReadBytes(TurnFile(copy.file)), Section(report, copy.section));
    }
    // visible.dat starts with the map's width and height as two 32-bit numbers, low byte first: 40
    // 0 0 0, then 30 0 0 0. Three cells of 8 bytes follow, hence 8 + 24 = 32 bytes.
    Bytes prefix(8, 0);
    prefix[0] = 40;
    prefix[4] = 30;
    EXPECT_EQ(ReadBytes(TurnFile("visible.dat")), Concat(prefix, Section(report, Report::kVisible)));
    EXPECT_EQ(fs::file_size(TurnFile("visible.dat")), 32u);
    for (const char* empty : {"fleets.dat", "ships.dat", "cargorts.dat", "traderts.dat", "cityall.dat"})
        EXPECT_FALSE(fs::exists(TurnFile(empty))) << empty;
    EXPECT_EQ(fs::file_size(TurnFile("events_t.dat")), 2 * rec::Event::kRecordSize);
}

// The four files fed by the sciences are created even when they stay empty, while the other
// sections checked here leave no file when they have no content.
TEST_F(ReportImport, EmptySectionsWriteNothingButTheScienceFiles) {
    ASSERT_TRUE(Import());
    for (const char* file : {"science.dat", "buildtp.dat", "resource.dat", "descrpt.dat"}) {
        ASSERT_TRUE(fs::exists(TurnFile(file))) << file;
        EXPECT_EQ(fs::file_size(TurnFile(file)), 0u) << file;
    }
    for (const char* file : {"visible.dat", "armies.dat", "events_t.dat", "GB1.btl"})
        EXPECT_FALSE(fs::exists(TurnFile(file))) << file;
}

TEST_F(ReportImport, ModelReadsTheImportedTurn) {
    world = LargeWorld(24, 20, 4);
    world.game = "GAME";
    WritePrevious();
    ASSERT_TRUE(Import());
    // The game base is read before the turn base, and after both the ids of the report have to be
    // found in the model.
    ASSERT_TRUE(model.InitGameBase());
    ASSERT_TRUE(model.InitTurnBase());
    EXPECT_TRUE(messages.Empty()) << messages.Texts().front();
    for (const rec::Army& army : world.armies) EXPECT_TRUE(model.GetArmy(army.id)) << army.id;
    for (const rec::Fleet& fleet : world.fleets) EXPECT_TRUE(model.GetFleet(fleet.id)) << fleet.id;
    for (const rec::Unit& unit : world.units) EXPECT_TRUE(model.GetUnit(unit.id)) << unit.id;
    for (const rec::Ship& ship : world.ships) EXPECT_TRUE(model.GetShip(ship.id)) << ship.id;
    for (const rec::City& city : world.cities) EXPECT_TRUE(model.GetCity(city.id)) << city.id;
    for (const rec::Building& building : world.buildings)
        EXPECT_TRUE(model.GetBuilding(building.id)) << building.id;
    EXPECT_TRUE(model.GetGovernment(world.player));
}

TEST_F(ReportImport, SciencesSplitIntoTypesDescriptionsAndPictures) {
    // Science i opens the first i of: building type, resource, ship hull, fourth type.
    rec::BuildingType house;
    house.code = "hous";
    house.description = "A house.";
    house.picture = Picture(1);
    rec::Resource wood, hull, gem;
    wood.code = "wood";
    wood.picture = Picture(2, 40000);
    hull.code = "hull";
    hull.description = "A hull.";
    gem.code = "gem";
    world.buildingTypes = {house};
    world.resources = {wood, hull, gem};
    // Science s0 opens nothing and s4 all four, so each number of opened types is tried. Odd
    // sciences have no description.
    for (int opened = 0; opened <= 4; ++opened) {
        rec::Science science = Science("s" + std::to_string(opened), opened % 2 ? "" : "Text");
        if (opened >= 1) science.newBuildingType = "hous";
        if (opened >= 2) science.newResource = "wood";
        if (opened >= 3) science.newShipType = "hull";
        if (opened >= 4) science.newMineral = "gem";
        world.sciences.push_back(science);
    }
    ASSERT_TRUE(Import());
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(fs::file_size(TurnFile("science.dat")), 5 * 84u);
    // A type is written once for each science that opens it, duplicates kept: "hous" from s1 to s4
    // gives 4 records, while 3 of wood, 2 of hull and 1 of gem make 6.
    EXPECT_EQ(fs::file_size(TurnFile("buildtp.dat")), 4 * 84u);
    EXPECT_EQ(fs::file_size(TurnFile("resource.dat")), (3 + 2 + 1) * 84u);
    // Descriptions in report order, sciences and types mixed; empty ones left out.
    const platform::Bytes descrpt = ReadBytes(TurnFile("descrpt.dat"));
    std::vector<std::string> keys;
    const platform::ByteReader file(descrpt);
    // A record is an 8-byte key, a 32-bit length at offset 8 and then the text, so the next one
    // begins 12 + length bytes on.
    for (std::size_t at = 0; file.has(at, 12); at += 12 + file.u32(at + 8)) keys.push_back(file.text(at, 8));
    // s0 brings its own text; s1 has none and brings "hous"; s2 brings both; s3 brings "hous" and
    // "hull"; s4 itself and both types. Wood and gem have no description.
    const std::vector<std::string> expected = {"s0",   "hous", "s2",   "hous", "hous",
                                               "hull", "s4",   "hous", "hull"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(std::string(descrpt.begin() + 12, descrpt.begin() + 16), "Text");
    EXPECT_EQ(file.u32(8), 4u);
    // Pictures in the game's Bitmaps folder, each name recorded once.
    EXPECT_EQ(ReadBytes(gameDir / "Bitmaps" / "hous.bmp"), house.picture);
    EXPECT_EQ(ReadBytes(gameDir / "Bitmaps" / "wood.bmp"), wood.picture);
    EXPECT_FALSE(fs::exists(gameDir / "Bitmaps" / "hull.bmp"));
    // The governments abc and xyz have no banner here, yet their names are recorded after the
    // pictures of the types.
    const std::vector<std::string> pictures = {"hous", "wood", "abc", "xyz"};
    EXPECT_EQ(host.added, pictures);
    const platform::Bytes list = ReadBytes(gameDir / "bitmaps.dat");
    const std::size_t known = World::DefaultBitmaps().size();
    // Each list record has 15 bytes: 6 for the key and 9 for the name, here the same text. New
    // ones go behind those already known.
    ASSERT_EQ(list.size(), (known + pictures.size()) * 15);
    const platform::ByteReader records(list);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(records.text((known + i) * 15, 6), pictures[i]);
        EXPECT_EQ(records.text((known + i) * 15 + 6, 9), pictures[i]);
    }
}

TEST_F(ReportImport, GovernmentsGoToTheirFilesTheModelAndTheNotes) {
    rec::Government own = Government("abc", 900);
    own.legend = "Our own story.";
    rec::Government known = Government("xyz", 500);
    // The legend is stored as far as its first NUL, so "Old" is what comes back.
    known.legend = std::string("Old\0hidden", 10);
    known.banner = Picture(7, 40000);
    rec::Government poor = Government("pqr", 0);
    world.turnGovernments = {own};
    world.governments = {known, poor};
    WritePrevious();
    // The pointer is kept to show that the import leaves a known government's object where it is
    // instead of putting a new one in its place.
    CGameGovernment* held = model.GetGovernment("xyz");
    ASSERT_TRUE(held);
    const Bytes history = ReadBytes(gameDir / "intgvrn.dat");

    ASSERT_TRUE(Import());
    EXPECT_TRUE(messages.Empty());
    const Bytes section = Section(Report{}, Report::kGovernments);
    // The player's own government comes first in the section, and just its fixed 196 bytes go to
    // the turn file, without the legend behind them.
    EXPECT_EQ(ReadBytes(TurnFile("gvrnmnt.dat")), Bytes(section.begin(), section.begin() + 196));
    EXPECT_EQ(model.GetGovernment("xyz"), held);
    EXPECT_EQ(held->m_nPopulation, 500);
    ASSERT_TRUE(model.GetGovernment("pqr"));
    EXPECT_FALSE(model.GetGovernment("abc"));  // the player's own is read with the turn
    const CNoteFile legends(gameDir / "legend.dat");
    EXPECT_EQ(legends.ReadNote("abc"), "Our own story.");
    EXPECT_EQ(legends.ReadNote("xyz"), "Old");
    EXPECT_EQ(ReadBytes(gameDir / "Bitmaps" / "xyz.bmp"), known.banner);
    EXPECT_EQ(host.added, (std::vector<std::string>{"abc", "xyz", "pqr"}));
    // Only a government with people enters the history, under the report's turn.
    const Bytes now = ReadBytes(gameDir / "intgvrn.dat");
    // One entry of 200 bytes is new, 4 for the turn and 196 for the record: abc has 900 people but
    // is the player's own, and pqr has 0.
    ASSERT_EQ(now.size(), history.size() + 200);
    const platform::ByteReader entry(platform::ByteReader(now).sub(history.size(), 200));
    EXPECT_EQ(entry.u32(0), 2u);
    EXPECT_EQ(entry.text(4, 4), "xyz");
}

// Sections are copied between files of two file systems as well.
TEST_F(ReportImport, AReportOnAnotherFileSystemIsCopiedAllTheSame) {
    reportFolder = OtherFileSystemFolder(dir.path(), "report");
    if (reportFolder.empty()) GTEST_SKIP() << "needs /dev/shm on a file system of its own";
    fs::create_directories(reportFolder);
    world.visible.cells.resize(3);
    world.armies.resize(2);
    world.armies[0].id = "a1";
    world.armies[1].id = "a2";
    Report report;
    report.events.resize(3);
    const bool imported = Import(report);
    // Removed before the assertions, which could end the case early and leave the folder behind.
    fs::remove_all(reportFolder);
    ASSERT_TRUE(imported);
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(ReadBytes(TurnFile("armies.dat")), Section(report, Report::kArmies));
    EXPECT_EQ(ReadBytes(TurnFile("events_t.dat")), Section(report, Report::kEvents));
    EXPECT_EQ(fs::file_size(TurnFile("visible.dat")), 32u);
}

// The legends and the history are written once per import and end as one write
// per government, in report order, would leave them.
TEST_F(ReportImport, LegendsAndHistoryEqualOneWritePerGovernment) {
    rec::Government own = Government("abc", 900);
    own.legend = "Our own story.";
    world.turnGovernments = {own};
    world.governments.clear();
    // Ids g0 to g3 come twice, as i and i + 10. For g3 the first record has a legend and no
    // people, the second has people and no legend, so the two game files take their entries from
    // different records.
    for (int i = 0; i < 14; ++i) {
        // Ten ids, so that some come twice; every third without people, every fourth without a legend.
        rec::Government government = Government("g" + std::to_string(i % 10), i % 3 ? 100 + i : 0);
        if (i % 4 != 1) government.legend = "Legend " + std::to_string(i);
        world.governments.push_back(government);
    }
    world.governments[2].legend = std::string(300, 'L');
    world.governments[3].legend = std::string("Cut\0here", 8);
    // The turn stands before each government. Eight different ids with people enter the history
    // for turn 2. The old g3 and g4 of turn 2 are replaced and the g2 of turn 1 stays, so 4
    // entries grow by 6 to 10.
    world.intelligence = {{1, Government("g2", 5)},
                          {2, Government("g3", 6)},
                          {2, Government("g4", 7)},
                          {2, Government("g3", 8)}};
    WritePrevious();
    // g5 has no legend in the report and zz isn't in it, so their old notes have to survive; the
    // one of abc is replaced.
    for (const char* key : {"g5", "zz", "abc"})
        ASSERT_TRUE(CNoteFile(gameDir / "legend.dat").WriteNote("Old", key));
    // The reference copy is taken before the import, so both ways start from the same files.
    const TempDir expected;
    for (const char* file : {"legend.dat", "intgvrn.dat"}) fs::copy_file(gameDir / file, expected / file);

    ASSERT_TRUE(Import());
    EXPECT_TRUE(messages.Empty());
    // The same section, one government after the other.
    registry->m_strGameDir = expected.path();
    // With the registry now pointing at the copy, AddAddIntelligenceAboutGovernment writes its
    // history there and not in the imported game.
    const Bytes section = Section(Report{}, Report::kGovernments);
    const platform::ByteReader all(section);
    // Each record has 196 fixed bytes, with the length of the legend at 188 and of the banner at
    // 192; both follow the record, so their sizes are added to reach the next.
    for (std::size_t at = 0; at < section.size();) {
        const platform::ByteReader record = all.sub(at, 196);
        const std::uint32_t legend = record.u32(188);
        const std::string id = record.text(0, 4);
        if (legend != 0) {
            ASSERT_TRUE(CNoteFile(expected / "legend.dat").WriteNote(all.text(at + 196, legend), id));
        }
        // Same rule as in the import: the player's own government and one without people stay out
        // of the history.
        if (id != "abc" && record.i32(140) > 0) {
            ASSERT_TRUE(model.m_MapGovernment.AddAddIntelligenceAboutGovernment(record));
        }
        at += 196 + legend + record.u32(192);
    }
    for (const char* file : {"legend.dat", "intgvrn.dat"})
        EXPECT_EQ(ReadBytes(gameDir / file), ReadBytes(expected / file)) << file;
    EXPECT_EQ(fs::file_size(gameDir / "intgvrn.dat"), (4 + 6) * 200u);  // g3 and g4 of turn 2 replaced
}

// The same report again changes no game file: each stays the file it was,
// not written anew and moved over itself.
TEST_F(ReportImport, GameFilesThatStayAsTheyAreAreNotReplaced) {
    rec::Government own = Government("abc", 900);
    own.legend = "Our own story.";
    world.turnGovernments = {own};
    world.governments = {Government("g1", 120), Government("g2", 130)};
    world.governments[0].legend = "Legend of g1";
    WritePrevious();
    ASSERT_TRUE(Import());
    // The inode number goes with the bytes because a file written anew and renamed over the old
    // one has equal content but another inode.
    const auto identity = [&](const char* file) {
        struct stat status {};
        EXPECT_EQ(::stat((gameDir / file).c_str(), &status), 0) << file;
        return std::pair(status.st_ino, ReadBytes(gameDir / file));
    };
    const char* const files[] = {"legend.dat", "intgvrn.dat", "bitmaps.dat"};
    std::vector<std::pair<ino_t, Bytes>> before;
    for (const char* file : files) before.push_back(identity(file));
    ASSERT_TRUE(Import());
    EXPECT_TRUE(messages.Empty());
    for (std::size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(identity(files[i]), before[i]) << files[i];
}

// A move into the game folder that fails puts back every move made before it:
// the turn folder and the game files go first, the pictures last.
TEST_F(ReportImport, AFailedMoveIntoPlaceRollsBack) {
    // Pictures in a folder of another file system cannot be renamed into it.
    const fs::path elsewhere = fs::path("/dev/shm") / ("teloni-import-" + dir.path().filename().string());
    struct stat here {
    }, there{};
    if (::stat(dir.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "needs /dev/shm on a file system of its own";
    // Runs before the changes to world, so the model and the game folder hold "Nation xyz" and the
    // report "Changed".
    WritePrevious();
    // The report brings a new picture, a legend and a history entry.
    WithPicture(world, "hous");
    world.governments[0].legend = "A legend.";
    world.governments[0].population = 10;
    world.governments[0].nation = "Changed";
    // A turn folder of an earlier import of the same turn and game files, which must come back.
    fs::create_directories(TurnFile(""));
    WriteBytes(TurnFile("armies.dat"), Bytes(78, 1));
    ASSERT_TRUE(CNoteFile(gameDir / "legend.dat").WriteNote("Old", "xyz"));
    ASSERT_TRUE(fs::exists(gameDir / "intgvrn.dat") && fs::exists(gameDir / "bitmaps.dat"));
    // The Bitmaps folder is moved to the other file system and replaced by a link. A rename into
    // it then crosses file systems and fails, after the earlier moves have gone through.
    fs::create_directories(elsewhere);
    fs::copy(gameDir / "Bitmaps", elsewhere, fs::copy_options::recursive);
    fs::remove_all(gameDir / "Bitmaps");
    fs::create_directory_symlink(elsewhere, gameDir / "Bitmaps");
    // Taken after the preparations, so the link and the old turn folder are part of what has to
    // come back.
    const State before = Snapshot();

    EXPECT_FALSE(Import());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "Error CReportSystem::CreateTurnBase() - Can't create directory for this turn."});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ReadBytes(TurnFile("armies.dat")), Bytes(78, 1));
    EXPECT_FALSE(fs::exists(elsewhere / "hous.bmp"));
    // Host and model may hear of the new turn only once the moves have succeeded; here neither
    // does.
    EXPECT_TRUE(host.added.empty());
    EXPECT_EQ(model.GetGovernment("xyz")->m_strName, "Nation xyz");
    fs::remove_all(elsewhere);
}

// The same report imported over the turn folder of an earlier import whose
// files were changed behind its back, each keeping its size: every file comes
// out as the report has it, a plain file of its own.
TEST_F(ReportImport, AnImportOverAnEarlierOneWritesWhereverAByteDiffers) {
    world.visible.cells.resize(3);
    world.sciences = {Science("s1", "A long story.")};
    Report report;
    report.events.resize(5000);  // events_t.dat runs past the pieces it is compared in
    ASSERT_TRUE(Import(report));
    const FolderSnapshot expected = TakeSnapshot(gameDir / "Turn2");
    const std::size_t events = expected.at("events_t.dat").size();
    ASSERT_GT(events, std::size_t(1) << 18);
    const fs::path outside = dir / "outside";

    // The offsets take the first and last byte of the events and both sides of the border at 1 <<
    // 18 = 262144, where a comparison in pieces could miss one.
    const struct {
        const char* file;
        std::size_t at;     // the byte changed
        bool link = false;  // instead, the file becomes a link to an equal copy outside
    } cases[] = {
        {"events_t.dat", 0},
        {"events_t.dat", (std::size_t(1) << 18) - 1},
        {"events_t.dat", std::size_t(1) << 18},
        {"events_t.dat", events - 1},
        {"visible.dat", 0},   // the size written before the section
        {"visible.dat", 8},   // the first byte of the section
        {"descrpt.dat", 12},  // a file put together in memory
        {"summary.dat", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.at));
        const fs::path file = TurnFile(c.file);
        // The link's content equals the report's, so a comparison of bytes alone would leave the
        // link in place.
        if (c.link) {
            fs::copy_file(file, outside, fs::copy_options::overwrite_existing);
            fs::remove(file);
            fs::create_symlink(outside, file);
        } else {
            Bytes bytes = ReadBytes(file);
            ASSERT_LT(c.at, bytes.size());
            // Flipping all bits changes the byte whatever it was, and the file keeps its size, so
            // size alone can't give the change away.
            bytes[c.at] ^= 0xFF;
            WriteBytes(file, bytes);
        }

        ASSERT_TRUE(Import(report));
        EXPECT_EQ(TakeSnapshot(gameDir / "Turn2"), expected);
        for (const auto& entry : fs::directory_iterator(gameDir / "Turn2")) {
            // is_regular_file follows links, hence the second question; a link count of 1 shows
            // that no other name shares the file.
            EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << entry.path();
            EXPECT_EQ(fs::hard_link_count(entry.path()), 1u) << entry.path();
        }
    }
}

TEST_F(ReportImport, EachBattleBecomesItsOwnFile) {
    Report report;
    // Battle i has i fighters, so the three differ in length and a wrong border between them would
    // show. Their files count from 1: battles[0] is GB1.btl.
    for (int i = 0; i < 3; ++i) {
        BattleFileBuilder battle;
        battle.header.armyIdA = "a" + std::to_string(i);
        for (int f = 0; f < i; ++f) battle.AddFighter({});
        battle.AddEvent('1', "x", "y", static_cast<std::uint16_t>(i));
        report.battles.push_back(battle);
    }
    ASSERT_TRUE(Import(report));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadBytes(TurnFile("GB" + std::to_string(i + 1) + ".btl")), report.battles[i].Bytes()) << i;
    EXPECT_FALSE(fs::exists(TurnFile("GB4.btl")));
}

// Bad reports fail with their step's message and leave the game as it was.
TEST_F(ReportImport, BadReportsLeaveThePreviousTurnIntact) {
    struct Case {
        const char* what;
        void (*prepare)(World&, Report&);
        std::vector<std::string> messages;
    };
    const std::string sciences = "Error CReportSystem::ReadSciences().";
    const std::string governments = "Error CReportSystem::ReadGovernments().";
    const std::string battles = "CReportSystem::ReadGroundBattlies() - Error. Wrong Report";
    const std::string picture = "Error, CReportSystem::AddBitmapFile() - can't create bitmap file";
    const std::vector<Case> cases = {
        {"section starts inside the header",
         [](World&, Report& r) { r.tableEntries[0] = 100; },
         {"Error CReportSystem::ReadTurnSummary()."}},
        {"events start past the end",
         [](World&, Report& r) { r.tableEntries[25] = 1u << 30; },
         {"Error CReportSystem::ReadEvents()."}},
        {"section table beyond the file",
         [](World&, Report& r) { r.tableEntries[4] = 1u << 30; },
         {"Error CReportSystem::ReadVisiblePoints()."}},
        {"science record cut",
         [](World& w, Report& r) {
             w.sciences = {Science("s1")};
             r.cutSections[Report::kSciences] = 1;
         },
         {sciences}},
        {"description cut",
         [](World& w, Report& r) {
             // With a description behind the record, the cut falls into the text, so another step
             // reports it than for the bare record above.
             w.sciences = {Science("s1", "Some text")};
             r.cutSections[Report::kSciences] = 2;
         },
         {"Error, CReportSystem::AddDescription()"}},
        {"picture cut",
         [](World& w, Report& r) {
             WithPicture(w, "hous");
             r.cutSections[Report::kSciences] = 1;
         },
         {"Error, CReportSystem::AddBitmapFile()"}},
        {"picture name with a dot", [](World& w, Report&) { WithPicture(w, "a.b"); }, {picture}},
        {"picture name of six bytes", [](World& w, Report&) { WithPicture(w, "houses"); }, {picture}},
        {"picture name climbing out", [](World& w, Report&) { WithPicture(w, "../x"); }, {picture}},
        {"picture over a system sheet", [](World& w, Report&) { WithPicture(w, "SYS4"); }, {picture}},
        {"government record cut",
         [](World&, Report& r) { r.cutSections[Report::kGovernments] = 1; },
         {governments}},
        {"government banner cut",
         [](World& w, Report& r) {
             w.governments[0].banner = Picture(4);
             r.cutSections[Report::kGovernments] = 1;
         },
         {governments}},
        {"government id climbing out", [](World& w, Report&) { w.governments[0].id = ".."; }, {governments}},
        {"battle of length 0",
         [](World&, Report& r) {
             r.battles.resize(1);
             r.battles[0].header.length = 0;
         },
         {battles}},
        {"battle length without room for its events",
         [](World&, Report& r) {
             r.battles.resize(1);
             r.battles[0].AddEvent('1', "x", "y");
             r.battles[0].header.length = 256;
         },
         {battles}},
        {"battle cut",
         [](World&, Report& r) {
             r.battles.resize(2);
             r.cutSections[Report::kBattles] = 1;
         },
         {battles}},
    };
    WritePrevious();
    // prepare changes world, so each row starts again from this copy.
    const World original = world;
    const State before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world = original;
        Report report;
        c.prepare(world, report);
        messages.Clear();
        EXPECT_FALSE(Import(report));
        // Exactly one message is expected: the failing step reports, and nothing is added on top.
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(host.added.empty());
        EXPECT_EQ(model.GetGovernment("xyz")->m_strName, "Nation xyz");
    }
}

// A game file the import must change but cannot read fails the import and stays as it was.
TEST_F(ReportImport, UnreadableGameFilesFailTheImport) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"legend.dat", "Error CReportSystem::ReadGovernments()."},
        {"intgvrn.dat", "Error CReportSystem::ReadGovernments()."},
        {"bitmaps.dat", "Error, CReportSystem::AddBitmapFile() - can't create bitmap file"},
    };
    // Gives the import a reason to change each of the three files: the picture for bitmaps.dat,
    // the legend for legend.dat and the people for intgvrn.dat.
    WithPicture(world, "hous");
    world.governments[0].legend = "A legend.";
    world.governments[0].population = 10;
    WritePrevious();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = gameDir / c.file;
        fs::remove(file);
        // A folder under the file's name can't be read as a file, and the entry inside keeps a
        // plain remove from clearing the way.
        fs::create_directories(file / "inside");
        const State before = Snapshot();
        messages.Clear();
        EXPECT_FALSE(Import());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Snapshot(), before);
        fs::remove_all(file);
    }
}

TEST_F(ReportImport, EverySectionOutOfOrderFailsItsStep) {
    // Keys are positions in the section table. Two of them belong to ReadVisiblePoints, so either
    // one out of order gives the same message.
    const std::map<std::size_t, std::string> steps = {
        {0, "ReadTurnSummary"},   {1, "ReadSciences"},     {2, "ReadVisiblePoints"}, {3, "ReadVisiblePoints"},
        {4, "ReadArmies"},        {5, "ReadFleets"},       {6, "ReadBuildings"},     {7, "ReadCities"},
        {8, "ReadCityResources"}, {9, "ReadCityTrades"},   {10, "ReadUnits"},        {11, "ReadShips"},
        {12, "ReadGovernments"},  {13, "ReadCargoRoutes"}, {14, "ReadTradeRoutes"},
    };
    WritePrevious();
    const State before = Snapshot();
    // Sets the end of section k to one byte before its own start. Entry k + 1 is also where the
    // next section starts, but step k meets it first and so is the one that reports.
    auto endBeforeStart = [this](std::size_t k) {
        Report report;
        report.tableEntries[k + 1] = ReportTable(world)[k] - 1;
        return report;
    };
    for (const auto& [k, step] : steps) {
        SCOPED_TRACE(step);
        messages.Clear();
        EXPECT_FALSE(Import(endBeforeStart(k)));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CReportSystem::" + step + "()."});
        EXPECT_EQ(Snapshot(), before);
    }
    messages.Clear();
    EXPECT_FALSE(Import(endBeforeStart(Report::kBattles)));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"CReportSystem::ReadGroundBattlies() - Error. Wrong Report"});
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
