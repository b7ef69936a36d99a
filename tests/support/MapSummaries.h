#pragma once
// The cells of a map whose lists' kept summary differs from what the lists
// answer when they are walked.

#include <string>
#include <vector>

#include "model/map/CGameMap.h"

inline std::vector<std::string> CellsSummarizedAmiss(const CGameMap& map) {
    std::vector<std::string> amiss;
    for (int x = 0; x < map.GetWidth(); ++x)
        for (int y = 0; y < map.GetHeight(); ++y)
            for (const CListMapObject* list : {map.GetListObject(x, y), map.GetListMoveObject(x, y)}) {
                if (!list) continue;
                const CListMapObject::Summary walked{list->GetOwnedCity(), list->GetCityOrRoad() != nullptr,
                                                     list->HasSeveralObjects()};
                if (!(list->GetSummary() == walked))
                    amiss.push_back(std::to_string(x) + "," + std::to_string(y));
            }
    return amiss;
}
