#pragma once
// The buildings of one city in one category, in the order of the model's
// building collection. Held by id: a building the model lets go meanwhile is
// found missing on the next look-up instead of being read after it is freed.

#include <string>
#include <vector>

class CGameBuilding;
class CGameCity;
class CGameModel;

class CArrayBuilding {
public:
    int InitScienceBuildings(const CGameModel* model, const CGameCity* city);     // s
    int InitMoneyBuildings(const CGameModel* model, const CGameCity* city);       // d m
    int InitFoodBuildings(const CGameModel* model, const CGameCity* city);        // n p
    int InitProductionBuildings(const CGameModel* model, const CGameCity* city);  // w a e i z c v
    int InitDefenceBuildings(const CGameModel* model, const CGameCity* city);     // f j q

    int GetSize() const { return static_cast<int>(m_Ids.size()); }
    bool IsEmpty() const { return m_Ids.empty(); }
    const std::string& GetId(int index) const { return m_Ids[index]; }
    // The building of a row; null for a row outside the list or a building gone.
    CGameBuilding* GetAt(int index, const CGameModel* model) const;
    // Whether every building of the list is still in the model.
    bool AllPresent(const CGameModel* model) const;

private:
    int Init(const CGameModel* model, const CGameCity* city, const char* letters);

    std::vector<std::string> m_Ids;
};
