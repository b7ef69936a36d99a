/*
 * Places, fills and draws the parts that the government reports share: titled figures, small icons
 * and the banner, which the turn summary uses too. Place makes a figure's labels, and a later Set
 * writes all values at once into the labels that exist.
 */
#include "ui/reports/CGovernmentFigures.h"

#include <QLabel>
#include <QPainter>

#include "model/CRegistry.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/city/CityDrawing.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// Figure indexes both tables, and Set lists its values in the same order; a new figure needs its
// entry at the same place in all three.
constexpr const char* kTitles[CGovernmentFigures::FIGURE_COUNT] = {
    "Population", "Goverment Money", "Cities Money", "Cities", "Units", "Ships", "Spies", "Caravans", "Science Level"};
constexpr const char* kNames[CGovernmentFigures::FIGURE_COUNT] = {
    "population", "governmentMoney", "citiesMoney", "cities", "units", "ships", "spies", "caravans", "scienceLevel"};
}  // namespace

void CGovernmentFigures::Place(QWidget* report, const CDialogUnits& u, Figure figure, int x, int y,
                               int titleWidth, int valueX, int valueWidth, int height) {
    u.Label(report, kTitles[figure], x, y, titleWidth, nullptr, height);
    m_pValues[figure] = u.Label(report, "-", valueX, y, valueWidth, kNames[figure], height);
}

void CGovernmentFigures::Set(const GovernmentIntelligence::Figures& f) {
    const std::string* values[FIGURE_COUNT] = {&f.m_strPopulation, &f.m_strGovernmentMoney, &f.m_strCitiesMoney,
                                               &f.m_strCities,     &f.m_strUnits,           &f.m_strShips,
                                               &f.m_strSpies,      &f.m_strCaravans,        &f.m_strScienceLevel};
    // A figure without a label is passed over, as a report need not place all of them.
    for (int i = 0; i < FIGURE_COUNT; ++i)
        if (m_pValues[i]) m_pValues[i]->setText(ToQString(*values[i]));
}

void CGovernmentFigures::Icon(CityDrawing& drawing, const CDialogUnits& u, int source, int x, int y) {
    const QPoint at = u.ToPixels(x, y);
    drawing.Icon(source, at.x(), at.y());
}

void CGovernmentFigures::DrawBanner(QPainter& painter, QPoint topLeft, const std::string& governmentId) {
    CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    if (!pictures || !pictures->IsRegistered(governmentId)) return;
    const CBitBuffer* banner = pictures->GetBitBuf(governmentId);
    if (!banner || !banner->HasSurface()) return;
    // Source and target are both 80 by 80, so the top left part of the picture is drawn unscaled;
    // without a registered picture or a surface the place stays empty.
    painter.drawImage(QRect(topLeft, QSize(80, 80)), banner->Image(), QRect(0, 0, 80, 80));
}
