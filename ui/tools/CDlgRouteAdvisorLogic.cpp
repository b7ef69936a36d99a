/*
 * Copies the routes into list entries and, in the same pass, finds the one whose ends are the two
 * points given.
 */
#include "ui/tools/CDlgRouteAdvisorLogic.h"

#include "model/collections/CMapRoute.h"

std::vector<CDlgRouteAdvisorLogic::Entry> CDlgRouteAdvisorLogic::Entries(const CMapRoute& routes, int ax, int ay,
                                                                         int bx, int by, int& selected) {
    std::vector<Entry> entries;
    int matched = -1;
    // A stored 65535 is read as -1 here.
    auto same = [](std::uint16_t point, int value) { return static_cast<std::int16_t>(point) == value; };
    for (const CGameRoute* route : routes) {
        if (same(route->m_nStartX, ax) && same(route->m_nStartY, ay) && same(route->m_nFinishX, bx) &&
            same(route->m_nFinishY, by))
            matched = static_cast<int>(entries.size());
        // matched took the size before this entry was added, which is its index.
        entries.push_back({route->m_strName, route->m_nNumber});
    }
    selected = entries.empty() ? -1 : matched < 0 ? 0 : matched;
    return entries;
}
