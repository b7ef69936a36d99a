#pragma once
// What the caravan, trade and route windows share: which stock a city offers,
// the figures of a resource by their number, and choices sorted by name.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class CGameCity;
class CGameResource;
class CGameRoute;

// Armour, naval weapons, equipment, materials, hulls, weapons: what caravans carry.
bool IsOfferedCode(const std::string& code);
// Figure 1..7 of a resource (attack, range, ammo, defence, speed, weight, capacity fields); 0 for others.
std::int16_t ResourceValue(const CGameResource& resource, int number);
std::string UnsignedText(std::int64_t value);  // "%u" of the 32-bit value
std::string SignedText(std::int64_t value);    // "%d"
// Compared without regard to case.
bool NameLess(const std::string& a, const std::string& b);

// The path routes of the model from the cell of one city to the cell of the other, by number.
std::vector<std::uint16_t> RoutesBetween(const CGameCity& from, const CGameCity& to);
// The path route's name, or the text for a number the model has no route of.
std::string RouteName(std::uint16_t number, const char* missing);
// A finished quantity entry of a route window: below 1 wraps to 9999, above 9999 to 1.
std::int32_t WrapRouteQuantity(std::int64_t quantity);

// A choice of a combo: its text and what it stands for (an id, a code or a route number).
struct Choice {
    std::string text;
    std::string key;
    std::uint16_t number = 0;
};
// The element at the index, null outside.
template <class T>
const T* ChoiceAt(const std::vector<T>& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? &items[index] : nullptr;
}
// Sorted by text without regard to case; equal texts keep their order.
inline void SortChoices(std::vector<Choice>* choices) {
    std::stable_sort(choices->begin(), choices->end(),
                     [](const Choice& a, const Choice& b) { return NameLess(a.text, b.text); });
}
