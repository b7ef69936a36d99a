/*
 * Shows the assessment of one map cell in a column of labels. The dialog owns a private city
 * object whose position stands for the cell, and the logic class turns it into texts. OnCreate
 * makes the first assessment; afterwards each UWM_CITEZONE_POINT event moves the city and
 * refreshes the labels.
 */
#include "ui/tools/CDlgCiteZone.h"

#include <QFormLayout>
#include <QLabel>

#include "model/CGameModel.h"
#include "model/objects/CGameCity.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/views/CViewTactic.h"

CDlgCiteZone::CDlgCiteZone(CViewTactic* view, int x, int y, QWidget* parent)
    : CToolWindow(QStringLiteral("  Cite Zone"), parent ? parent : view, view),
      m_pView(view),
      m_pSiteCity(std::make_unique<CGameCity>()) {
    m_pSiteCity->m_nX = static_cast<short>(x);
    m_pSiteCity->m_nY = static_cast<short>(y);
    auto* form = new QFormLayout(this);
    // Adds a captioned row and returns its value label, which the dialog owns as Qt parent, so the
    // stored pointers need no delete.
    auto add = [&](const char* label) {
        auto* value = new QLabel(this);
        value->setMinimumWidth(110);
        form->addRow(QString::fromLatin1(label), value);
        return value;
    };
    m_pCoordinates = add("City Point");
    m_pDefence = add("Surface Defence");
    m_pScience = add("Science Production");
    m_pIndustrial = add("Industrial Production");
    m_pFood = add("Food Production");
    m_pMoney = add("Money Production");
    m_pStatus = new QLabel(this);
    form->addRow(m_pStatus);
    m_pMinerals = new QLabel(this);
    m_pMinerals->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pMinerals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMinerals->setMinimumHeight(64);
    form->addRow(m_pMinerals);
}

// Defined here, where CGameCity is a complete type; the unique_ptr could not delete it from the
// header, which only declares the class.
CDlgCiteZone::~CDlgCiteZone() = default;

void CDlgCiteZone::EvaluatePoint() {
    CGameModel* model = TheModel();
    // Without a model the labels keep their previous texts.
    if (!model) return;
    m_Texts = CDlgCiteZoneLogic::EvaluatePoint(*model, *m_pSiteCity);
    m_pCoordinates->setText(ToQString(m_Texts.coordinates));
    m_pFood->setText(ToQString(m_Texts.food));
    m_pMoney->setText(ToQString(m_Texts.money));
    m_pIndustrial->setText(ToQString(m_Texts.industrial));
    m_pScience->setText(ToQString(m_Texts.science));
    m_pDefence->setText(ToQString(m_Texts.defence));
    m_pStatus->setText(ToQString(m_Texts.status));
    m_pMinerals->setText(ToQString(m_Texts.minerals));
}

bool CDlgCiteZone::event(QEvent* event) {
    if (const CUserMessageEvent* message = AsUserMessage(event, UWM_CITEZONE_POINT)) {
        // The cell's x travels in WParam and its y in LParam. The position must be set before
        // EvaluatePoint, which reads it from the city.
        m_pSiteCity->m_nX = static_cast<short>(message->WParam());
        m_pSiteCity->m_nY = static_cast<short>(message->LParam());
        EvaluatePoint();
        return true;
    }
    // All other events must reach the base class, or the window would stop reacting to them.
    return CToolWindow::event(event);
}

void CDlgCiteZone::OnDestroy() {
    PostUserMessage(m_pView, UWM_TACTIC_CITEZONECLOSED);
}
