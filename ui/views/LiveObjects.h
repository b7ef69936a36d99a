#pragma once
// A window message may carry a game object as a pointer; it is used only while
// the model still holds that object, so a message that outlived its object does
// nothing.

class CGameObject;

// An army, fleet, unit or ship of the model.
bool IsLiveGroup(const CGameObject* object);
bool IsLiveCity(const CGameObject* object);
// Any object of the model's army, fleet, unit, ship or city collections.
bool IsLiveMapObject(const CGameObject* object);
