#pragma once
// What the City Defence and Wonders page decides: the second line of its
// fortifications, capital buildings and wonders, and the popup of an object
// of its defender tree. The tree's objects are kept by kind and id and looked
// up again before a popup, so one that went meanwhile is never reached.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/city/CBuildingList.h"

class CGameBuilding;
class CGameObject;

class CDefencePageLogic {
public:
    static constexpr const char* kEmptyText = "No Fortifications.";

    enum class Popup { None, Security, Defencer, UnitInfo, ShipInfo };

    static CBuildingLine FinishedLine(const CGameBuilding& building);
    // The popup of an object of the tree: a spy group's, another army's, a
    // unit's or a ship's; none for anything else.
    static Popup PopupFor(const CGameObject* object);

    // The tree was refilled with these objects.
    void Remember(const std::vector<const CGameObject*>& objects);
    // The model's object that an item of the last fill stood for; null when
    // the item was not of that fill or its object is gone.
    CGameObject* Lookup(const CGameObject* item) const;

private:
    struct Entry {
        std::uintptr_t item;  // compared, never dereferenced
        std::uint32_t kind;
        std::string id;
    };
    std::vector<Entry> m_Entries;
};
