#pragma once
// The objects of a collection grouped by a key of theirs (the units of each
// carrier, the ships of each fleet), each group in collection order, for a pass
// that visits every group once instead of scanning the collection per group.
// One flat array of all the objects, group after group; the keys are views
// into the objects, so the groups live no longer than the collection is left
// unchanged.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

template <class T>
class CObjectGroups {
public:
    CObjectGroups() = default;

    // keyOf(object) gives a view that lives as long as the object.
    template <class Map, class KeyOf>
    CObjectGroups(const Map& map, KeyOf&& keyOf) {
        std::vector<std::uint32_t> groupOf;
        groupOf.reserve(map.GetCount());
        m_Groups.reserve(map.GetCount());
        for (T* object : map) {
            auto [found, added] = m_Groups.try_emplace(std::string_view(keyOf(*object)),
                                                       Group{0, static_cast<std::uint32_t>(m_Groups.size())});
            (void)added;
            groupOf.push_back(found->second.begin);  // the group's number until the starts are known
            ++found->second.count;
        }
        // Counts to starts, by group number, then every object to its place.
        std::vector<std::uint32_t> start(m_Groups.size() + 1, 0);
        for (auto& [key, group] : m_Groups) start[group.begin + 1] = group.count;
        for (std::size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
        for (auto& [key, group] : m_Groups) group.begin = start[group.begin];
        m_Objects.resize(groupOf.size());
        std::size_t i = 0;
        for (T* object : map) m_Objects[start[groupOf[i++]]++] = object;
    }

    // The group of that key; empty when no object has it.
    std::span<T* const> Find(std::string_view key) const {
        auto found = m_Groups.find(key);
        if (found == m_Groups.end()) return {};
        return {m_Objects.data() + found->second.begin, found->second.count};
    }

private:
    struct Group {
        std::uint32_t count;
        std::uint32_t begin;
    };
    std::unordered_map<std::string_view, Group> m_Groups;
    std::vector<T*> m_Objects;
};
