#pragma once
// A model object with an id and a name, stored in its collection: the one
// line a test needs to put an army, city or government into a model.

#include <memory>
#include <string>
#include <type_traits>

template <class Map>
auto* PutObject(Map& map, const std::string& id, const std::string& name) {
    using T = std::remove_pointer_t<decltype(map.Lookup(id))>;
    auto object = std::make_unique<T>();
    object->m_strId = id;
    object->m_strName = name;
    T* stored = nullptr;
    map.Put(id, std::move(object), &stored);
    return stored;
}
