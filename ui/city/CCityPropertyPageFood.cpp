/*
 * Lets the player edit a city's food ration and give it as an order, beside a column of food
 * figures. Typing, stepping and finishing an edit all go to the logic, which holds the current
 * ration; the controls are then rewritten from it. The city itself changes only through the
 * command started in OnSetEat, after which the page is filled again and the sheet is told to
 * refresh.
 */
#include "ui/city/CCityPropertyPageFood.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "model/objects/CGameCity.h"
#include "orders/commands/CCommandCityEatFood.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CityPageControls.h"
#include "ui/controls/CUpDown.h"

namespace {

// The figures' labels, in the order of the logic's figures.
const char* const kLabels[] = {"In city now",    "Grown food",        "Food caravan income", "Eat food",
                               "Support groups", "Turn food balance", "City food for sell"};
// One row for each label and figure id at the same index, so the three tables must keep the same
// order and length. For i = 5, "Turn food balance" has its figure at 148 and its label at 149.
const int kRows[] = {81, 93, 105, 117, 129, 148, 183};

}  // namespace

CCityPropertyPageFood::CCityPropertyPageFood()
    : CCityPropertyPageBuildings("Food and Health", CBuildingList::Food, CFoodPageLogic::kEmptyText) {}

void CCityPropertyPageFood::OnInitDialog() {
    CCityPropertyPageBuildings::OnInitDialog();
    const CityPageControls c(*this);
    // The first icon belongs to the "Need food" line; the other seven repeat the heights in kRows
    // and must move with them.
    m_Icons = c.Points(
        {{262, 33}, {306, 81}, {306, 93}, {306, 105}, {306, 117}, {306, 129}, {306, 148}, {306, 183}});
    c.Group("Food and Health Buildings", 6, 4, 180, 200);
    c.Group("", 192, 4, 188, 48);
    c.Label("Eat food", 200, 18, 50);
    m_pRation = new CUpDown(this);
    m_pRation->setObjectName(QString::number(kRationId));
    m_pRation->SetDigitsOnly(true);
    m_pRation->SetRange(0, CFoodPageLogic::kRationHigh);
    m_pRation->setGeometry(c.Rect(262, 16, 40, 12));
    c.Label("Need food", 200, 34, 50);
    c.Figure(CFoodPageLogic::kNeededFoodId, 278, 32, 52);
    auto* setEat = new QPushButton("Set Eat", this);
    setEat->setObjectName(QString::number(kSetEatId));
    setEat->setGeometry(c.Rect(322, 15, 50, 14));
    c.Group("", 192, 66, 188, 138);
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        c.Label(kLabels[i], 198, kRows[i] + 1, 106);
        c.Figure(CFoodPageLogic::kFigureIds[i], 322, kRows[i], 52);
    }

    // The text is replaced only when RationTyped returns true, so other typing is left
    // undisturbed.
    connect(m_pRation, &CUpDown::Edited, this, [this](const QString& text) {
        if (m_Logic.RationTyped(text.toStdString())) m_pRation->SetText(QString::number(m_Logic.m_nRation));
        UpdateControls();
    });
    // Qt emits this on Enter and when the box loses focus, so leaving the field also settles the
    // value.
    connect(m_pRation, &QAbstractSpinBox::editingFinished, this, [this] {
        if (m_Logic.RationFinished(m_pRation->Text().toStdString()))
            m_pRation->SetText(QString::number(m_Logic.m_nRation));
        UpdateControls();
    });
    // Here the text is always rewritten, since the number comes from the arrows and not from
    // typing.
    connect(m_pRation, &CUpDown::Stepped, this, [this](int position, int) {
        m_Logic.RationStepped(position);
        m_pRation->SetText(QString::number(m_Logic.m_nRation));
        UpdateControls();
    });
    connect(setEat, &QPushButton::clicked, this, [this] { OnSetEat(); });
    ShowControls(*this);
}

void CCityPropertyPageFood::OnSetActive() {
    CCityPropertyPageBuildings::OnSetActive();
    // Fill comes first, because the text and the controls are written from m_nRation.
    m_Logic.Fill(m_pCity);
    if (m_pRation) m_pRation->SetText(QString::number(m_Logic.m_nRation));
    UpdateControls();
}

// A null m_pRation means the controls are not built yet. Without a city the ration and needed food
// are still shown, but the figures keep their last text.
void CCityPropertyPageFood::UpdateControls() {
    if (!m_pRation) return;
    m_pRation->SetPos(m_Logic.m_nRation);
    if (QLabel* needed = FigureOf(*this, CFoodPageLogic::kNeededFoodId))
        needed->setText(QString::number(m_Logic.m_nNeededFood));
    if (!m_pCity) return;
    ShowFigures(*this, CFoodPageLogic::Figures(*m_pCity));
}

void CCityPropertyPageFood::OnSetEat() {
    CGameCity* city = m_pCity;
    if (!city || !m_pRation) return;
    // The box is read once more, so the order uses the text as it stands at the click.
    m_Logic.RationFinished(m_pRation->Text().toStdString());
    // When the logic wants no order, no command is started and only the controls are brought up to
    // date.
    if (!m_Logic.WantsOrder(*city)) {
        UpdateControls();
        return;
    }
    CCommandCityEatFood command(city);
    command.SetRation(m_Logic.m_nRation);
    command.StartCommand();
    // The page is filled again after the command, so it shows what the city now holds; then the
    // sheet is notified.
    OnSetActive();
    if (CCityPropertySheet* sheet = Sheet()) SendUserMessage(sheet, UWM_REFRESH, 0, 0);
}

// Settles the typed value and shows it, but gives no order; that takes the button.
void CCityPropertyPageFood::OnOK() {
    if (!m_pRation) return;
    m_Logic.RationFinished(m_pRation->Text().toStdString());
    m_pRation->SetText(QString::number(m_Logic.m_nRation));
    UpdateControls();
}

CBuildingLine CCityPropertyPageFood::ProductionLine(const CGameBuilding& building) const {
    return CFoodPageLogic::FinishedLine(building);
}

void CCityPropertyPageFood::DrawPage(CityDrawing& drawing) {
    for (const CityPoint& p : m_Icons) drawing.Icon(42, p.x, p.y);
}

void CCityPropertyPageFood::keyPressEvent(QKeyEvent* event) {
    // A key that FinishEditKey does not handle goes on to the base page.
    if (!FinishEditKey(*event, [this] { OnOK(); })) CCityPropertyPageBuildings::keyPressEvent(event);
}
