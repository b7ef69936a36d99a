#pragma once
// The header strip of the city window, computed without widgets: the points
// of its figures, the caption, the figure texts and the row of people icons.

#include <array>
#include <string>

#include "ui/city/CityDrawing.h"

class CGameCity;
class CGameModel;

class CCityHeader {
public:
    // P1 .. P9 of an inner area w x h.
    static std::array<CityPoint, 9> Points(int w, int h);
    // "  name (population)", with " - Capital of <government>" for its owner's capital.
    static std::string Caption(const CGameModel* model, const CGameCity& city);
    // Everything the header paints for the city (its money figures recomputed
    // first); number and count make "City %u from %u" at numberAt.
    static CityDrawing Draw(CGameCity& city, const std::array<CityPoint, 9>& points, CityPoint numberAt,
                            unsigned number, unsigned count);
    // The people icons alone: one per full hundred of each kind, from x 10.
    static void AddPeople(CityDrawing& drawing, const CGameCity& city, int p1x);
    // The pixels between two people icons.
    static int PeopleStep(int p1x, int icons);
};
