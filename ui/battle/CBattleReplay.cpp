/*
 * Replays a recorded battle step by step from a file held in memory. OpenBattleFile loads the
 * bytes, ReInitDialog parses them and puts the fighters in their starting places, and each
 * ReadNextEvent then applies one event to the fighters, the two panels and the left and right
 * counters. Side A is shown on the right and side B on the left. m_Fighters owns the fighters; the
 * panels, m_pActor and m_pTarget only point into it, so they are reset whenever it is cleared.
 */
#include "ui/battle/CBattleReplay.h"

#include <cstdio>

#include "model/CRegistry.h"
#include "model/objects/CGameObject.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"

namespace {

const char* const kOpenError = "Error CDlgGroundBattle::OpenBattleFile()";
const char* const kLoadError = "Error CDlgGroundBattle::ReInitDialog()";
const char* const kEventError = "Error CDlgGroundBattle::CompleteBattleEvent()";

// Side markers in row 0 of "sys4": the player's colours or the others'.
constexpr int kMarkerA = 240, kMarkerAForeign = 384;
// Pixel offsets that DrawFighter uses as they are, each a multiple of the 48-pixel cell: 192 is
// column 4, 336 is column 7.
constexpr int kMarkerB = 192, kMarkerBForeign = 336;
// Starting x on the field; an event of type '3' or '4' later overwrites it.
constexpr int kPlaceA = 280, kPlaceB = 64;

std::string Unsigned(std::int32_t value) {
    return std::to_string(static_cast<std::uint32_t>(value));
}

// Turns a result seen from side A into the same result seen from side B: 1 and 3 change places, as
// do 2 and 4. Code 0 and unknown codes stay as they are.
std::int32_t ExchangedResult(std::int32_t code) {
    switch (code) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 1;
        case 4: return 2;
        default: return code;
    }
}

}  // namespace

int CBattleReplay::BattleFighter::ExperienceLevel() const {
    // The :: is needed: without it the name would find this member, which takes no argument,
    // instead of the free function.
    return ::ExperienceLevel(m_Unit.m_nExperience);
}

bool CBattleReplay::OpenBattleFile(const std::filesystem::path& path) {
    // Dropping the earlier file first means that a failed open leaves nothing open, rather than
    // the previous battle.
    CloseBattleFile();
    if (platform::ReadWholeFile(path, m_Bytes) != platform::FileStatus::Ok) {
        m_Bytes.clear();
        platform::ShowMessage(kOpenError);
        return false;
    }
    m_bOpen = true;
    return true;
}

// Only the raw bytes go. A replay already loaded can run on, since ReadNextEvent works from the
// parsed m_File, but ReInitDialog needs the file opened again.
void CBattleReplay::CloseBattleFile() {
    m_Bytes.clear();
    m_bOpen = false;
}

bool CBattleReplay::ReadBattleHeader() {
    // The size test keeps the header read inside the buffer when the file is shorter than a
    // header.
    if (!m_bOpen || m_Bytes.size() < BattleHeader::kSize) return false;
    m_File.m_Header = BattleHeader::Read(platform::ByteReader(m_Bytes));
    return true;
}

// Also rewinds: while the file is open, another call parses the same bytes again and starts from
// the first event with fresh fighters and counters.
bool CBattleReplay::ReInitDialog() {
    m_pActor = nullptr;
    m_pTarget = nullptr;
    m_CurrentEvent = BattleEvent();
    m_Fighters.clear();
    m_PanelA = Panel();
    m_PanelB = Panel();
    m_nNextEvent = 0;
    m_bLoaded = false;
    // Parsed into a local, so a file that fails to read leaves m_File untouched; m_bLoaded is
    // already false by then and stops ReadNextEvent.
    CBattleFile file;
    if (!m_bOpen || !file.Read(m_Bytes)) {
        platform::ShowMessage(kLoadError);
        return false;
    }
    m_File = std::move(file);
    // Must be set before PlaceFighters, which picks the side markers by it.
    m_bSideAPlayers = OwnerOfId(m_File.m_SideA.m_strId) == GetIDPlayer();
    PlaceFighters();
    m_strRightName = m_File.m_SideA.m_strName;
    m_strLeftName = m_File.m_SideB.m_strName;
    m_strRightOrder = GetBattleOrderText(m_File.m_Header.m_cOrderA);
    m_strLeftOrder = GetBattleOrderText(m_File.m_Header.m_cOrderB);
    m_Right = Counters{m_File.m_Header.m_nCombatPeopleA, m_File.m_Header.m_nOtherPeopleA, 0, 0};
    m_Left = Counters{m_File.m_Header.m_nCombatPeopleB, m_File.m_Header.m_nOtherPeopleB, 0, 0};
    char caption[160];
    std::snprintf(caption, sizeof caption, "  Battle %s vs %s (turn time %u)", m_strRightName.c_str(),
                  m_strLeftName.c_str(), unsigned(m_File.m_Header.m_nTurnTime));
    m_strCaption = caption;
    m_bLoaded = true;
    return true;
}

