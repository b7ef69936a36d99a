#pragma once
// What the Build page shows and decides, without widgets: the materials list,
// the building types the city may build with their labels, the chosen type's
// details, the proposal of people and build time and its edit rules, and the
// checks of the Build button.

#include <cstdint>
#include <string>
#include <vector>

class CGameBuildingType;
class CGameCity;
class CGameModel;

struct BuildMaterialRow {
    std::string name, inCity, minerals, productivity;
    bool operator==(const BuildMaterialRow&) const = default;
};

struct BuildTypeEntry {
    std::string code, label;
    bool operator==(const BuildTypeEntry&) const = default;
};

class CBuildPageLogic {
public:
    static constexpr const char* kCaption = "Build Building";
    static constexpr const char* kColumns = "Materials,75;In city,50;Minerals,75;Productivity,75";

    // The industrial materials ('i') with the city's stock and deposits.
    static std::vector<BuildMaterialRow> Materials(const CGameModel* model, CGameCity* city);
    // The types the city may build, sorted by label as the box shows them.
    static std::vector<BuildTypeEntry> Types(const CGameModel* model, CGameCity* city);
    static std::string Label(const CGameBuildingType& type, const CGameCity& city);

    // The fill: the types, the selection kept while it is offered, the details.
    void Fill(const CGameModel* model, CGameCity* city);
    // Another type chosen in the box: the warnings to show, then the details.
    std::vector<std::string> SelectType(const CGameModel* model, CGameCity* city, const std::string& code);
    // The selected type's details and the proposal of people and build time.
    void Details(const CGameModel* model, CGameCity* city);

    // The edits: upper bounds as typed, lower bounds once the entry is finished.
    void OnPeopleTyped(std::int32_t people, std::int32_t freePeople, bool finished);
    void OnBuildTimeTyped(std::int32_t time, bool finished);
    void OnStep(std::int32_t position);

    enum class Check { NoPeople, NoType, NoResources, NoMoney, AskCapital, Build };
    // The Build button's checks in order; lowers the people to the free people.
    Check CheckBuild(const CGameModel* model, CGameCity* city);
    static const char* CheckText(Check check);

    const CGameBuildingType* SelectedType(const CGameModel* model) const;
    bool Enabled() const { return m_nPeople != 0 && !m_strType.empty(); }

    std::vector<BuildTypeEntry> m_Types;
    std::string m_strType;  // the selected type's code; "" for none
    std::int32_t m_nBuildCost = 0;
    bool m_bNothingBuildable = false;
    std::string m_strBuildCost;
    std::int32_t m_nMoneyCost = 0, m_nMaxPeople = 0, m_nPeople = 0, m_nProductivity = 0;
    std::int32_t m_nMaterialQuantity = 0, m_nMaintenance = 0, m_nBuildTime = 0;
    std::string m_strName = "New Building";
    std::string m_strMaterial;

private:
    static bool MaterialShort(const CGameBuildingType& type, const CGameCity& city);
};
