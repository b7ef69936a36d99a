#pragma once
// What a list answers when it is walked, and the cells of a map whose
// lists' kept summary differs from it.

#include <string>
#include <vector>

#include "model/map/CGameMap.h"

inline CListMapObject::Summary WalkedSummary(const CListMapObject& list) {
    return {list.GetOwnedCity(), list.GetCityOrRoad() != nullptr, list.GetFirstObject(),
            list.HasSeveralObjects()};
}

inline std::vector<std::string> CellsSummarizedAmiss(const CGameMap& map) {
    std::vector<std::string> amiss;
    for (int x = 0; x < map.GetWidth(); ++x)
        for (int y = 0; y < map.GetHeight(); ++y)
            for (const CListMapObject* list : {map.GetListObject(x, y), map.GetListMoveObject(x, y)}) {
                if (!list) continue;
                if (!(list->GetSummary() == WalkedSummary(*list)))
                    amiss.push_back(std::to_string(x) + "," + std::to_string(y));
            }
    return amiss;
}