void CBattleReplay::PlaceFighters() {
    const std::string ownerA = OwnerOfId(m_File.m_SideA.m_strId);
    int rowA = 0, rowB = 0;
    // Hands out the current row and moves on to the next, going back to 0 at the field's lower
    // edge, so a large side starts a second round over the same rows.
    auto nextRow = [](int& row) {
        const int y = row;
        row += kRowHeight;
        if (row >= kFieldHeight) row = 0;
        return y;
    };
    for (const BattleFighterRecord& record : m_File.m_Fighters) {
        // Each fighter has its own allocation, so the pointers the panels take below stay valid
        // while m_Fighters grows.
        auto fighter = std::make_unique<BattleFighter>();
        fighter->m_Unit = record;
        // Non-combatants stand nowhere, but their losses count in their owner's column.
        fighter->m_nSide = OwnerOfId(record.m_strId) == ownerA ? 1 : 0;
        if (record.m_nAttack == 0) {
            fighter->m_nState = BattleFighter::kNonCombatant;
        } else if (fighter->m_nSide == 1) {
            fighter->m_nX = kPlaceA;
            fighter->m_nPictureCell = m_bSideAPlayers ? kMarkerA : kMarkerAForeign;
            fighter->m_nY = nextRow(rowA);
            // Overwritten by each further combatant of the side, so the panel opens with the last
            // one in the file.
            m_PanelA.m_pFighter = fighter.get();
        } else {
            fighter->m_nX = kPlaceB;
            fighter->m_nPictureCell = m_bSideAPlayers ? kMarkerB : kMarkerBForeign;
            fighter->m_nY = nextRow(rowB);
            m_PanelB.m_pFighter = fighter.get();
        }
        fighter->m_nPeople = record.m_nPeople;
        fighter->m_nPeopleAtUpdate = record.m_nPeople;
        // The record holds ammunition per person, the fighter a total: 20 people with 5 each start
        // with 100.
        fighter->m_nAmmo = std::int32_t(record.m_nPeople) * record.m_nAmmo;
        m_Fighters.push_back(std::move(fighter));
    }
}

// The index moves on before the event is applied, so an event whose fighter is not found is
// reported once and still counts as Applied.
CBattleReplay::ReadResult CBattleReplay::ReadNextEvent() {
    if (!m_bLoaded) return ReadResult::Failed;
    if (m_nNextEvent >= m_File.m_Events.size()) return ReadResult::End;
    CompleteBattleEvent(m_File.m_Events[m_nNextEvent++]);
    return ReadResult::Applied;
}

CBattleReplay::BattleFighter* CBattleReplay::FindBattleUnit(const std::string& id) {
    for (auto& fighter : m_Fighters)
        if (fighter->m_Unit.m_strId == id) return fighter.get();
    return nullptr;
}

void CBattleReplay::CompleteBattleEvent(const BattleEvent& event) {
    m_CurrentEvent = event;
    // A mark lasts for one event, while the panels keep their fighters until another one is shown.
    m_PanelA.m_cMark = 0;
    m_PanelB.m_cMark = 0;
    const char type = event.m_cType;
    if (type < '1' || type > '7') return;

    // The fighter named first decides which side is "own".
    auto lookUp = [this](const std::string& id, BattleFighter*& slot) {
        // The slot is written even when the search fails, so it holds null then and not the
        // fighter of an earlier event.
        slot = FindBattleUnit(id);
        if (!slot) platform::ShowMessage(kEventError);
        return slot != nullptr;
    };
    // A non-combatant changes its own fields and the counters, never a panel.
    auto show = [](Panel& panel, const BattleFighter& fighter, char mark) {
        if (fighter.m_nState == BattleFighter::kNonCombatant) return;
        panel.m_pFighter = &fighter;
        panel.m_cMark = mark;
    };

    // Handled before the actor lookup because this type names its fighter in the target id alone.
    if (type == '5') {
        m_pActor = nullptr;
        if (!lookUp(event.m_strTargetId, m_pTarget)) return;
        m_pTarget->m_nState = BattleFighter::kDestroyed;
        show(PanelOf(*m_pTarget), *m_pTarget, 'j');
        return;
    }
    if (!lookUp(event.m_strActorId, m_pActor)) return;
    BattleFighter& actor = *m_pActor;
    const std::int32_t a = event.m_nValueA;
    const std::int32_t b = event.m_nValueB;
    // In type '1' value a is the actor's new ammunition total; in type '2' it is the actor's own
    // losses. Value b is the target's losses in both. A type '2' with a = 3 and b = 5 moves 3 from
    // warriors to casualties in the actor's column and 5 in the opposite one.
    if (type == '1' || type == '2') {
        if (!lookUp(event.m_strTargetId, m_pTarget)) return;
        BattleFighter& target = *m_pTarget;
        if (type == '1') {
            actor.m_nAmmo = a;
        } else {
            actor.m_nPeople -= a;
            CountersOf(actor).m_nWarriors -= a;
            CountersOf(actor).m_nCasualties += a;
        }
        target.m_nPeople -= b;
        // Follows both changes of m_nPeople, since RecalcMorale works from the difference since
        // its last call.
        RecalcMorale(actor);
        RecalcMorale(target);
        OtherCounters(actor).m_nWarriors -= b;
        OtherCounters(actor).m_nCasualties += b;
        show(PanelOf(actor), actor, type == '1' ? 'a' : 'c');
        show(OtherPanel(actor), target, type == '1' ? 'b' : 'd');
        return;
    }
    m_pTarget = nullptr;
    switch (type) {
        case '3':
        case '4':
            // Sets the position outright instead of adding to it, at two field units per unit of
            // a: 45 gives x = 90.
            actor.m_nX = a * 320 / 160;
            RecalcMorale(actor);
            show(PanelOf(actor), actor, type == '3' ? 'g' : 'f');
            break;
        case '6':
            actor.m_nState = BattleFighter::kCaptured;
            // The captured people leave their own side's warriors and appear as the other side's
            // prisoners; the fighter keeps its own m_nPeople.
            CountersOf(actor).m_nWarriors -= actor.m_nPeople;
            OtherCounters(actor).m_nPrisoners += actor.m_nPeople;
            show(PanelOf(actor), actor, 'h');
            break;
        case '7':
            actor.m_nState = BattleFighter::kLeft;
            show(PanelOf(actor), actor, 'e');
            break;
    }
}

