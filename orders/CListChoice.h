#pragma once
// What a command offers the player to choose from: objects of the model, each
// with the label it is offered under. Builders append at the end and never
// empty the list, so two builders give one list with both sets of entries.
// The objects belong to the model.

#include <string>
#include <vector>

class CGameObject;

struct ChoiceEntry {
    CGameObject* m_pObject;
    std::string m_strLabel;
};

class CListChoice {
public:
    // The cities of that owner whose information is of this turn.
    void AddCities(const std::string& ownerId);
    // The sciences of the branch letter not known yet.
    void AddSciences(char branch);
    // The items known sciences open whose code begins with the two letters.
    void AddResources(const std::string& prefix);
    // Buildings to continue on the cell, then building types to start there.
    void AddBuildingsOutsideCity(int x, int y);
    void AddBuildingsInCity(int x, int y) { AddBuildingsOutsideCity(x, y); }

    void Add(CGameObject* object, std::string label) { m_Entries.push_back({object, std::move(label)}); }
    const std::vector<ChoiceEntry>& Entries() const { return m_Entries; }
    bool IsEmpty() const { return m_Entries.empty(); }
    void RemoveAll() { m_Entries.clear(); }

private:
    void AddBuildingsToContinue(int x, int y);
    void AddBuildingTypesToStart(int x, int y);

    std::vector<ChoiceEntry> m_Entries;
};
