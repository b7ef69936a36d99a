#pragma once
// The nine figures of a government that both government reports show, each a
// title and a value placed on the report in its template units, and what the
// reports paint besides their controls: the 80 x 80 banner drawn without
// colour key, and the money and science icons of "sys1", colour-keyed.

#include <QPoint>
#include <string>

#include "ui/reports/GovernmentIntelligence.h"

class CDialogUnits;
class QLabel;
class QPainter;
class QWidget;
struct CityDrawing;

class CGovernmentFigures {
public:
    enum Figure {
        POPULATION,
        GOVERNMENT_MONEY,
        CITIES_MONEY,
        CITIES,
        UNITS,
        SHIPS,
        SPIES,
        CARAVANS,
        SCIENCE_LEVEL,
        FIGURE_COUNT
    };
    // Source x of the icons in "sys1".
    static constexpr int kMoneyIcon = 14;
    static constexpr int kScienceIcon = 28;

    // Title and value of the figure on the report: the title at (x, y),
    // titleWidth wide, the value ("-" until set) at valueX on the same line,
    // valueWidth wide; both as high as a line of the report's column.
    void Place(QWidget* report, const CDialogUnits& u, Figure figure, int x, int y, int titleWidth,
               int valueX, int valueWidth, int height);
    // The values of the figures placed.
    void Set(const GovernmentIntelligence::Figures& figures);

    // An icon at a template point of the report.
    static void Icon(CityDrawing& drawing, const CDialogUnits& u, int source, int x, int y);
    // The picture registered under the government's id at topLeft; nothing when none is.
    static void DrawBanner(QPainter& painter, QPoint topLeft, const std::string& governmentId);

private:
    QLabel* m_pValues[FIGURE_COUNT] = {};  // the report's
};
