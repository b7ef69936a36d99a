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

#include "model/CGameResource.h"

template <class T>
class CCityResourceList {
    using Elements = std::vector<std::unique_ptr<T>>;

public:
    class iterator {
    public:
        explicit iterator(typename Elements::const_iterator it) : m_It(it) {}
        T* operator*() const { return m_It->get(); }
        iterator& operator++() {
            ++m_It;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_It == other.m_It; }

    private:
        typename Elements::const_iterator m_It;
    };

    CCityResourceList() = default;
    CCityResourceList(const CCityResourceList& other) { *this = other; }
    CCityResourceList& operator=(const CCityResourceList& other) {
        if (this == &other) return *this;
        Elements copy;
        copy.reserve(other.m_Elements.size());
        for (const auto& element : other.m_Elements) copy.push_back(std::make_unique<T>(*element));
        m_Elements = std::move(copy);
        return *this;
    }

    std::size_t GetCount() const { return m_Elements.size(); }
    bool IsEmpty() const { return m_Elements.empty(); }
    iterator begin() const { return iterator(m_Elements.cbegin()); }
    iterator end() const { return iterator(m_Elements.cend()); }
    void RemoveAll() { m_Elements.clear(); }

protected:
    // The element whose resource has the code; an element without resource has no code.
    T* FindElement(const std::string& code) const {
        for (const auto& element : m_Elements)
            if (element->m_pResource && element->m_pResource->GetId() == code) return element.get();
        return nullptr;
    }
    T* Append(T element) {
        m_Elements.push_back(std::make_unique<T>(std::move(element)));
        return m_Elements.back().get();
    }
    // Removes and deletes the element.
    void Remove(const T* element) {
        std::erase_if(m_Elements, [element](const auto& stored) { return stored.get() == element; });
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(m_Elements, [&](const auto& stored) { return predicate(*stored); });
    }

private:
    Elements m_Elements;
};
