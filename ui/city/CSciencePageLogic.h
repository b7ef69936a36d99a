#pragma once
// What the Science page computes: the research of the city in each of the six
// fields with its progress, the column of field badges that opens the research
// menu, the field mark of an academy and the second line of science buildings.

#include <array>
#include <string>

#include "ui/city/CBuildingList.h"

class CGameBuilding;
class CGameCity;

struct ScienceFieldTexts {
    std::string name;
    std::string allLeft;
    std::string turn;
    bool operator==(const ScienceFieldTexts&) const = default;
};

struct ScienceBadge {
    int srcX = 0;  // of "sys2", row 0, 36 x 20
    int x = 0;
    int y = 0;
    bool operator==(const ScienceBadge&) const = default;
};

class CSciencePageLogic {
public:
    static constexpr const char* kEmptyText = "No Science Buildings.";
    static constexpr int kFields = 6;
    static constexpr const char kFieldLetters[kFields + 1] = "nseimv";
    // Statics of each field: science name, "All / Left", "Turn".
    static constexpr int kControls[kFields][3] = {{1333, 1334, 1335}, {1336, 1341, 1346}, {1337, 1342, 1347},
                                                  {1338, 1343, 1348}, {1339, 1344, 1349}, {1340, 1345, 1350}};
    static constexpr int kBadgeWidth = 36;
    static constexpr int kBadgeHeight = 20;
    static constexpr int kMarkWidth = 18;
    static constexpr int kMarkHeight = 10;

    // The six rows of "City's Research" in field order n s e i m v.
    static std::array<ScienceFieldTexts, kFields> Fields(const CGameCity& city);

    // The badge column at x with the margin above and below, in a page of
    // that inner height.
    void SetBadges(int x, int margin, int pageHeight);
    ScienceBadge Badge(int k) const;
    // The field number 1..6 of the badge whose hit area (from the badge to the
    // page's right edge, 20 pixels high) holds the point; 0 for none.
    int HitField(int x, int y, int pageRight) const;

    static bool IsAcademy(const CGameBuilding& building);
    // The source x in "sys2" (row 20) of a finished academy's field mark; -1 for none.
    static int AcademyMarkX(const CGameBuilding& building);
    static CBuildingLine FinishedLine(const CGameBuilding& building);

private:
    int m_nBadgeX = 0;
    int m_nMargin = 0;
    int m_nStep = 0;
};
