#pragma once
// What a city's stock and trade lists share: owned elements, one per resource,
// in the order they were added, found by the code of their resource. Copying a
// list copies its elements (new elements, same resources).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/CGameResource.h"
#include "model/collections/COwnedList.h"

template <class T>
class CCityResourceList : public COwnedList<T> {
public:
    CCityResourceList() = default;
    CCityResourceList(const CCityResourceList& other) : COwnedList<T>() { this->CopyElements(other); }
    CCityResourceList& operator=(const CCityResourceList& other) {
        this->CopyElements(other);
        return *this;
    }

    void RemoveAll() { this->Clear(); }

protected:
    // The element whose resource has the code; an element without resource has no code.
    T* FindElement(const std::string& code) const {
        for (T* element : *this)
            if (element->m_pResource && element->m_pResource->GetId() == code) return element;
        return nullptr;
    }
    T* Append(T element) { return this->AddTail(std::make_unique<T>(std::move(element))); }
    // Removes and deletes the element.
    void Remove(const T* element) {
        std::erase_if(this->Items(), [element](const auto& stored) { return stored.get() == element; });
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(this->Items(), [&](const auto& stored) { return predicate(*stored); });
    }
};
