/*
 * Picks the text and popups of the defence page and turns tree items back into live objects.
 * Remember notes address, kind and id at each fill; Lookup matches the address and asks the model
 * for the id. PopupFor reads the object it is given, so it needs a live one, such as Lookup
 * returns.
 */
#include "ui/city/CDefencePageLogic.h"

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameObject.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/city/CityDrawing.h"

CBuildingLine CDefencePageLogic::FinishedLine(const CGameBuilding& building) {
    return {70, "Defence", CityPrintf("%u", static_cast<unsigned>(building.GetDefence())), ""};
}

CDefencePageLogic::Popup CDefencePageLogic::PopupFor(const CGameObject* object) {
    if (object == nullptr) return Popup::None;
    switch (object->m_nKind) {
        case KIND_ARMY: {
            const std::string id = object->GetId();
            // The fourth character of the id decides: "xyzn5" gives Security, "xyza5" gives
            // Defencer. The size test comes first, so an id of three characters or fewer is a
            // Defencer too.
            return id.size() > 3 && id[3] == 'n' ? Popup::Security : Popup::Defencer;
        }
        case KIND_UNIT:
            return Popup::UnitInfo;
        case KIND_SHIP:
            return Popup::ShipInfo;
        default:
            return Popup::None;
    }
}

// Replaces the whole list, so items of an earlier fill are no longer found. Ids are copied now,
// while the objects can still be read.
void CDefencePageLogic::Remember(const std::vector<const CGameObject*>& objects) {
    m_Entries.clear();
    for (const CGameObject* object : objects)
        if (object != nullptr)
            m_Entries.push_back({reinterpret_cast<std::uintptr_t>(object), object->m_nKind, object->GetId()});
}

CGameObject* CDefencePageLogic::Lookup(const CGameObject* item) const {
    CGameModel* model = TheModel();
    if (model == nullptr || item == nullptr) return nullptr;
    for (const Entry& entry : m_Entries) {
        // Only the address is compared, so an item whose object was deleted does no harm here.
        if (entry.item != reinterpret_cast<std::uintptr_t>(item)) continue;
        switch (entry.kind) {
            case KIND_ARMY:
                return model->GetArmy(entry.id);
            case KIND_UNIT:
                return model->GetUnit(entry.id);
            case KIND_SHIP:
                return model->GetShip(entry.id);
            case KIND_FLEET:
                return model->GetFleet(entry.id);
            case KIND_CITY:
                return model->GetCity(entry.id);
            default:
                return nullptr;
        }
    }
    return nullptr;
}
