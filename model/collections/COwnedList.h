#pragma once
// An ordered list that owns its elements: they stay in the order they were
// added, and emptying the list deletes them. Walking it yields plain pointers.

#include <cstddef>
#include <memory>
#include <vector>

#include "model/collections/CObjectPool.h"

template <class T>
class COwnedList {
    // Every city holds two such lists, so their arrays come from the pool too.
    using Elements = std::vector<std::unique_ptr<T>, CPoolAllocator<std::unique_ptr<T>>>;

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

    COwnedList() = default;
    COwnedList(const COwnedList&) = delete;
    COwnedList& operator=(const COwnedList&) = delete;
    ~COwnedList() = default;

    // Appends the element and returns it.
    T* AddTail(std::unique_ptr<T> element) {
        m_Elements.push_back(std::move(element));
        return m_Elements.back().get();
    }
    // Deletes every element.
    void Clear() { m_Elements.clear(); }

    std::size_t GetCount() const { return m_Elements.size(); }
    bool IsEmpty() const { return m_Elements.empty(); }
    // Null past the end.
    T* GetAt(std::size_t index) const {
        return index < m_Elements.size() ? m_Elements[index].get() : nullptr;
    }
    iterator begin() const { return iterator(m_Elements.cbegin()); }
    iterator end() const { return iterator(m_Elements.cend()); }

protected:
    Elements& Items() { return m_Elements; }
    // Replaces the elements with copies of the other list's (new elements).
    void CopyElements(const COwnedList& other) {
        if (this == &other) return;
        Elements copy;
        copy.reserve(other.m_Elements.size());
        for (const auto& element : other.m_Elements) copy.push_back(std::make_unique<T>(*element));
        m_Elements = std::move(copy);
    }

private:
    Elements m_Elements;
};
