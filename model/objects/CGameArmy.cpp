/*
 * Derives an army's label, banner, view radius and orders from its stored fields. Mission and
 * battle order are texts of which only the first character is read here; the getters answer 0 for
 * an empty text or a letter an army may not use, and the name getters turn that into "no order".
 * Label and banner are stored results, so SetLabel and SetBunnerBitBuf must run again when what
 * they are made from changes.
 */
#include "model/objects/CGameArmy.h"

#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/CGameModel.h"
#include "platform/MessageBox.h"

std::string GroupLabel(std::uint16_t routeNumber, std::int16_t timeLeft) {
    return routeNumber != 0 ? std::string("R") : std::to_string(timeLeft);
}

const char* BattleOrderName(char letter) {
    switch (letter) {
        case 'a':
            return "Defence";
        case 'b':
            return "Advance";
        case 'c':
            return "Attack";
        case 'd':
            return "Boarding";
        case 'e':
            return "Run";
        default:
            return nullptr;
    }
}

void SetGroupBanner(const std::string& ownerId, const char* message, std::int32_t& offset,
                    std::uint32_t& colour) {
    const CGameModel* model = TheModel();
    const CGameGovernment* government = model ? model->GetGovernment(ownerId) : nullptr;
    // Offset and colour keep their previous values here, so the group goes on showing its old
    // banner.
    if (!government) {
        platform::ShowMessage(message);
        return;
    }
    const BannerStyle banner = government->GetBanner();
    offset = static_cast<std::int32_t>(banner.nOffset);
    colour = banner.nColour;
}

namespace {

// Every mission name the game knows. Patrol, Training and Rest have names but
// are not missions an army may carry out, so GetMission never yields them.
const char* MissionName(char letter) {
    switch (letter) {
        case 'a':
            return "Occupy city";
        case 'b':
            return "Pillage city";
        case 'c':
            return "Destroy";
        case 'd':
            return "Defence city";
        case 'e':
            return "Patrol";
        case 'f':
            return "Training";
        case 'g':
            return "Rest";
        case 'j':
            return "Security";
        case 'k':
            return "Hide";
        case 'l':
            return "Kill enemy spy";
        case 'm':
            return "Steal info";
        case 'n':
            return "Steal science";
        case 'o':
            return "Sabotage";
        case 'p':
            return "Destroy";
        case 'q':
            return "Poison";
        case 'r':
            return "Revolution";
        default:
            return "no order";
    }
}

}  // namespace

void CGameArmy::SetLabel() {
    m_strLabel = GroupLabel(m_nRouteNumber, m_nTimeLeft);
}

void CGameArmy::SetBunnerBitBuf() {
    SetGroupBanner(GetOwnerId(), "Error, CGameArmy::SetBunnerBitBuf()", m_nBannerOffset, m_nBannerColour);
}

std::int32_t CGameArmy::GetMoveRadius() const {
    // Multiplying first keeps the precision of the integer division: speed 7 gives 140 / 12 = 11,
    // where 20 / 12 taken first would give 7. Speed -1 gives -1.
    return m_nSpeed * 20 / 12;
}

char CGameArmy::GetMission() const {
    if (m_strMission.empty()) return 0;
    const char letter = m_strMission[0];
    // The gap leaves out 'e' to 'i', and the default mission "s" lies past the end, so a new army
    // has no mission.
    if ((letter >= 'a' && letter <= 'd') || (letter >= 'j' && letter <= 'r')) return letter;
    return 0;
}

std::string CGameArmy::GetMissionName() const {
    return MissionName(GetMission());
}

char CGameArmy::GetBattleOrder() const {
    if (m_strBattleOrder.empty()) return 0;
    const char letter = m_strBattleOrder[0];
    // BattleOrderName also knows 'd' and 'e', but an army holding one of these gets 0 and is shown
    // as "no order".
    return letter >= 'a' && letter <= 'c' ? letter : 0;
}

std::string CGameArmy::GetBattleOrderName() const {
    const char* name = BattleOrderName(GetBattleOrder());
    return name ? name : "no order";
}

bool CGameArmy::HasDefenceMission() const {
    return IsSpyGroup() ? IsSecurity() : GetMission() == 'd';
}

bool CGameArmy::IsCityDefender(const CGameCity* city) const {
    // Another owner's army never counts as a defender, whatever its mission; a null city has no
    // defenders.
    if (!city || OwnerViewOfId(city->m_strId) != OwnerViewOfId(m_strId)) return false;
    return HasDefenceMission();
}
