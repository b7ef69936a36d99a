/*
 * Answers the tree's questions from the model objects alone and keeps no state of its own. PlaceOf
 * turns an object's kind, owner and carrier into a Placement, which tells the caller the parent to
 * use but creates no item. Relations arrive as strings of which just the first character counts.
 * For a drop, CanDrag has to pass the dragged object first, since DecideDrop checks the owner of
 * the target alone; ArmyOrderOf then gives the letter for the two army actions.
 */
#include "ui/controls/CTreeObjectRules.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"

namespace {

bool IsOwn(const CGameObject* object) {
    return object && OwnerViewOfId(object->GetId()) == GetIDPlayer();
}

// An empty relation gives 0, which matches no case and so takes each caller's default.
char RelationOf(const std::string& relation) {
    return relation.empty() ? 0 : relation[0];
}

// 0 alliance, 1 neutral, 2 enemy; a relation outside these counts as neutral.
int RelationIndex(const std::string& relation) {
    // The result is added to the first image of a group kind: an enemy army gets 11 + 2 = 13, a
    // neutral fleet 15 + 1 = 16.
    switch (RelationOf(relation)) {
        case '2': return 0;
        case '4': return 2;
        default: return 1;
    }
}

// The fourth character of the carrier's id tells a ship from an army. A shorter or empty id counts
// as not aboard, and PlaceOf then looks for an army.
bool IsAboardShip(const CGameUnit* unit) {
    return unit->m_strCarrierId.size() > 3 && unit->m_strCarrierId[3] == 's';
}

}  // namespace

const char* CTreeObjectRules::RootText(int root) {
    // The order must follow enum Root, as the root number is the index.
    static const char* const kTexts[kRootCount] = {
        "Your Armies and Fleets", "Alliance Armies and Fleets", "Neutral Armies and Fleets",
        "Enemy Armies and Fleets", "Defencers", "Security"};
    return root >= 0 && root < kRootCount ? kTexts[root] : "";
}

int CTreeObjectRules::RootImage(int root) {
    static const int kImages[kRootCount] = {6, 7, 8, 9, 6, 6};
    return root >= 0 && root < kRootCount ? kImages[root] : kImageTopLevel;
}

// Unlike RelationIndex, an unknown relation is not taken as neutral here: the government goes to
// the top level with image 6, while its armies still get the neutral image 12.
int CTreeObjectRules::GovernmentRoot(const std::string& relation) {
    switch (RelationOf(relation)) {
        case '2': return kAllianceRoot;
        case '3': return kNeutralRoot;
        case '4': return kEnemyRoot;
        default: return -1;
    }
}

int CTreeObjectRules::GovernmentImage(const std::string& relation) {
    const int root = GovernmentRoot(relation);
    return root < 0 ? kImageTopLevel : RootImage(root);
}

// The object must be a unit or a ship, since whatever is not a unit is cast to a ship. Training
// wins over caravan, and the experience level itself serves as the image index.
int CTreeObjectRules::MemberImage(const CGameObject* object) {
    if (object->m_nKind == KIND_UNIT) {
        auto* unit = static_cast<const CGameUnit*>(object);
        if (unit->m_bTraining) return kImageTraining;
        if (unit->IsCaravan()) return kImageCaravan;
        return unit->GetExperienceLevel();
    }
    auto* ship = static_cast<const CGameShip*>(object);
    return ship->m_bTraining ? kImageTraining : ship->GetExperienceLevel();
}

std::string CTreeObjectRules::LeftText(const std::string& name, int timeLeft) {
    // The longest result, for -2147483648, takes 19 characters and the terminator. The name is
    // joined outside the buffer, so its length does not matter.
    char left[32];
    std::snprintf(left, sizeof left, " (left %d)", timeLeft);
    return name + left;
}

