/*
 * Turns armies, fleets, units and ships into the InfoSheets their dialogs show. The two group
 * classes add every field with a default text first, then fill the header from the model and show
 * the first member. Step moves to a neighbouring member and rewrites only the member's fields and
 * pictures, so the header stays. The single unit and ship sheets use the same panel code in
 * another mode.
 */
#include "ui/info/CGroupInfoTexts.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/info/CUnitPanelTexts.h"

namespace {

using Mode = CUnitPanelTexts::Mode;

// The group pictures: the banner cell of "sys4", then the symbol cell of "sys9".
void AddBanner(InfoSheet& s, int bannerX, int symbolX, int symbolY) {
    // These two must be the first pictures of the sheet, since ShowMemberPictures keeps exactly
    // the first two.
    s.pictures.push_back({"sys4", bannerX, 0, 48, 36, 17, 19, true});
    s.pictures.push_back({"sys9", symbolX, symbolY, 48, 36, 17, 19, true});
}

// Nation and status of a group; the orders are the caller's (own groups only).
// Answers whether the group is the player's; null government: unknown nation.
const CGameGovernment* Owner(InfoSheet& s, const std::string& ownerId, const char* kind) {
    const CGameModel* model = Reg().m_pGameModel;
    const CGameGovernment* government = model ? model->GetGovernment(ownerId) : nullptr;
    if (!government) {
        s.Set("Nation", "Unknown nation");
        return nullptr;
    }
    s.Set("Nation", government->GetName());
    // The status of the player's own group is left to the caller, which tells a spy from an army.
    if (government->GetId() == GetIDPlayer()) return government;
    const char relation = government->m_strRelation.empty() ? '\0' : government->m_strRelation[0];
    // Relation "3" with kind "Fleet" gives "Neutral Fleet"; an empty or other relation gives
    // "Error".
    const char* status = relation == '2' ? "Ally " : relation == '3' ? "Neutral " : relation == '4' ? "Enemy " : nullptr;
    s.Set("Status", status ? std::string(status) + kind : std::string("Error"));
    return nullptr;
}

void AddMoves(InfoSheet& s, int speed, int timeLeft, std::uint16_t route) {
    s.Set("Speed", Printf("%d", speed));
    s.Set("Move Time", Printf("%d", timeLeft));
    const CGameModel* model = Reg().m_pGameModel;
    // Without a route, or with a number the model doesn't know, the field keeps its empty text.
    if (route != 0 && model)
        if (const CGameRoute* found = model->GetRoute(route)) s.Set("Route", found->GetName());
}

// One step of the pager: the previous member for a smaller position, else the
// next; false, with nothing changed, when the position stays or there is none.
template <class T, class Prev, class Next>
bool StepMember(const T*& current, unsigned& position, unsigned count, int delta, Prev prev, Next next) {
    // Signed and wider than the position, so stepping back from 1 gives 0 and is refused instead
    // of wrapping round.
    const long long wanted = static_cast<long long>(position) + delta;
    if (!current || wanted < 1 || wanted > static_cast<long long>(count) || wanted == position) return false;
    // Moves a single member whatever the size of delta, while the position takes all of it, so
    // callers must pass -1 or +1. At position 2 of 3, +1 leads to 3 and another +1 is refused.
    const T* member = wanted < position ? prev(current) : next(current);
    if (!member) return false;
    // Member and position change together, and only after the neighbour was found, so a refused
    // step leaves both as they were.
    current = member;
    position = static_cast<unsigned>(wanted);
    return true;
}

// The banner and symbol stay; the member's area is cleared and drawn again.
void ShowMemberPictures(InfoSheet& s, const std::vector<InfoPicture>& pictures) {
    // Drops the pictures of the previous member; without this they would pile up with each step.
    s.pictures.resize(2);
    // An entry without a name draws nothing: the dialog fills its whole background before each
    // paint.
    s.pictures.push_back({"", 0, 0, 48, 36, 17, 106, false});
    s.pictures.insert(s.pictures.end(), pictures.begin(), pictures.end());
}

}  // namespace

CArmyInfoTexts::CArmyInfoTexts(const CGameArmy* army) : m_pArmy(army) {
    InfoSheet& s = m_Sheet;
    s.caption = "  Army Info";
    for (const char* key : {"Name", "Nation", "Status", "Army Orders"}) s.Add(key, "");
    for (const char* key : {"Total People", "Prisoners", "Speed", "Move Time"}) s.Add(key, "0");
    s.Add("Route", "");
    CUnitPanelTexts::AddUnitFields(s, Mode::Group);
    // Without an army the sheet keeps its defaults, and no error message appears.
    if (!army) return;
    s.Set("Name", army->m_strName);
    // Orders and prisoners are filled in for the player's own groups only; for others they keep
    // their defaults.
    if (Owner(s, army->GetOwnerId(), "Army")) {
        if (army->IsSpyGroup()) {
            s.Set("Status", "Your Spy");
            s.Set("Army Orders", army->GetMissionName());
        } else {
            s.Set("Status", "Your Army");
            s.Set("Prisoners", Printf("%u", unsigned{army->m_nPrisoners}));
            s.Set("Army Orders", army->GetMissionName() + "/" + army->GetBattleOrderName());
        }
    }
    AddMoves(s, army->m_nSpeed, army->m_nTimeLeft, army->m_nRouteNumber);
    const CGameModel* model = Reg().m_pGameModel;
    int people = 0;
    // The call returns the number of units, which limits the pager, and puts the head count in
    // people.
    m_nCount = model ? static_cast<unsigned>(model->GetArmyPeople(army->m_strId, people)) : 0;
    s.Set("Total People", Printf("%d", people));
    AddBanner(s, army->m_nBannerOffset, army->m_nPictureX, army->m_nPictureY);
    m_pUnit = model ? model->m_MapUnit.GetFirstUnit(army->m_strId) : nullptr;
    // The header is complete by now and stays visible. With m_pUnit null, Step refuses to move.
    if (!m_pUnit) {
        platform::ShowMessage("Error, CDlgInfoArmy::OnInitDialog()");
        return;
    }
    // Positions count from 1, as StepMember's lower limit expects.
    m_nPosition = 1;
    ShowUnit();
}

