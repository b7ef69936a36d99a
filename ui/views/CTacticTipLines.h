#pragma once
// What the map tip says about one cell, one text line each: the city, the
// buildings, the groups, the battles and, on request, the terrain. No Qt: the
// tip window (CTacticTip) only shows these lines. Texts are 8-bit, as the
// model keeps them.

#include <string>
#include <vector>

class CGameBuilding;
class CGameCity;
class CListMapObject;

class CTacticTipLines {
public:
    static constexpr int kMaxLines = 512;

    // The texts the tactical view makes of a cell's moving objects; an empty
    // text gives no line.
    struct GroupTexts {
        std::string armies, spies, fleets, battles;
        bool Any() const { return !armies.empty() || !spies.empty() || !fleets.empty() || !battles.empty(); }
    };
    static GroupTexts MakeGroupTexts(const CListMapObject* moving);

    static std::string CityLine(const CGameCity& city);
    static std::string BuildingLine(const CGameBuilding& building);
    static std::string SurfaceLine(int x, int y);

    // Refills the lines from the cell's fixed objects (may be null) and the
    // four group texts.
    void SetTexts(const CListMapObject* fixed, const std::string& armies, const std::string& spies,
                  const std::string& fleets, const std::string& battles);
    void SetTexts(const CListMapObject* fixed, const GroupTexts& groups) {
        SetTexts(fixed, groups.armies, groups.spies, groups.fleets, groups.battles);
    }
    void AddSurfaceLine(int x, int y);
    void Clear() { m_lines.clear(); }

    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    const std::vector<std::string>& GetLines() const { return m_lines; }

private:
    // Lines past kMaxLines are dropped.
    void AddLine(std::string line);

    std::vector<std::string> m_lines;
};
