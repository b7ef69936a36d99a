#pragma once
// The Route Advisor without its window: the entries of its route list and
// the one to select for the end points A and B.

#include <cstdint>
#include <string>
#include <vector>

class CMapRoute;

class CDlgRouteAdvisorLogic {
public:
    struct Entry {
        std::string name;
        std::uint16_t number;
    };
    // Every route in the collection's order; selected is the last route that
    // runs from A to B (coordinates compared as signed values), else 0, and
    // -1 for an empty list.
    static std::vector<Entry> Entries(const CMapRoute& routes, int ax, int ay, int bx, int by, int& selected);
};
