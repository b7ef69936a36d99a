/*
 * Edits two linked settings, the tax and its split between city and kingdom, and gives them as one
 * order. The tax box and the slider each report to the logic, and UpdateControls writes the result
 * back to both, along with the two parts and the turn figures. Edits stay in the logic until
 * OnSetTax starts the command, which is followed by a new fill of the page and a refresh of the
 * sheet.
 */
#include "ui/city/CCityPropertyPageMoney.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "model/objects/CGameCity.h"
#include "orders/commands/CCommandCityTax.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CityPageControls.h"
#include "ui/controls/CUpDown.h"

namespace {

// The figures' labels, in the order of the logic's figures.
const char* const kLabels[] = {
    "In city now",         "Support groups",    "Maintenance buildings",       "Produce resources",
    "Build new buildings", "Trade balance",     "City Money without overhead", "Money building income",
    "Tax city income",     "Turn money balance"};
// The tax income a unit lower than the template has it, so that its figure
// clears the building income's above it.
const int kRows[] = {69, 90, 100, 110, 120, 130, 146, 168, 178, 191};

}  // namespace

CCityPropertyPageMoney::CCityPropertyPageMoney()
    : CCityPropertyPageBuildings("Money and Social", CBuildingList::Money, CMoneyPageLogic::kEmptyText) {}

void CCityPropertyPageMoney::OnInitDialog() {
    CCityPropertyPageBuildings::OnInitDialog();
    const CityPageControls c(*this);
    // The first two icons stand beside the city and kingdom parts. The other ten repeat the
    // heights in kRows, so a row that moves needs its icon moved as well.
    m_Icons = c.Points({{210, 52},
                        {326, 52},
                        {306, 69},
                        {306, 90},
                        {306, 100},
                        {306, 110},
                        {306, 120},
                        {306, 130},
                        {306, 146},
                        {306, 168},
                        {306, 178},
                        {306, 191}});
    c.Group("Money and Social Buildings", 6, 4, 180, 200);
    c.Group("City Tax", 192, 4, 188, 59);
    c.Label("Tax ", 200, 18, 20);
    m_pTax = new CUpDown(this);
    m_pTax->setObjectName(QString::number(kTaxId));
    m_pTax->SetDigitsOnly(true);
    m_pTax->SetRange(0, CMoneyPageLogic::kTaxHigh);
    m_pTax->setGeometry(c.Rect(222, 16, 40, 12));
    auto* setTax = new QPushButton("Set Tax", this);
    setTax->setObjectName(QString::number(kSetTaxId));
    setTax->setGeometry(c.Rect(322, 15, 50, 14));
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setObjectName(QString::number(kSliderId));
    m_pSlider->setRange(0, 100);
    m_pSlider->setTickInterval(10);
    m_pSlider->setTickPosition(QSlider::TicksBelow);
    m_pSlider->setGeometry(c.Rect(200, 30, 172, 11));
    c.Label("City", 226, 42, 40, 9);
    c.Label("Kingdom", 342, 42, 36, 9);
    c.Label("Income", 272, 53, 30);
    m_pCityPart = c.Figure(kCityPartId, 226, 51, 40);
    m_pKingdomPart = c.Figure(kKingdomPartId, 342, 51, 36);
    c.Group("", 192, 64, 188, 140);
    // Labels, rows and figure ids are matched by index alone. For i = 8, "Tax city income" has its
    // figure at 178 and its label at 179, one unit lower to line up with the figure.
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        c.Label(kLabels[i], 198, kRows[i] + 1, 106);
        c.Figure(CMoneyPageLogic::kFigureIds[i], 322, kRows[i], 52);
    }

    // Fires for moves by the user only, because UpdateControls blocks the slider's signals while
    // it sets the value.
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int position) {
        m_Logic.SliderMoved(position);
        UpdateControls();
    });
    // A true result asks for the text to be replaced by the logic's number; otherwise the typed
    // text stays as it is.
    connect(m_pTax, &CUpDown::Edited, this, [this](const QString& text) {
        if (m_Logic.TaxTyped(text.toStdString())) m_pTax->SetText(QString::number(m_Logic.m_nTax));
        UpdateControls();
    });
    // Comes on Enter and on loss of focus, when a half-typed entry has to become a definite tax.
    connect(m_pTax, &QAbstractSpinBox::editingFinished, this, [this] {
        if (m_Logic.TaxFinished(m_pTax->Text().toStdString()))
            m_pTax->SetText(QString::number(m_Logic.m_nTax));
        UpdateControls();
    });
    // The logic takes the new position first, and the text is then written from m_nTax, so box and
    // logic agree.
    connect(m_pTax, &CUpDown::Stepped, this, [this](int position, int) {
        m_Logic.TaxStepped(position);
        m_pTax->SetText(QString::number(m_Logic.m_nTax));
        UpdateControls();
    });
    connect(setTax, &QPushButton::clicked, this, [this] { OnSetTax(); });
    ShowControls(*this);
}

