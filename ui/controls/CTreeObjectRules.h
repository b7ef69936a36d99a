#pragma once
// What the object tree computes without a widget: where an object goes and
// with which image and text, which objects may be dragged, and what a drop
// onto another item means.

#include <string>

class CGameModel;
class CGameObject;

class CTreeObjectRules {
public:
    // The six top-level items, in the order of their texts.
    enum Root { kOwnRoot = 0, kAllianceRoot, kNeutralRoot, kEnemyRoot, kDefenceRoot, kSecurityRoot, kRootCount };
    enum Image {
        kImageTopLevel = 6,   // an own group that is not ready, the roots 0, 4 and 5
        kImageAlliance = 7,   // 8 neutral, 9 enemy
        kImageOwnArmy = 10,   // a ready own army
        kImageArmy = 11,      // 12, 13 by relation
        kImageOwnFleet = 14,  // a ready own fleet
        kImageFleet = 15,     // 16, 17 by relation
        kImageTraining = 18,
        kImageCity = 19,
        kImageCaravan = 20,
        kImageCount = 21,
    };

    struct Placement {
        enum Parent {
            kNone,           // not shown: its carrier has no item
            kTopLevel,
            kOwnRoot,        // "Your Armies and Fleets", made when missing
            kOwnRootIfThere, // under "Your Armies and Fleets" when it exists, else the top level
            kGovernment,     // the government's item, made when missing
            kCarrier,        // the army, ship or fleet's item
        };
        Parent parent = kNone;
        const CGameObject* parentObject = nullptr;
        int image = kImageTopLevel;
        std::string text;
    };

    static const char* RootText(int root);
    static int RootImage(int root);

    // Where AddObject puts the object; dragDrop gives own groups their time left.
    static Placement PlaceOf(const CGameModel& model, const CGameObject* object, bool dragDrop);
    // The relation root of a government item (-1: the top level) and its image.
    static int GovernmentRoot(const std::string& relation);
    static int GovernmentImage(const std::string& relation);
    // Image of a unit or a ship: training, caravan, else the experience level.
    static int MemberImage(const CGameObject* object);
    // "%s (left %d)".
    static std::string LeftText(const std::string& name, int timeLeft);

    // Only the player's own armies, ships and units that are neither spies
    // nor aboard a ship are dragged.
    static bool CanDrag(const CGameObject* object);

    enum DropAction {
        kDropNothing,
        kDropJoinArmy,
        kDropUnloadCaravan,
        kDropJoinFleet,
        kDropArmyToCity,   // order 'j' for a spy army, else 'd'
        kDropBreakArmy,
        kDropBreakFleet,
        kDropArmyToTop,    // order 'k' for a spy army, else 's'
    };
    // What dropping the object onto an item with target (null: an item
    // without object) means; the branch tests are the tree's.
    static DropAction DecideDrop(const CGameObject* dragged, const CGameObject* target);
    // The army order letter of the two army rows.
    static char ArmyOrderOf(DropAction action, const CGameObject* army);
};
