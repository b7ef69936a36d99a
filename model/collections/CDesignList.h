#pragma once
// An owning, ordered list of the player's saved designs (unit or ship types).
// The designs keep the order of their file; new ones go to the head.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <memory>

template <class T>
class CDesignList {
    using List = std::list<std::unique_ptr<T>>;

public:
    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        iterator() = default;
        explicit iterator(typename List::const_iterator it) : m_It(it) {}
        T* operator*() const { return m_It->get(); }
        iterator& operator++() {
            ++m_It;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++m_It;
            return old;
        }
        iterator& operator--() {
            --m_It;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_It == other.m_It; }

    private:
        typename List::const_iterator m_It;
    };

    CDesignList() = default;
    CDesignList(const CDesignList&) = delete;
    CDesignList& operator=(const CDesignList&) = delete;

    T* AddHead(std::unique_ptr<T> design) {
        m_List.push_front(std::move(design));
        return m_List.front().get();
    }
    T* AddTail(std::unique_ptr<T> design) {
        m_List.push_back(std::move(design));
        return m_List.back().get();
    }
    // Takes the design out of the list and deletes it; false when it is not in the list.
    bool DeleteUnitType(const T* design) {
        auto found =
            std::find_if(m_List.begin(), m_List.end(), [design](const auto& d) { return d.get() == design; });
        if (found == m_List.end()) return false;
        m_List.erase(found);
        return true;
    }
    void RemoveAll() { m_List.clear(); }

    std::size_t GetCount() const { return m_List.size(); }
    bool IsEmpty() const { return m_List.empty(); }
    T* GetHead() const { return m_List.empty() ? nullptr : m_List.front().get(); }
    iterator begin() const { return iterator(m_List.cbegin()); }
    iterator end() const { return iterator(m_List.cend()); }

private:
    List m_List;
};
