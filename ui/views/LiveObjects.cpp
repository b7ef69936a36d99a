/*
 * Checks whether a pointer still belongs to the model by searching its collections for the same
 * address, at a cost linear in their size.
 */
#include "ui/views/LiveObjects.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/objects/CGameObject.h"

namespace {

template <class Map>
bool Holds(const Map& map, const CGameObject* object) {
    // Iterating the map must yield the stored pointers themselves, not key-value pairs.
    return std::any_of(map.begin(), map.end(), [object](const CGameObject* held) { return held == object; });
}

}  // namespace

// Pointers are only compared: an object that is gone is never read.
bool IsLiveGroup(const CGameObject* object) {
    const CGameModel* model = TheModel();
    // Null is refused first, and without a model nothing counts as live.
    return object && model &&
           (Holds(model->m_MapArmy, object) || Holds(model->m_MapFleet, object) ||
            Holds(model->m_MapUnit, object) || Holds(model->m_MapShip, object));
}

bool IsLiveCity(const CGameObject* object) {
    const CGameModel* model = TheModel();
    return object && model && Holds(model->m_MapCity, object);
}

bool IsLiveMapObject(const CGameObject* object) {
    return IsLiveGroup(object) || IsLiveCity(object);
}