bool CArmyInfoTexts::Step(int delta) {
    const CGameModel* model = Reg().m_pGameModel;
    if (!model ||
        !StepMember(m_pUnit, m_nPosition, m_nCount, delta,
                    [model](const CGameUnit* u) { return model->m_MapUnit.GetPrevUnit(u); },
                    [model](const CGameUnit* u) { return model->m_MapUnit.GetNextUnit(u); }))
        return false;
    ShowUnit();
    return true;
}

void CArmyInfoTexts::ShowUnit() {
    // Needs a non-null m_pUnit: the constructor returns early without one, and StepMember never
    // stores null.
    CUnitPanelTexts::FillUnit(m_Sheet, *m_pUnit, Mode::Group, m_nPosition, m_nCount);
    ShowMemberPictures(m_Sheet, CUnitPanelTexts::UnitPictures(*m_pUnit, 17, 106));
}

CFleetInfoTexts::CFleetInfoTexts(const CGameFleet* fleet) : m_pFleet(fleet) {
    InfoSheet& s = m_Sheet;
    s.caption = "  Fleet Info";
    for (const char* key : {"Name", "Nation", "Status", "Fleet Orders"}) s.Add(key, "");
    for (const char* key : {"Total Crew", "Speed", "Move Time"}) s.Add(key, "0");
    s.Add("Route", "");
    CUnitPanelTexts::AddShipFields(s, Mode::Group);
    if (!fleet) return;
    s.Set("Name", fleet->m_strName);
    // Unlike armies, fleets have no spy case, and their orders are the battle order alone.
    if (Owner(s, fleet->GetOwnerId(), "Fleet")) {
        s.Set("Status", "Your Fleet");
        s.Set("Fleet Orders", fleet->GetBattleOrderName());
    }
    AddMoves(s, fleet->m_nSpeed, fleet->m_nTimeLeft, fleet->m_nRouteNumber);
    const CGameModel* model = Reg().m_pGameModel;
    int crew = 0;
    m_nCount = model ? static_cast<unsigned>(model->GetFleetCrew(fleet->m_strId, crew)) : 0;
    s.Set("Total Crew", Printf("%d", crew));
    AddBanner(s, fleet->m_nBannerOffset, fleet->m_nPictureX, fleet->m_nPictureY);
    m_pShip = model ? model->m_MapShip.GetFirstShip(fleet->m_strId) : nullptr;
    // As with an army, the message comes after the header is filled, and the pager has nothing to
    // step from.
    if (!m_pShip) {
        platform::ShowMessage("Error, CDlgInfoFleet::OnInitDialog()");
        return;
    }
    m_nPosition = 1;
    ShowShip();
}

bool CFleetInfoTexts::Step(int delta) {
    const CGameModel* model = Reg().m_pGameModel;
    if (!model ||
        !StepMember(m_pShip, m_nPosition, m_nCount, delta,
                    [model](const CGameShip* ship) { return model->m_MapShip.GetPrevShip(ship); },
                    [model](const CGameShip* ship) { return model->m_MapShip.GetNextShip(ship); }))
        return false;
    ShowShip();
    return true;
}

void CFleetInfoTexts::ShowShip() {
    CUnitPanelTexts::FillShip(m_Sheet, *m_pShip, Mode::Group, m_nPosition, m_nCount);
    ShowMemberPictures(m_Sheet, CUnitPanelTexts::ShipPictures(*m_pShip, 17, 106));
}

InfoSheet CUnitInfoTexts::Unit(const CGameUnit* unit) {
    InfoSheet s;
    s.caption = "  Unit Info";
    CUnitPanelTexts::AddUnitFields(s, Mode::Single);
    // The fields are added before this check, so a null unit still gives a sheet with its labels.
    if (!unit) return s;
    CUnitPanelTexts::FillUnit(s, *unit, Mode::Single);
    // At 19 the pictures lie in the top frame; the group dialogs show their member in the lower
    // one, at 106.
    s.pictures = CUnitPanelTexts::UnitPictures(*unit, 17, 19);
    return s;
}

InfoSheet CUnitInfoTexts::Ship(const CGameShip* ship) {
    InfoSheet s;
    s.caption = "  Ship Info";
    CUnitPanelTexts::AddShipFields(s, Mode::Single);
    if (!ship) return s;
    CUnitPanelTexts::FillShip(s, *ship, Mode::Single);
    s.pictures = CUnitPanelTexts::ShipPictures(*ship, 17, 19);
    return s;
}