CTreeObjectRules::Placement CTreeObjectRules::PlaceOf(const CGameModel& model, const CGameObject* object,
                                                      bool dragDrop) {
    // Starts as kNone, which is what a null object, or a unit or ship whose carrier is not in the
    // model, gets back.
    Placement place;
    if (!object) return place;
    const bool army = object->m_nKind == KIND_ARMY;
    if (army || object->m_nKind == KIND_FLEET) {
        const std::string name = object->GetName();
        const CGameGovernment* owner = model.GetGovernment(object->GetOwnerId());
        if (!owner) {
            place.parent = Placement::kTopLevel;
            place.image = kImageTopLevel;
            place.text = name;
            return place;
        }
        const bool ready = army ? static_cast<const CGameArmy*>(object)->m_bReady
                                : static_cast<const CGameFleet*>(object)->m_bReady;
        const int timeLeft = army ? static_cast<const CGameArmy*>(object)->m_nTimeLeft
                                  : static_cast<const CGameFleet*>(object)->m_nTimeLeft;
        if (owner->m_strId == GetIDPlayer()) {
            // An army may cause the own root to be made; a fleet only uses one that exists and
            // otherwise goes to the top level.
            place.parent = army ? Placement::kOwnRoot : Placement::kOwnRootIfThere;
            place.image = ready ? (army ? kImageOwnArmy : kImageOwnFleet) : kImageTopLevel;
            place.text = dragDrop ? LeftText(name, timeLeft) : name;
        } else {
            place.parent = Placement::kGovernment;
            place.parentObject = owner;
            place.image = (army ? kImageArmy : kImageFleet) + RelationIndex(owner->m_strRelation);
            place.text = name;
        }
        return place;
    }
    if (object->m_nKind == KIND_UNIT) {
        auto* unit = static_cast<const CGameUnit*>(object);
        // The cast gives both branches a common type, as the two lookups return pointers to
        // different classes.
        const CGameObject* carrier = IsAboardShip(unit) ? static_cast<const CGameObject*>(model.GetShip(unit->m_strCarrierId))
                                                        : model.GetArmy(unit->m_strCarrierId);
        if (!carrier) return place;
        place.parent = Placement::kCarrier;
        place.parentObject = carrier;
        place.image = MemberImage(unit);
        place.text = unit->m_strName;
        return place;
    }
    if (object->m_nKind == KIND_SHIP) {
        auto* ship = static_cast<const CGameShip*>(object);
        const CGameFleet* fleet = model.GetFleet(ship->m_strFleetId);
        if (!fleet) return place;
        place.parent = Placement::kCarrier;
        place.parentObject = fleet;
        place.image = MemberImage(ship);
        place.text = ship->m_strName;
        return place;
    }
    // Other kinds keep the default image 6 and an empty text.
    place.parent = Placement::kTopLevel;
    return place;
}

bool CTreeObjectRules::CanDrag(const CGameObject* object) {
    if (!IsOwn(object)) return false;
    switch (object->m_nKind) {
        case KIND_ARMY:
        case KIND_SHIP:
            return true;
        case KIND_UNIT: {
            auto* unit = static_cast<const CGameUnit*>(object);
            return !unit->IsSpy() && !IsAboardShip(unit);
        }
        // Fleets end here, which is why DecideDrop has no row for a dragged fleet.
        default:
            return false;
    }
}

CTreeObjectRules::DropAction CTreeObjectRules::DecideDrop(const CGameObject* dragged, const CGameObject* target) {
    if (!dragged) return kDropNothing;
    const std::uint32_t kind = dragged->m_nKind;
    // Without a target object there is no owner to check, and the kind alone decides: a unit or
    // ship leaves its group, an army gets the top-level order.
    if (!target) {
        if (kind == KIND_UNIT) return kDropBreakArmy;
        if (kind == KIND_SHIP) return kDropBreakFleet;
        if (kind == KIND_ARMY) return kDropArmyToTop;
        return kDropNothing;
    }
    if (!IsOwn(target)) return kDropNothing;
    if (kind == KIND_UNIT && target->m_nKind == KIND_ARMY) return kDropJoinArmy;
    if (kind == KIND_UNIT && target->m_nKind == KIND_CITY && static_cast<const CGameUnit*>(dragged)->IsCaravan())
        return kDropUnloadCaravan;
    if (kind == KIND_SHIP && target->m_nKind == KIND_FLEET) return kDropJoinFleet;
    if (kind == KIND_ARMY && target->m_nKind == KIND_CITY) return kDropArmyToCity;
    return kDropNothing;
}

char CTreeObjectRules::ArmyOrderOf(DropAction action, const CGameObject* army) {
    // A null army or another kind counts as no spy group, so the ordinary letters 'd' and 's'
    // apply.
    const bool spy = army && army->m_nKind == KIND_ARMY && static_cast<const CGameArmy*>(army)->IsSpyGroup();
    if (action == kDropArmyToCity) return spy ? 'j' : 'd';
    if (action == kDropArmyToTop) return spy ? 'k' : 's';
    return 0;
}
