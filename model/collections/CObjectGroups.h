#pragma once
// The objects of a collection grouped by a key of theirs (the units of each
// carrier, the ships of each fleet), each group in collection order, for a pass
// that visits every group once instead of scanning the collection per group.
// One flat array of all the objects, group after group, and one open table of
// the groups that holds each key in place, so that finding a group reads one
// slot; the groups live no longer than the collection is left unchanged.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/collections/CObjectMap.h"

template <class T>
class CObjectGroups {
public:
    CObjectGroups() = default;

    // keyOf(object) gives the object's key as a view.
    template <class Map, class KeyOf>
    CObjectGroups(const Map& map, KeyOf&& keyOf) {
        const std::size_t count = map.GetCount();
        if (count == 0) return;
        // At most one group per object, at half load at most.
        m_Slots.resize(std::bit_ceil(count * 2));
        std::vector<std::uint32_t> slotOf;
        slotOf.reserve(count);
        for (T* object : map) {
            const std::string_view key(keyOf(*object));
            const std::size_t slot = Probe(key);
            Slot& group = m_Slots[slot];
            if (group.count++ == 0) group.key = objectmap::TextKey(key);
            slotOf.push_back(static_cast<std::uint32_t>(slot));
        }
        // Counts to starts, every object to its place, and the starts back.
        std::uint32_t start = 0;
        for (Slot& slot : m_Slots) {
            slot.begin = start;
            start += slot.count;
        }
        m_Objects.resize(slotOf.size());
        std::size_t i = 0;
        for (T* object : map) m_Objects[m_Slots[slotOf[i++]].begin++] = object;
        for (Slot& slot : m_Slots) slot.begin -= slot.count;
    }

    // Asks for the slot of the key ahead of a Find (a hint only).
    void Prefetch(std::string_view key) const {
        if (!m_Slots.empty()) __builtin_prefetch(&m_Slots[objectmap::HashText(key) & (m_Slots.size() - 1)]);
    }
    // The group of that key; empty when no object has it.
    std::span<T* const> Find(std::string_view key) const {
        if (m_Slots.empty()) return {};
        const Slot& slot = m_Slots[Probe(key)];
        return {m_Objects.data() + slot.begin, slot.count};
    }

private:
    struct Slot {
        objectmap::TextKey key;
        std::uint32_t count = 0;  // 0: a free slot
        std::uint32_t begin = 0;
    };

    // The slot of the key, or the free slot where it would go.
    std::size_t Probe(std::string_view key) const {
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t slot = objectmap::HashText(key) & mask;; slot = (slot + 1) & mask) {
            const Slot& s = m_Slots[slot];
            if (s.count == 0 || s.key.View() == key) return slot;
        }
    }

    std::vector<Slot> m_Slots;
    std::vector<T*> m_Objects;
};
