/*
 * Joins a call's name and the object's id, or "null" without one.
 */
#include "RecordingViewSink.h"

#include "model/objects/CGameObject.h"

void RecordingViewSink::Record(const char* what, CGameObject* object) {
    m_Calls.push_back(std::string(what) + " " + (object != nullptr ? object->GetId() : std::string("null")));
}
