#pragma once
// The second line of a finished building's row in a city page's building
// list: an icon of the page's kind, a label, a value and, where the page has
// one, a note at the people column. Each page makes it from the building.

#include <cstdint>
#include <string>

struct CityBuildingLine {
    int iconX = -1;     // source x of the 14 x 14 "sys1" icon; -1: no icon
    std::string label;  // at the text column
    std::string value;  // at the value column
    std::string ready;  // at the people column
    bool operator==(const CityBuildingLine&) const = default;

    // The icon, then "Produce" and the output unless it is 0.
    static CityBuildingLine Produce(int iconX, int production) {
        if (production == 0) return {iconX, "", "", ""};
        return {iconX, "Produce", std::to_string(static_cast<std::uint32_t>(production)), ""};
    }
};
