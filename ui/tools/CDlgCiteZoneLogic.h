#pragma once
// The Cite Zone without its window: the eight texts that assess a cell as the
// site of a new city.

#include <string>

class CGameCity;
class CGameModel;

class CDlgCiteZoneLogic {
public:
    struct Texts {
        std::string coordinates, food, money, industrial, science, defence, status, minerals;
    };
    // Assesses the site city's cell; the site's zone figures are computed on the way.
    static Texts EvaluatePoint(CGameModel& model, CGameCity& site);
};