void CCityPropertyPageMoney::OnSetActive() {
    CCityPropertyPageBuildings::OnSetActive();
    // Must precede the text and UpdateControls, which both read the logic's values.
    m_Logic.Fill(m_pCity);
    if (m_pTax) m_pTax->SetText(QString::number(m_Logic.m_nTax));
    UpdateControls();
}

void CCityPropertyPageMoney::UpdateControls() {
    // This one test covers the slider and the two part labels too: OnInitDialog makes them all
    // before any signal is connected.
    if (!m_pTax) return;
    m_pTax->SetPos(m_Logic.m_nTax);
    {
        // Without the blocker, setValue would come back through valueChanged as a user's move,
        // changing the logic and calling UpdateControls from inside itself. The braces end the
        // block right after the value is set.
        const QSignalBlocker quiet(m_pSlider);
        m_pSlider->setValue(m_Logic.SliderPos());
    }
    m_pCityPart->setText(QString::number(m_Logic.m_nCityPart));
    m_pKingdomPart->setText(QString::number(m_Logic.m_nKingdomPart));
    // The tax controls above are refreshed even without a city; the figures need one.
    if (!m_pCity) return;
    ShowFigures(*this, CMoneyPageLogic::Figures(*m_pCity));
}

void CCityPropertyPageMoney::OnSetTax() {
    CGameCity* city = m_pCity;
    if (!city || !m_pTax) return;
    // Both controls are read again before the comparison, so the order carries the tax and the
    // split that are on the screen at the click.
    m_Logic.TaxFinished(m_pTax->Text().toStdString());
    m_Logic.SliderMoved(m_pSlider->value());
    // If the logic finds no order is wanted, the command is skipped and the controls are just
    // redrawn from its values.
    if (!m_Logic.WantsOrder(*city)) {
        UpdateControls();
        return;
    }
    CCommandCityTax command(city);
    // Both rates go into the same command and must be set before it starts.
    command.SetRates(m_Logic.m_nTax, m_Logic.m_nKingdomShare);
    command.StartCommand();
    // Reads the city again once the command has run, before the sheet is told to refresh.
    OnSetActive();
    if (CCityPropertySheet* sheet = Sheet()) SendUserMessage(sheet, UWM_REFRESH, 0, 0);
}

// Makes the typed tax definite without ordering it; the slider is not read here.
void CCityPropertyPageMoney::OnOK() {
    if (!m_pTax) return;
    m_Logic.TaxFinished(m_pTax->Text().toStdString());
    m_pTax->SetText(QString::number(m_Logic.m_nTax));
    UpdateControls();
}

CBuildingLine CCityPropertyPageMoney::ProductionLine(const CGameBuilding& building) const {
    return CMoneyPageLogic::FinishedLine(building);
}

void CCityPropertyPageMoney::DrawPage(CityDrawing& drawing) {
    for (const CityPoint& p : m_Icons) drawing.Icon(14, p.x, p.y);
}

void CCityPropertyPageMoney::keyPressEvent(QKeyEvent* event) {
    if (!FinishEditKey(*event, [this] { OnOK(); })) CCityPropertyPageBuildings::keyPressEvent(event);
}
