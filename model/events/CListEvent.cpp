/*
 * Turns the turn's event records into list entries with ready names, then gives each entry's
 * display text and opens details for it. InitListEvent decodes a record, checks its cell against
 * the map and lets BindEvent look the ids up in the model. BindEvent picks the lookup by code,
 * stores the names and, for some codes, a pointer to the object concerned. GetEventText and
 * ShowEventDetails later work from those stored values without searching the model again, so the
 * model's collections have to be filled before the events are read.
 */
#include "model/events/CListEvent.h"

#include <cstddef>
#include <memory>
#include <string_view>

#include "model/objects/CGameArmy.h"
#include "model/battle/CGameBattle.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/collections/RecordFiles.h"
#include "platform/MessageBox.h"

namespace {

// events_t.dat: code (u32), three ids (9, 9, 10), two numbers (u16), the cell
// (i16 x, y; 0xFFFF when none), 16 bytes not read.
constexpr std::size_t kRecordSize = 56;
// Shown by ReadRecords for a file it could not read whole, and by InitListEvent itself when a
// record names a cell off the map.
const char* const kReadError = "STR_ERROR_EVENT CListEvent::InitListEvent().";
const char* const kNotFound = "Error";

// Takes a null object, so the result of a model lookup can be passed straight in; the fallback
// then becomes the visible name.
std::string NameOf(const CGameObject* object, const char* missing = kNotFound) {
    return object ? object->GetName() : missing;
}

// " in " and the city's name, or nothing when there is no such city.
std::string InCity(const CGameObject* city) {
    // The leading space belongs to the result, which is why patterns such as "{2} is
    // constructed{1}" have none before {1}: without a city the sentence simply ends after
    // "constructed".
    return city ? " in " + city->GetName() : std::string();
}

// The file's 0xFFFF reads as -1 in a signed 16-bit field. One coordinate of -1 is enough to count
// as no cell.
bool HasPlace(const TurnEvent& event) {
    return event.m_nX != -1 && event.m_nY != -1;
}

// The text of each code: "{1}" stands for the first name, "{2}" for the second.
struct EventText {
    unsigned code;
    std::string_view pattern;
};

// Searched by exact code. A pattern may only use names that BindEvent fills for its code; 201 has
// no binding, so its {1} adds nothing from there and the text reads "City in ruins". Battle codes
// 801 and 802 are absent because GetEventText answers them before it searches here.
constexpr EventText kEventTexts[] = {
    {1, "War with {1}"},
    {2, "Peace with {1}"},
    {3, "Alliance with {1}"},
    {4, "Your capital moved - {1}"},
    {5, "You lost capital"},
    {6, "You lost government treasure"},
    {7, "{1} resign"},
    {100, "{1} - new science for research"},
    {101, "{1} - new science"},
    {102, "{1} - research is completed"},
    {103, "{1} - capture new science"},
    {104, "{1} - capture new science"},
    {200, "New city established - {1}"},
    {201, "{1}City in ruins"},
    {202, "{1} captured"},
    {203, "{1} lost"},
    {204, "Morale has fallen in {1}"},
    {205, "Health has fallen in {1}"},
    {206, "Population has fallen in {1}"},
    {207, "{2} is constructed{1}"},
    {208, "{1} is destroyed"},
    {300, "{1} is ready"},
    {301, "{1} is destroyed"},
    {302, "{1} is ready"},
    {400, "Trade route request in {1}"},
    {401, "Trade route caravan with {2} created{1}"},
    {402, "Caravan with {2} created{1}"},
    {403, "{2} is bought{1}"},
    {404, "{2} is bought from caravan"},
    {405, "{2} is sold, money for a sold {1}"},
    {500, "{1} created"},
    {501, "{1} upgraded"},
    {502, "{1} disbanded"},
    {503, "{1} without support city"},
    {504, "{1} lost people"},
    {505, "Spy lost, no support"},
    {600, "{1} created"},
    {605, "Ship lost, no support"},
    {700, "{1} created"},
    {701, "Security killed your spy"},
    {702, "Your spy lost in route"},
    {703, "Spy lost, no support"},
    {704, "Your spy stole new science - {1}"},
    {705, "{1} kill enemy spy"},
    {706, "Your security kill spy of {1}"},
    {707, "{1} is destoyed by enemy spy"},
    {708, "{1} is destroyed by enemy spy"},
    {709, "Water is poisoned by emeny spy"},
    {710, "Revolution is created by enemy spy"},
    {711, "Government Info of {1} is stolen"},
    {712, "Your spy has destroyed {1}"},
    {713, "Your spy has destroyed {1}"},
    {714, "Your spy has poisoned water"},
    {715, "Your spy has sabotage morale"},
    {716, "Detected some enemy spy activity"},
    {717, "Detected {1} spy activity"},
};

// One pass over the pattern, so a name is never scanned for placeholders itself.
std::string Fill(std::string_view pattern, const std::string& name1, const std::string& name2) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Near the end substr returns fewer than three characters, which match neither
        // placeholder, so no separate length check is needed.
        if (pattern.substr(i, 3) == "{1}") {
            text += name1;
            // Two here and one from the loop step over the three characters of the placeholder.
            i += 2;
        } else if (pattern.substr(i, 3) == "{2}") {
            text += name2;
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The fields lie back to back: the ids start at 4, 13 and 22, the numbers at 32 and 34, the cell
// at 36 and 38. That uses 40 bytes, and the 16 unread ones complete the 56 of kRecordSize. Names
// and object are left for BindEvent.
std::unique_ptr<TurnEvent> DecodeEvent(const platform::ByteReader& record) {
    auto event = std::make_unique<TurnEvent>();
    event->m_nCode = record.u32(0);
    event->m_strId1 = record.text(4, 9);
    event->m_strId2 = record.text(13, 9);
    event->m_strId3 = record.text(22, 10);
    event->m_nNumber1 = record.u16(32);
    event->m_nNumber2 = record.u16(34);
    event->m_nX = record.i16(36);
    event->m_nY = record.i16(38);
    return event;
}

// What an event of each code is bound to when it is read.
enum class Binding {
    None,
    Government,      // government by the first id
    City,            // city by the first id, its name only
    LostCity,        // the same, "City " when not found
    Player,          // "Player " and the first id
    Science,         // science by the first id
    BuiltBuilding,   // building by the first id and its city by the second: the building's type
    BuildingType,    // building type by the first id
    ReadyBuilding,   // building by the first id: its type
    ResourceInCity,  // resource by the first id and a city by the second
    BoughtResource,  // resource by the first id and the buying army by the second
    SoldResource,    // resource by the first id, its name twice
    Resource,        // resource by the first id
    Unit,            // unit by the first id, its name only
    Ship,            // ship by the first id, its name and its cell
    Battle,          // the next battle of the turn
};

// Both ends of the range are included; a single code has first equal to last.
struct CodeBinding {
    unsigned first, last;
    Binding binding;
};

// The ranges do not overlap, so their order does not matter; a new entry should keep it so, since
// the first match wins. Codes with fixed texts, such as 5 or 605, are left out and need no lookup.
constexpr CodeBinding kBindings[] = {
    {1, 3, Binding::Government},
    {4, 4, Binding::City},
    {7, 7, Binding::Player},
    {100, 104, Binding::Science},
    {200, 200, Binding::City},
    {202, 202, Binding::City},
    {203, 203, Binding::LostCity},
    {204, 206, Binding::City},
    {207, 207, Binding::BuiltBuilding},
    {208, 208, Binding::BuildingType},
    {300, 300, Binding::ReadyBuilding},
    {301, 302, Binding::BuildingType},
    {400, 400, Binding::City},
    {401, 403, Binding::ResourceInCity},
    {404, 404, Binding::BoughtResource},
    {405, 405, Binding::SoldResource},
    {500, 504, Binding::Unit},
    {600, 604, Binding::Ship},
    {700, 700, Binding::Unit},
    {703, 703, Binding::Government},
    {704, 704, Binding::Science},
    {705, 705, Binding::Unit},
    {706, 706, Binding::Government},
    {707, 707, Binding::Resource},
    {708, 708, Binding::BuildingType},
    {711, 711, Binding::Government},
    {712, 712, Binding::Resource},
    {713, 713, Binding::BuildingType},
    {717, 717, Binding::Government},
    {801, 802, Binding::Battle},
};

// Code 205 falls within 204 to 206 and gives City; 605 lies just past 600 to 604 and gives None.
Binding BindingOf(unsigned code) {
    for (const CodeBinding& entry : kBindings) {
        if (code >= entry.first && code <= entry.last) return entry.binding;
    }
    return Binding::None;
}

}  // namespace

bool CListEvent::InitListEvent() {
    // Battles are counted afresh for each reading, so that the first battle event gets number 1
    // again.
    m_nBattleCounter = 0;
    CGameModel* model = TheModel();
    bool badCell = false;
    // Returns nothing, so ReadRecords never counts a record as dropped: an event with a bad cell
    // stays in the list without its place, and badCell carries the failure out.
    auto read = [&](const platform::ByteReader& record) {
        std::unique_ptr<TurnEvent> event = DecodeEvent(record);
        // Done before BindEvent, which may replace the cell with a ship's own. Without a model
        // there is no map to check against, so every event with a place loses it and counts as
        // bad.
        if (HasPlace(*event) && !(model && model->m_GameMap.IsInside(event->m_nX, event->m_nY))) {
            event->m_nX = -1;
            event->m_nY = -1;
            badCell = true;
        }
        if (model) BindEvent(*event, *model);
        AddTail(std::move(event));
    };
    // ReadRecords has already shown the message when it fails, so returning here keeps a bad cell
    // in the same file from showing it twice. A missing file succeeds and adds no events.
    if (!ReadRecords(Reg().m_strTurnDir / "events_t.dat", kRecordSize, kReadError, read)) return false;
    if (badCell) {
        platform::ShowMessage(kReadError);
        return false;
    }
    return true;
}

// Runs once for each event, in file order, which the battle numbering relies on. The event only
// borrows the object it is bound to, so that object must live as long as the event's details can
// be opened.
void CListEvent::BindEvent(TurnEvent& event, CGameModel& model) {
    const std::string& id1 = event.m_strId1;
    const std::string& id2 = event.m_strId2;
    // Stores the event's object and hands it on for its name.
    auto bind = [&event](CGameObject* object) {
        event.m_pObject = object;
        return object;
    };
    switch (BindingOf(event.m_nCode)) {
        case Binding::None:
            break;
        case Binding::Government:
            event.m_strName1 = NameOf(bind(model.GetGovernment(id1)));
            break;
        case Binding::City:
            // Not passed through bind: the event keeps the city's name but no object, so
            // ShowEventDetails has nothing to open. Units, ships and the buying army are treated
            // the same way.
            event.m_strName1 = NameOf(model.GetCity(id1));
            break;
        case Binding::LostCity:
            event.m_strName1 = NameOf(model.GetCity(id1), "City ");
            break;
        case Binding::Player:
            event.m_strName1 = "Player " + id1;
            break;
        case Binding::Science:
            event.m_strName1 = NameOf(bind(model.GetScience(id1)));
            break;
        case Binding::BuiltBuilding: {
            event.m_strName1 = InCity(model.GetCity(id2));
            CGameBuilding* building = model.GetBuilding(id1);
            event.m_strName2 = NameOf(building);
            // The name comes from the building itself but the object is its type, since
            // ShowEventDetails has a dialog for building types and none for single buildings.
            if (building) bind(model.GetBuildingType(building->m_strType));
            break;
        }
        case Binding::BuildingType:
            event.m_strName1 = NameOf(bind(model.GetBuildingType(id1)));
            break;
        case Binding::ReadyBuilding: {
            CGameBuilding* building = model.GetBuilding(id1);
            event.m_strName1 = NameOf(building);
            if (building) bind(model.GetBuildingType(building->m_strType));
            break;
        }
        case Binding::ResourceInCity:
            // The first name is the whole " in ..." phrase and the second the resource, matching
            // the patterns of 401 to 403, which put {2} before {1}.
            event.m_strName1 = InCity(model.GetCity(id2));
            event.m_strName2 = NameOf(bind(model.GetResource(id1)));
            break;
        case Binding::BoughtResource:
            event.m_strName1 = NameOf(model.GetArmy(id2));
            event.m_strName2 = NameOf(bind(model.GetResource(id1)));
            break;
        case Binding::SoldResource:
            if (const CGameObject* resource = bind(model.GetResource(id1))) {
                event.m_strName1 = resource->GetName();
                event.m_strName2 = resource->GetName();
            } else {
                // Only the first name gets the fallback; the pattern of 405 uses no other.
                event.m_strName1 = kNotFound;
            }
            break;
        case Binding::Resource:
            event.m_strName1 = NameOf(bind(model.GetResource(id1)));
            break;
        case Binding::Unit:
            event.m_strName1 = NameOf(model.GetUnit(id1));
            break;
        case Binding::Ship: {
            CGameShip* ship = model.GetShip(id1);
            event.m_strName1 = NameOf(ship);
            // A ship that is found overrides the cell from the record with its present one;
            // otherwise the record's cell stays.
            if (ship) {
                event.m_nX = ship->GetX();
                event.m_nY = ship->GetY();
            }
            break;
        }
        case Binding::Battle:
            // Battle files are numbered in the order their events come.
            event.m_nNumber1 = static_cast<std::uint16_t>(++m_nBattleCounter);
            // Uses the counter just raised above, so the number stored in the event and the battle
            // asked for agree: the second battle event of a turn gets 2 in both.
            bind(model.m_ListBattle.AddBattle(m_nBattleCounter));
            break;
    }
}

std::string CListEvent::GetEventText(const TurnEvent* event) {
    if (!event) return {};
    // A battle's text is the name of its object, empty when none was bound.
    if (BindingOf(event->m_nCode) == Binding::Battle)
        return event->m_pObject ? event->m_pObject->GetName() : std::string();
    for (const EventText& entry : kEventTexts) {
        if (entry.code == event->m_nCode) return Fill(entry.pattern, event->m_strName1, event->m_strName2);
    }
    // A code without a pattern, such as 601, gives an empty text.
    return {};
}

void CListEvent::ShowEventDetails(const TurnEvent* event) {
    // Events without a bound object are passed over silently; the message at the end is for an
    // object of a kind that has no dialog here.
    if (!event || !event->m_pObject) return;
    using Dialog = IGameHost::DetailsDialog;
    CGameObject* object = event->m_pObject;
    if (auto* type = dynamic_cast<CGameBuildingType*>(object)) {
        if (type->IsNonCityBuilding())
            Host().ShowDetails(Dialog::NonCityBuildingType, type, "  Non-City Building Type - ");
        else
            Host().ShowDetails(Dialog::CityBuildingType, type, "  City Building Type - ");
    } else if (auto* resource = dynamic_cast<CGameResource*>(object)) {
        if (resource->IsShipHull())
            Host().ShowDetails(Dialog::ShipHull, resource, "  Ship Hull - ");
        else
            Host().ShowDetails(Dialog::Resource, resource, "  Resource - ");
    } else if (auto* science = dynamic_cast<CGameScience*>(object)) {
        Host().ShowDetails(Dialog::Science, science, "  Science - ");
    } else if (auto* government = dynamic_cast<CGameGovernment*>(object)) {
        // The player's own government and a foreign one are the same type, so only the id tells
        // which report to open.
        if (government->GetId() == GetIDPlayer())
            Host().ShowDetails(Dialog::OwnGovernmentReport, government, "");
        else
            Host().ShowDetails(Dialog::ForeignGovernmentReport, government, "");
    } else if (auto* battle = dynamic_cast<CGameBattle*>(object)) {
        // The replay opens the file that the battle keeps.
        Host().ShowDetails(Dialog::BattleReplay, battle, "");
    } else {
        platform::ShowMessage("Details under constraction");
    }
}
