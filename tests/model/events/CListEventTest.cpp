/*
 * Checks how CListEvent turns the records of events_t.dat into TurnEvents, what text each event
 * gives and which dialog its details open. The fixture fills the model with named objects first,
 * because reading an event looks up its ids there: Read writes the records to the turn folder and
 * calls InitListEvent, and the tests then inspect model.m_ListEvent. Battle events also load
 * battle files into model.m_ListBattle, so their files must be written before Read. Problems are
 * expected as messages in the scripted message list, next to the return value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeHost.h"
#include "RecordBuilder.h"
#include "TurnFolderFixture.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "model/events/CListEvent.h"

namespace {

// Shown once per file that cannot be read cleanly, whether a record is cut short or a cell lies
// outside the grid.
const char* const kReadError = "STR_ERROR_EVENT CListEvent::InitListEvent().";

// events_t.dat: 56-byte records {code u32 at 0, ids at 4 (9), 13 (9), 22 (10),
// numbers u16 at 32 and 34, cell u16 at 36 and 38, 16 bytes not read}.
struct EventRecord {
    // Not explicit and with defaults for all but the code, so a table row can be as short as {6}
    // or {1, "xyz"}. A row that names no cell gets 0xFFFF in both coordinates, which the reader
    // has to turn into -1.
    EventRecord(std::uint32_t code, std::string id1 = {}, std::string id2 = {}, std::string id3 = {},
                std::uint16_t number1 = 0, std::uint16_t number2 = 0, std::uint16_t x = 0xFFFF,
                std::uint16_t y = 0xFFFF)
        : code(code),
          id1(std::move(id1)),
          id2(std::move(id2)),
          id3(std::move(id3)),
          number1(number1),
          number2(number2),
          x(x),
          y(y) {}
    std::uint32_t code;
    std::string id1, id2, id3;
    std::uint16_t number1, number2;
    std::uint16_t x, y;  // 0xFFFF: no place
};

// Lays out one 56-byte record per entry, in the order given, since the tests find events by
// position. The fields end at byte 39; the values at 40 and 52 put non-zero bytes into the 16 that
// are not read, so a reader that picked a field from there would fail the comparisons.
RecordBuilder EventFile(const std::vector<EventRecord>& records) {
    RecordBuilder file(56);
    for (const EventRecord& r : records) {
        file.Record()
            .U32(0, r.code)
            .Text(4, r.id1)
            .Text(13, r.id2)
            .Text(22, r.id3)
            .U16(32, r.number1)
            .U16(34, r.number2)
            .U16(36, r.x)
            .U16(38, r.y)
            .U32(40, 0xDEADBEEF)
            .U32(52, 0xFFFFFFFF);
    }
    return file;
}

// Hands the object over to the collection and returns the plain pointer that Put reports for it.
// The tests compare this pointer with m_pObject, so it is an identity to check against and must
// not be deleted by the caller.
template <class T>
T* Store(auto& collection, const std::string& key, std::unique_ptr<T> object) {
    T* stored = nullptr;
    collection.Put(key, std::move(object), &stored);
    return stored;
}

// A model that holds one object of every kind an event names, and none of the ids "zz...".
class TurnEventTest : public TurnFolderFixture {
protected:
    // Everything is stored before a test calls Read, as names and objects are bound while the file
    // is read. The ids used here are the ones the case tables rely on; adding an object under an
    // id starting with "zz" would break the rows that expect "Error".
    TurnEventTest() {
        registry->m_strIDPlayer = "abc";
        own = AddGovernment("abc", "Abcland");
        foreign = AddGovernment("xyz", "Xylonia");

        auto city = std::make_unique<CGameCity>();
        city->m_strId = "abc1";
        city->m_strName = "Rome";
        // The pointer is dropped on purpose of the tables below: events about a city show its name
        // but are expected to bind no object.
        Store(model.m_MapCity, "abc1", std::move(city));

        auto science = std::make_unique<CGameScience>();
        science->m_strCode = "sn1";
        science->m_strName = "Writing";
        writing = Store(model.m_MapScience, "sn1", std::move(science));

        granary = AddBuildingType("cg1", "Granary");
        road = AddBuildingType("rd1", "Road");

        auto building = std::make_unique<CGameBuilding>();
        building->m_strId = "abcb1";
        // The type code links the building to the granary type. Event 300 names the building
        // "abcb1", takes the text from its own name, "Big Granary", and yet must bind the building
        // type, not the building.
        building->m_strType = "cg1";
        building->m_strName = "Big Granary";
        building->m_strCityId = "abc1";
        Store(model.m_MapBuilding, "abcb1", std::move(building));

        iron = AddResource("xi1", "Iron");
        hull = AddResource("vh1", "Trireme Hull");

        auto army = std::make_unique<CGameArmy>();
        army->m_strId = "abcg1";
        army->m_strName = "First Army";
        Store(model.m_MapArmy, "abcg1", std::move(army));

        auto unit = std::make_unique<CGameUnit>();
        unit->m_strId = "abcu1";
        unit->m_strName = "Archers";
        Store(model.m_MapUnit, "abcu1", std::move(unit));

        auto fleet = std::make_unique<CGameFleet>();
        fleet->m_strId = "abcf1";
        // The only cell among the fixture's objects. The ship has no cell set here and reaches
        // this one through m_strFleetId, so an event of ship "abcs1" is expected at 5, 6.
        fleet->m_nX = 5;
        fleet->m_nY = 6;
        Store(model.m_MapFleet, "abcf1", std::move(fleet));
        auto ship = std::make_unique<CGameShip>();
        ship->m_strId = "abcs1";
        ship->m_strName = "Galley";
        ship->m_strFleetId = "abcf1";
        Store(model.m_MapShip, "abcs1", std::move(ship));
    }

    CGameGovernment* AddGovernment(const std::string& id, const std::string& name) {
        auto government = std::make_unique<CGameGovernment>();
        government->m_strId = id;
        government->m_strName = name;
        return Store(model.m_MapGovernment, id, std::move(government));
    }
    CGameBuildingType* AddBuildingType(const std::string& code, const std::string& name) {
        auto type = std::make_unique<CGameBuildingType>();
        type->m_strCode = code;
        type->m_strName = name;
        return Store(model.m_MapBuildingType, code, std::move(type));
    }
    CGameResource* AddResource(const std::string& code, const std::string& name) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        resource->m_strName = name;
        return Store(model.m_MapResource, code, std::move(resource));
    }

    // Writes the records and reads them into the model's event list.
    bool Read(const std::vector<EventRecord>& records) {
        // The file has to exist before InitListEvent runs, which takes no path and reads from the
        // turn folder. The result is false when any record was bad, even though events may have
        // been kept.
        EventFile(records).WriteTo(TurnFile("events_t.dat"));
        return model.m_ListEvent.InitListEvent();
    }

    // Borrowed pointers to objects the model holds, kept as the expected values of m_pObject. They
    // stay null for no test, since the constructor sets each of them.
    CGameGovernment* own = nullptr;
    CGameGovernment* foreign = nullptr;
    CGameScience* writing = nullptr;
    CGameBuildingType* granary = nullptr;
    CGameBuildingType* road = nullptr;
    CGameResource* iron = nullptr;
    CGameResource* hull = nullptr;
};

// Puts all cases into a single file and reads it once, so row i of the table must come back as
// event i. A failure in one row is traced by its code and first id.
TEST_F(TurnEventTest, EachCodeBindsItsObjectAndReadsItsText) {
    struct Case {
        EventRecord record;
        std::string text;
        CGameObject* object;  // null: the event binds nothing
    };
    CGameObject* const none = nullptr;
    // Texts are matched character for character. An unknown id usually gives "Error", but not
    // everywhere: 203 with "zzz1" leaves the name empty, hence the two spaces in "City  lost", and
    // 7 shows the id itself, "Player qrs". A missing city shortens the sentence: 207 gives "Big
    // Granary is constructed in Rome" for known ids and "Error is constructed" for unknown ones.
    // Code 999 has no text and binds nothing, although its ids exist.
    const Case cases[] = {
        {{1, "xyz"}, "War with Xylonia", foreign},
        {{2, "zzz"}, "Peace with Error", none},
        {{3, "abc"}, "Alliance with Abcland", own},
        {{4, "abc1"}, "Your capital moved - Rome", none},
        {{5, "abc1"}, "You lost capital", none},
        {{6}, "You lost government treasure", none},
        {{7, "qrs"}, "Player qrs resign", none},
        {{100, "sn1"}, "Writing - new science for research", writing},
        {{101, "sn1"}, "Writing - new science", writing},
        {{102, "zz1"}, "Error - research is completed", none},
        {{103, "sn1"}, "Writing - capture new science", writing},
        {{104, "sn1"}, "Writing - capture new science", writing},
        {{200, "abc1"}, "New city established - Rome", none},
        {{201, "abc1"}, "City in ruins", none},
        {{202, "zzz1"}, "Error captured", none},
        {{203, "zzz1"}, "City  lost", none},
        {{203, "abc1"}, "Rome lost", none},
        {{204, "abc1"}, "Morale has fallen in Rome", none},
        {{205, "abc1"}, "Health has fallen in Rome", none},
        {{206, "abc1"}, "Population has fallen in Rome", none},
        {{207, "abcb1", "abc1"}, "Big Granary is constructed in Rome", granary},
        {{207, "zzzb1", "zzz1"}, "Error is constructed", none},
        {{208, "cg1"}, "Granary is destroyed", granary},
        {{300, "abcb1"}, "Big Granary is ready", granary},
        {{300, "zzzb1"}, "Error is ready", none},
        {{301, "rd1"}, "Road is destroyed", road},
        {{302, "rd1"}, "Road is ready", road},
        {{400, "abc1"}, "Trade route request in Rome", none},
        {{401, "xi1", "abc1"}, "Trade route caravan with Iron created in Rome", iron},
        {{402, "xi1", "zzz1"}, "Caravan with Iron created", iron},
        {{403, "xi1", "abc1"}, "Iron is bought in Rome", iron},
        {{404, "xi1", "abcg1"}, "Iron is bought from caravan", iron},
        {{405, "xi1"}, "Iron is sold, money for a sold Iron", iron},
        {{500, "abcu1"}, "Archers created", none},
        {{501, "abcu1"}, "Archers upgraded", none},
        {{502, "abcu1"}, "Archers disbanded", none},
        {{503, "abcu1"}, "Archers without support city", none},
        {{504, "zzzu1"}, "Error lost people", none},
        {{505, "abcu1"}, "Spy lost, no support", none},
        {{600, "abcs1"}, "Galley created", none},
        {{605, "abcs1"}, "Ship lost, no support", none},
        {{700, "abcu1"}, "Archers created", none},
        {{701}, "Security killed your spy", none},
        {{702}, "Your spy lost in route", none},
        {{703, "xyz"}, "Spy lost, no support", foreign},
        {{704, "sn1"}, "Your spy stole new science - Writing", writing},
        {{705, "abcu1"}, "Archers kill enemy spy", none},
        {{706, "xyz"}, "Your security kill spy of Xylonia", foreign},
        {{707, "vh1"}, "Trireme Hull is destoyed by enemy spy", hull},
        {{708, "cg1"}, "Granary is destroyed by enemy spy", granary},
        {{709}, "Water is poisoned by emeny spy", none},
        {{710}, "Revolution is created by enemy spy", none},
        {{711, "xyz"}, "Government Info of Xylonia is stolen", foreign},
        {{712, "xi1"}, "Your spy has destroyed Iron", iron},
        {{713, "rd1"}, "Your spy has destroyed Road", road},
        {{714}, "Your spy has poisoned water", none},
        {{715}, "Your spy has sabotage morale", none},
        {{716}, "Detected some enemy spy activity", none},
        {{717, "zzz"}, "Detected Error spy activity", none},
        {{999, "xyz", "abc1"}, "", none},
    };
    std::vector<EventRecord> records;
    for (const Case& c : cases) records.push_back(c.record);

    ASSERT_TRUE(Read(records));
    EXPECT_TRUE(messages.Empty());
    // An unknown code must still add an event. If 999 or any other row were skipped, the lookups
    // by index below would pair events with the wrong cases.
    ASSERT_EQ(model.m_ListEvent.GetCount(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const TurnEvent* event = model.m_ListEvent.GetAt(i);
        SCOPED_TRACE(testing::Message() << "code " << c.record.code << " " << c.record.id1);
        EXPECT_EQ(event->m_nCode, c.record.code);
        EXPECT_EQ(CListEvent::GetEventText(event), c.text);
        // Compares identity, not content: the event must point at the model's own object.
        EXPECT_EQ(event->m_pObject, c.object);
    }
}

// Looks at the stored names instead of the texts. For 404 the order is turned round: id 1, "xi1",
// supplies the second name, "Iron", and id 2, "abcg1", the first, "First Army", which the text of
// that code never shows. Unknown ids give "Error" in both places, while an unknown code leaves
// both names empty.
TEST_F(TurnEventTest, NamesThatTheTextsLeaveOutAreKept) {
    ASSERT_TRUE(Read({{404, "xi1", "abcg1"}, {404, "zz1", "zzzg1"}, {999, "xyz"}, {7, "qrs"}}));
    std::vector<std::pair<std::string, std::string>> names;
    for (const TurnEvent* event : model.m_ListEvent) names.emplace_back(event->m_strName1, event->m_strName2);
    EXPECT_EQ(names, (std::vector<std::pair<std::string, std::string>>{
                         {"First Army", "Iron"}, {"Error", "Error"}, {"", ""}, {"Player qrs", ""}}));
}

TEST_F(TurnEventTest, RecordFieldsAreKeptAsRead) {
    // The ids fill their fields up to the closing zero: 8 characters in the 9-byte fields and 9 in
    // the 10-byte one, so a reader that stops one short loses a letter. 65535 is the largest
    // 16-bit number and would come back as -1 if read as signed.
    ASSERT_TRUE(Read({
        {2, "abcdefgh", "ijklmnop", "qrstuvwxy", 7, 65535, 3, 19},
        {999, "", "", "", 1, 2},
        {601, "abcs1", "", "", 0, 0, 1, 1},
    }));
    const TurnEvent* peace = model.m_ListEvent.GetAt(0);
    EXPECT_EQ(peace->m_strId1, "abcdefgh");
    EXPECT_EQ(peace->m_strId2, "ijklmnop");
    EXPECT_EQ(peace->m_strId3, "qrstuvwxy");
    EXPECT_EQ(peace->m_nNumber1, 7);
    EXPECT_EQ(peace->m_nNumber2, 65535);
    EXPECT_EQ(peace->m_nX, 3);
    EXPECT_EQ(peace->m_nY, 19);

    // This record gives no cell, so 0xFFFF in the file must arrive as -1. Its code, 999, is
    // unknown, and the numbers are kept all the same.
    const TurnEvent* placeless = model.m_ListEvent.GetAt(1);
    EXPECT_EQ(placeless->m_nX, -1);
    EXPECT_EQ(placeless->m_nY, -1);
    EXPECT_EQ(placeless->m_nNumber1, 1);
    EXPECT_EQ(placeless->m_nNumber2, 2);

    // A ship event takes its ship's cell; its code has no text.
    const TurnEvent* ship = model.m_ListEvent.GetAt(2);
    EXPECT_EQ(ship->m_strName1, "Galley");
    // The record itself says 1, 1; the cell of the ship's fleet replaces it.
    EXPECT_EQ(ship->m_nX, 5);
    EXPECT_EQ(ship->m_nY, 6);
    EXPECT_EQ(CListEvent::GetEventText(ship), "");
}

// Battle events are numbered by their order among battle events, not by the file: the records
// carry 44 and 9, and the events end with 1 and 2. The event between them, code 1, does not
// advance the count. The number selects the file, so the first event loads GB1.btl and the second
// GB2.btl.
TEST_F(TurnEventTest, BattleEventsNumberTheTurnsBattleFilesInOrder) {
    Battle("First Army", "Raiders", 7, 2, 3).WriteTo(TurnFile("GB1.btl"));
    Battle("Guard", "First Army", 12, 4, 5).WriteTo(TurnFile("GB2.btl"));
    const std::vector<EventRecord> records = {
        {801, "abcg1", "", "", 44}, {1, "xyz"}, {802, "abcg1", "", "", 9}};

    // The second pass shows that numbering starts over: with both lists cleared, the same file
    // must again give 1 and 2, not 3 and 4.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read == 0 ? "first read" : "the turn read again");
        ASSERT_TRUE(Read(records));
        EXPECT_TRUE(messages.Empty());
        ASSERT_EQ(model.m_ListEvent.GetCount(), 3u);
        const TurnEvent* first = model.m_ListEvent.GetAt(0);
        const TurnEvent* second = model.m_ListEvent.GetAt(2);
        EXPECT_EQ(first->m_nNumber1, 1);
        EXPECT_EQ(second->m_nNumber1, 2);
        EXPECT_EQ(CListEvent::GetEventText(first), "Battle First Army vs Raiders (turn time 7)");
        EXPECT_EQ(CListEvent::GetEventText(second), "Battle Guard vs First Army (turn time 12)");
        ASSERT_EQ(model.m_ListBattle.GetCount(), 2u);
        EXPECT_EQ(first->m_pObject, model.m_ListBattle.GetAt(0));
        EXPECT_EQ(second->m_pObject, model.m_ListBattle.GetAt(1));
        // The record names army "abcg1", but a battle event takes no name from it; its text comes
        // from the loaded battle.
        EXPECT_EQ(first->m_strName1, "");

        model.m_ListEvent.Clear();
        model.m_ListBattle.Clear();
    }
}

// Only GB2.btl exists. The first event still uses up number 1, so the second gets 2 and finds its
// file. If a failed load did not count, the second event would look for GB1.btl too. The lost
// battle costs one message, a null object and an empty text, while the read as a whole succeeds.
TEST_F(TurnEventTest, BattleEventWithoutItsFileStaysAndKeepsTheNumbering) {
    Battle("Guard", "First Army", 12, 4, 5).WriteTo(TurnFile("GB2.btl"));

    ASSERT_TRUE(Read({{801}, {802}}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CListBattle::AddBattle()"});
    ASSERT_EQ(model.m_ListEvent.GetCount(), 2u);
    const TurnEvent* lost = model.m_ListEvent.GetAt(0);
    EXPECT_EQ(lost->m_nNumber1, 1);
    EXPECT_EQ(lost->m_pObject, nullptr);
    EXPECT_EQ(CListEvent::GetEventText(lost), "");
    EXPECT_EQ(model.m_ListEvent.GetAt(1)->m_nNumber1, 2);
    EXPECT_EQ(CListEvent::GetEventText(model.m_ListEvent.GetAt(1)),
              "Battle Guard vs First Army (turn time 12)");
}

// A missing file means a turn in which nothing happened: success, an empty list and no message.
TEST_F(TurnEventTest, TurnWithoutEventFileHasNoEvents) {
    EXPECT_TRUE(model.m_ListEvent.InitListEvent());
    EXPECT_TRUE(model.m_ListEvent.IsEmpty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(TurnEventTest, RecordCutShortEndsTheReadAndKeepsTheEventsBefore) {
    // The cut leaves the second record incomplete, while the first remains whole.
    EventFile({{1, "xyz"}, {2, "xyz"}}).Cut(1).WriteTo(TurnFile("events_t.dat"));

    EXPECT_FALSE(model.m_ListEvent.InitListEvent());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kReadError});
    ASSERT_EQ(model.m_ListEvent.GetCount(), 1u);
    EXPECT_EQ(CListEvent::GetEventText(model.m_ListEvent.GetAt(0)), "War with Xylonia");
}

// Unlike a short record, a bad cell does not stop the read. The x of 20 is already outside, and
// 0x8000 is outside whether taken as 32768 or as -32768. One bad coordinate discards both: the
// valid 0 beside it becomes -1 as well. The third record has no cell from the start and is no
// error.
TEST_F(TurnEventTest, CellOutsideTheGridIsReadAsNoPlace) {
    EXPECT_FALSE(Read({{1, "xyz", "", "", 0, 0, 20, 0}, {2, "xyz", "", "", 0, 0, 0, 0x8000}, {3, "xyz"}}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kReadError}) << "one message for the file";
    ASSERT_EQ(model.m_ListEvent.GetCount(), 3u) << "the events themselves stay";
    for (const TurnEvent* event : model.m_ListEvent) {
        EXPECT_EQ(event->m_nX, -1);
        EXPECT_EQ(event->m_nY, -1);
        EXPECT_EQ(event->m_pObject, foreign);
    }
}

// Each event leads to a dialog picked by the object it is bound to. The fixture gives the two
// building types, and likewise the two resources, nothing but different codes and names, so the
// split between city and non-city type, or resource and hull, has to come from those. The
// government "abc" matches m_strIDPlayer and opens the own report; "xyz" opens the foreign one.
TEST_F(TurnEventTest, DetailsOpenTheDialogOfTheEventsObject) {
    Battle("P", "Q", 7, 2, 3).WriteTo(TurnFile("GB1.btl"));
    ASSERT_TRUE(Read({{208, "cg1"},
                      {301, "rd1"},
                      {401, "xi1"},
                      {707, "vh1"},
                      {100, "sn1"},
                      {1, "abc"},
                      {2, "xyz"},
                      {801}}));
    // The battle exists only after Read has handled the 801 record, so its pointer is fetched here
    // and not in the fixture.
    CGameObject* battle = model.m_ListBattle.GetAt(0);
    ASSERT_NE(battle, nullptr);
    using Dialog = IGameHost::DetailsDialog;
    struct Expected {
        Dialog dialog;
        CGameObject* object;
        std::string caption;
    };
    const std::vector<Expected> expected = {
        {Dialog::CityBuildingType, granary, "  City Building Type - "},
        {Dialog::NonCityBuildingType, road, "  Non-City Building Type - "},
        {Dialog::Resource, iron, "  Resource - "},
        {Dialog::ShipHull, hull, "  Ship Hull - "},
        {Dialog::Science, writing, "  Science - "},
        {Dialog::OwnGovernmentReport, own, ""},
        {Dialog::ForeignGovernmentReport, foreign, ""},
        {Dialog::BattleReplay, battle, ""},
    };

    // ShowEventDetails is static and receives only the event, so the host must be in place on the
    // registry before the loop. It records the requests in call order, which is the order of the
    // expected rows.
    FakeHost host(*registry);
    for (const TurnEvent* event : model.m_ListEvent) CListEvent::ShowEventDetails(event);

    ASSERT_EQ(host.DetailsShown().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(host.DetailsShown()[i].dialog, expected[i].dialog);
        EXPECT_EQ(host.DetailsShown()[i].object, expected[i].object);
        EXPECT_EQ(host.DetailsShown()[i].caption, expected[i].caption);
    }
    EXPECT_TRUE(messages.Empty());
}

// Covers the quiet cases: a null event, a unit and a city event that bind no object, an unknown
// government and an unknown code. None may open a dialog or show a message.
TEST_F(TurnEventTest, DetailsOfEventsWithoutAnObjectOfTheirOwnDoNothing) {
    ASSERT_TRUE(Read({{500, "abcu1"}, {200, "abc1"}, {2, "zzz"}, {999}}));
    FakeHost host(*registry);

    CListEvent::ShowEventDetails(nullptr);
    for (const TurnEvent* event : model.m_ListEvent) CListEvent::ShowEventDetails(event);
    EXPECT_TRUE(host.DetailsShown().empty());
    EXPECT_TRUE(messages.Empty());

    // An object of a kind without an information dialog here.
    TurnEvent event;
    // Bound by hand, because no event in the tables binds an army. Here the object exists, so the
    // call answers with a message instead of staying silent.
    event.m_pObject = model.GetArmy("abcg1");
    CListEvent::ShowEventDetails(&event);
    EXPECT_TRUE(host.DetailsShown().empty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Details under constraction"});
}

}  // namespace
