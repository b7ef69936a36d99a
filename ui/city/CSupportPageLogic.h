#pragma once
// What the Support page shows and decides, without widgets: the four support
// figures, one row per unit and ship the city supports, whether the city may
// be removed.

#include <cstdint>
#include <string>
#include <vector>

class CGameCity;
class CGameModel;

struct SupportFigures {
    std::int32_t cityFood = 0, foodSupport = 0, cityMoney = 0, moneySupport = 0;
};

struct SupportRow {
    std::string id;     // of the unit or ship, looked up again when the row is used
    bool ship = false;
    std::vector<std::string> cells;  // the eight columns
};

class CSupportPageLogic {
public:
    static constexpr const char* kColumns =
        "Name,90;Food Support,80;Money Support,80;Type,80;People/Cargo,80;Speed,80;Attack,80;Defence/Damage,80";

    // The figures after the city's turn economy is recomputed.
    static SupportFigures Figures(CGameModel* model, CGameCity* city);
    // The player's units, then ships, supported by the city, in collection order.
    static std::vector<SupportRow> Rows(const CGameModel* model, const CGameCity* city);

    enum class Removal { Nothing, Capital, Ask };
    static bool CanRemove(const CGameCity& city);
    static Removal RemoveStep(const CGameCity& city);
};
