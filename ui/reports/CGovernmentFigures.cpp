#include "ui/reports/CGovernmentFigures.h"

#include <QFormLayout>
#include <QLabel>
#include <QPainter>

#include "model/CRegistry.h"
#include "ui/QtText.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

CGovernmentFigures::CGovernmentFigures(QWidget* parent) : QWidget(parent) {
    const char* const names[9] = {"Population", "Goverment Money", "Cities Money", "Cities",       "Units",
                                  "Ships",      "Spies",           "Caravans",     "Science Level"};
    const char* const objectNames[9] = {"population", "governmentMoney", "citiesMoney", "cities",      "units",
                                        "ships",      "spies",           "caravans",    "scienceLevel"};
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 9; ++i) {
        m_pFigures[i] = new QLabel("-", this);
        m_pFigures[i]->setObjectName(objectNames[i]);
        layout->addRow(names[i], m_pFigures[i]);
    }
}

void CGovernmentFigures::Set(const GovernmentIntelligence::Figures& f) {
    const std::string* values[9] = {&f.m_strPopulation, &f.m_strGovernmentMoney, &f.m_strCitiesMoney,
                                    &f.m_strCities,     &f.m_strUnits,           &f.m_strShips,
                                    &f.m_strSpies,      &f.m_strCaravans,        &f.m_strScienceLevel};
    for (int i = 0; i < 9; ++i) m_pFigures[i]->setText(ToQString(*values[i]));
}

void CGovernmentFigures::DrawBanner(QPainter& painter, QPoint topLeft, const std::string& governmentId) {
    CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    if (!pictures || !pictures->IsRegistered(governmentId)) return;
    const CBitBuffer* banner = pictures->GetBitBuf(governmentId);
    if (!banner || !banner->HasSurface()) return;
    painter.drawImage(QRect(topLeft, QSize(80, 80)), banner->Image(), QRect(0, 0, 80, 80));
}
