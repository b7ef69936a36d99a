#pragma once
// The order of a sorted combo box: labels compared without regard to ASCII
// case, equal labels in the order they were added.

#include <algorithm>
#include <string>
#include <vector>

inline bool ComboLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
}

// Entries with an m_strLabel.
template <class Entry>
void SortLikeCombo(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return ComboLess(a.m_strLabel, b.m_strLabel); });
}
