#pragma once
// An id-keyed collection that owns its objects and keeps them in the order in
// which they were added (file order): "the first city" and the steppers follow
// that order. Lookups by key are hashed.

#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

template <class T, class Key = std::string>
class CObjectMap {
    struct Entry {
        Key key;
        std::unique_ptr<T> object;
    };
    using List = std::list<Entry>;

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
        T* operator*() const { return m_It->object.get(); }
        const Key& key() const { return m_It->key; }
        iterator& operator++() { ++m_It; return *this; }
        iterator operator++(int) { iterator old = *this; ++m_It; return old; }
        iterator& operator--() { --m_It; return *this; }
        bool operator==(const iterator& other) const { return m_It == other.m_It; }

    private:
        typename List::const_iterator m_It;
    };

    CObjectMap() = default;
    CObjectMap(const CObjectMap&) = delete;
    CObjectMap& operator=(const CObjectMap&) = delete;
    CObjectMap(CObjectMap&&) noexcept = default;
    CObjectMap& operator=(CObjectMap&&) noexcept = default;
    virtual ~CObjectMap() = default;

    T* Lookup(const Key& key) const {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : found->second->object.get();
    }
    bool Contains(const Key& key) const { return m_Index.count(key) != 0; }

    // Adds the object under the key and returns it. An object already stored
    // under the key is handed back to the caller (it keeps its place in the order
    // for the new one); the caller decides what to unhook before it is freed.
    std::unique_ptr<T> Put(const Key& key, std::unique_ptr<T> object, T** stored = nullptr) {
        if (stored) *stored = object.get();
        auto found = m_Index.find(key);
        if (found != m_Index.end()) {
            std::swap(found->second->object, object);
            return object;
        }
        m_List.push_back(Entry{key, std::move(object)});
        m_Index.emplace(key, std::prev(m_List.end()));
        return nullptr;
    }
    // Takes the object out of the collection and hands it to the caller.
    std::unique_ptr<T> Detach(const Key& key) {
        auto found = m_Index.find(key);
        if (found == m_Index.end()) return nullptr;
        std::unique_ptr<T> object = std::move(found->second->object);
        m_List.erase(found->second);
        m_Index.erase(found);
        return object;
    }
    bool Remove(const Key& key) { return Detach(key) != nullptr; }
    void RemoveAll() {
        m_Index.clear();
        m_List.clear();
    }
    // Changes the key of a stored object in place (same position in the order).
    bool Rekey(const Key& from, const Key& to) {
        auto found = m_Index.find(from);
        if (found == m_Index.end() || m_Index.count(to)) return false;
        auto it = found->second;
        m_Index.erase(found);
        it->key = to;
        m_Index.emplace(to, it);
        return true;
    }

    std::size_t GetCount() const { return m_List.size(); }
    bool IsEmpty() const { return m_List.empty(); }
    iterator begin() const { return iterator(m_List.cbegin()); }
    iterator end() const { return iterator(m_List.cend()); }

    T* GetFirst() const { return m_List.empty() ? nullptr : m_List.front().object.get(); }
    T* GetLast() const { return m_List.empty() ? nullptr : m_List.back().object.get(); }
    // The object after / before the one under the key, in order; null at the ends.
    T* GetNext(const Key& key) const {
        auto found = m_Index.find(key);
        if (found == m_Index.end()) return nullptr;
        auto it = std::next(found->second);
        return it == m_List.end() ? nullptr : it->object.get();
    }
    T* GetPrev(const Key& key) const {
        auto found = m_Index.find(key);
        if (found == m_Index.end() || found->second == m_List.begin()) return nullptr;
        return std::prev(found->second)->object.get();
    }

private:
    List m_List;
    std::unordered_map<Key, typename List::iterator> m_Index;
};