// Losses are weighed as a percentage of the starting strength, not of the current one. A fighter
// that came with 20 and drops from 20 to 15 has a change of -5, which costs 25 points; experience
// level 3 gives back 3 / 2 = 1, so morale 100 becomes 76. Divisions drop the fraction, and the sum
// is capped at 100.
void CBattleReplay::RecalcMorale(BattleFighter& fighter) {
    fighter.m_nLastChange = fighter.m_nPeople - fighter.m_nPeopleAtUpdate;
    fighter.m_nPeopleAtUpdate = fighter.m_nPeople;
    // A fighter that came with nobody has no losses to weigh.
    if (fighter.m_Unit.m_nPeople != 0) fighter.m_nMorale += fighter.m_nLastChange * 100 / fighter.m_Unit.m_nPeople;
    fighter.m_nMorale += fighter.ExperienceLevel() / 2;
    if (fighter.m_nMorale > 100) fighter.m_nMorale = 100;
}

std::string CBattleReplay::GetBattleOrderText(char letter) {
    switch (letter) {
        case 'a': return "Defence";
        case 'b': return "Advance";
        case 'c': return "Attack";
        default: return "Unknown order";
    }
}

// Reads the header only, so no event has to be replayed first. Without simulation it also relies
// on m_bSideAPlayers, which ReInitDialog sets.
CBattleReplay::ResultTexts CBattleReplay::GetResultTexts(bool simulation) const {
    const BattleHeader& h = m_File.m_Header;
    const bool yoursA = simulation || m_bSideAPlayers;
    ResultTexts texts;
    auto fill = [&texts](std::int32_t warriorsY, std::int32_t warriorsE, std::int32_t civY, std::int32_t civE,
                         std::int32_t lossY, std::int32_t lossE, std::int32_t prisY, std::int32_t prisE) {
        texts.m_strYourArmy = Unsigned(warriorsY);
        texts.m_strEnemyArmy = Unsigned(warriorsE);
        texts.m_strYourCivilian = Unsigned(civY);
        texts.m_strEnemyCivilian = Unsigned(civE);
        texts.m_strYourCasualties = Unsigned(lossY);
        texts.m_strEnemyCasualties = Unsigned(lossE);
        texts.m_strYourPrisoners = Unsigned(prisY);
        texts.m_strEnemyPrisoners = Unsigned(prisE);
    };
    const auto result = static_cast<std::int32_t>(h.m_nResult);
    if (yoursA) {
        fill(h.m_nCombatPeopleA, h.m_nCombatPeopleB, h.m_nOtherPeopleA, h.m_nOtherPeopleB, h.m_nLossesA,
             h.m_nLossesB, h.m_nPrisonersA, h.m_nPrisonersB);
        texts.m_nResult = result;
    } else {
        fill(h.m_nCombatPeopleB, h.m_nCombatPeopleA, h.m_nOtherPeopleB, h.m_nOtherPeopleA, h.m_nLossesB,
             h.m_nLossesA, h.m_nPrisonersB, h.m_nPrisonersA);
        // The code must be turned together with the columns: a 3 for side A reads as 1, a win,
        // when side B is yours.
        texts.m_nResult = ExchangedResult(result);
    }
    return texts;
}

// The wording speaks to "you", so it fits the m_nResult of GetResultTexts, which is already turned
// to your side, and not the header's raw code.
std::string CBattleReplay::ResultLine(std::int32_t code) {
    switch (code) {
        case 0: return "No winner side";
        case 1: return "Your win in battle";
        case 2: return "You completely defeated an enemy";
        case 3: return "You are broken";
        case 4: return "Your army completely defeated";
        default: return "Error, wrong BattleResult";
    }
}
