/*
 * Builds the city window and keeps its shown city, number and caption in step with the registry's
 * current city. Create stores the city in the registry first, because OnCreate, the caption and
 * the painting all read it from there. The arrow buttons step a hidden stepper, whose signal
 * reaches OnHScroll, which switches the city, hands it to the sheet and repaints. Closing by
 * either way ends in DestroyWindow, which runs once and leaves the deletion to the event loop.
 */
#include "ui/city/CCityFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityHeader.h"
#include "ui/city/CCityPainter.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CUpDown.h"

CCityFrame::CCityFrame(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("CCityFrame");
    // Qt must not delete the frame on close, since DestroyWindow schedules that itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_pPainter = std::make_unique<CCityPainter>(this);
}

CCityFrame::~CCityFrame() {
    CRegistry& reg = Reg();
    // Deletion comes later than closing, so the registry may already name another frame, whose
    // entries must stay.
    if (reg.g_pCityFrame == this) {
        reg.g_pCityFrame = nullptr;
        reg.g_pCurrentCity = nullptr;
    }
}

// The city must not be null, as its name is read at once. The window is centred over the parent's
// window, else over its owner, else on the primary screen.
bool CCityFrame::Create(CGameCity* city, QWidget* parent) {
    Reg().g_pCurrentCity = city;
    m_pParent = parent;
    setWindowTitle(ToQString("  " + city->m_strName));
    if (!OnCreate()) {
        Reg().g_pCurrentCity = nullptr;
        return false;
    }
    const QWidget* over = parent ? parent->window() : parentWidget();
    QRect area = over ? over->frameGeometry() : QRect();
    if (area.isEmpty() && QGuiApplication::primaryScreen()) area = QGuiApplication::primaryScreen()->geometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
    show();
    return true;
}

bool CCityFrame::OnCreate() {
    // The header's font; the sheet and its pages take it too.
    setFont(CCityPainter::Font());
    // Measured after setFont, because the units depend on the font in use.
    m_Units = CDialogUnits(*this);
    m_pSheet = new CCityPropertySheet(this);
    m_pSheet->SetCity(Reg().g_pCurrentCity);
    m_pSheet->adjustSize();
    const QSize sheet = m_pSheet->sizeHint().expandedTo(m_pSheet->minimumSizeHint());
    m_pSheet->resize(sheet);

    // The stepper's two arrow buttons, each of a normal button's size, in the
    // strip below the sheet.
    m_pStepLeft = StepButton(QStyle::SP_ArrowLeft, "stepLeft", -1);
    m_pStepRight = StepButton(QStyle::SP_ArrowRight, "stepRight", +1);
    // A throwaway button, never shown, that only supplies the size of a normal push button in this
    // font.
    QPushButton normal;
    normal.setFont(font());
    const QSize button = normal.sizeHint();
    const int header = m_Units.ScaleY(41);
    // The strip is 21 units high, or more when the style's buttons with 2 units above and below
    // need it.
    const int strip = std::max(m_Units.ScaleY(21), button.height() + 2 * m_Units.ScaleY(2));
    setFixedSize(sheet.width(), header + sheet.height() + strip);
    m_pSheet->move(0, header);
    const int w = width(), h = height();
    m_Points = CCityHeader::Points(w, h);
    // The bottom right corner of the right button: half the spare height of the strip stays below
    // it. The left button is then the same rectangle moved one button width to the left.
    const QPoint right(w - m_Units.ScaleX(23), h - (strip - button.height()) / 2);
    m_pStepRight->setGeometry(QRect(right - QPoint(button.width(), button.height()), button));
    m_pStepLeft->setGeometry(m_pStepRight->geometry().translated(-button.width(), 0));

    m_pStepper = new CUpDown(this);
    m_pStepper->setObjectName("stepper");
    m_pStepper->setProperty("controlId", kStepperId);
    m_pStepper->SetWrap(false);
    m_pStepper->hide();
    const CGameModel* model = TheModel();
    m_nCityCount = model ? static_cast<unsigned>(model->m_MapCity.GetCountOwnCity()) : 0;
    m_nCityNumber = model ? static_cast<unsigned>(model->m_MapCity.GetNumberOwnCity(Reg().g_pCurrentCity)) : 0;
    m_pStepper->SetRange(1, static_cast<int>(m_nCityCount));
    m_pStepper->SetPos(static_cast<int>(m_nCityNumber));
    // Connected only after range and position are set, so the setup cannot reach OnHScroll.
    connect(m_pStepper, &CUpDown::Stepped, this, [this](int pos, int) { OnHScroll(pos); });

    // "City %u from %u" left of the buttons, on their middle line.
    const QString widest = ToQString(CityPrintf("City %u from %u", m_nCityCount, m_nCityCount));
    const int numberX = m_pStepLeft->x() - m_Units.ScaleX(8) - fontMetrics().horizontalAdvance(widest);
    // The text starts 160 units from the right edge, or further left when it would come closer
    // than 8 units to the buttons.
    m_NumberAt = {std::min(w - m_Units.ScaleX(160), numberX),
                  m_pStepLeft->y() + (button.height() - fontMetrics().height()) / 2};
    UpdateCaption();
    return true;
}

QPushButton* CCityFrame::StepButton(QStyle::StandardPixmap arrow, const char* name, int steps) {
    auto* button = new QPushButton(style()->standardIcon(arrow), QString(), this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    // The stepper is looked up at the click, because OnCreate makes the buttons before it.
    connect(button, &QPushButton::clicked, this, [this, steps] { m_pStepper->stepBy(steps); });
    button->show();
    return button;
}

void CCityFrame::OnHScroll(int position) {
    const unsigned pos = static_cast<unsigned>(position);
    // An unchanged number is ignored, which also ends a call that setting the stepper back below
    // might cause.
    if (pos == m_nCityNumber || m_bClosing) return;
    const CGameModel* model = TheModel();
    CGameCity* current = Reg().g_pCurrentCity;
    CGameCity* next = nullptr;
    // The number only gives the direction: going from 3 to 2 asks the map for the city before the
    // current one.
    if (model && current)
        next = m_nCityNumber > pos ? model->m_MapCity.GetPrevCity(current) : model->m_MapCity.GetNextCity(current);
    if (!next) {
        // The stepper stays on the city shown.
        m_pStepper->SetPos(static_cast<int>(m_nCityNumber));
        return;
    }
    // The registry and the number change first, because UpdateCaption and the next paint read
    // them.
    Reg().g_pCurrentCity = next;
    m_nCityNumber = pos;
    m_pSheet->SetCity(next);
    PostUserMessage(m_pSheet, UWM_REFRESH);
    UpdateCaption();
    // Repaints from the first pixel row under the sheet, where the city number stands; Qt clips
    // what reaches past the window.
    update(QRect(0, m_pSheet->geometry().bottom() + 1, width(), height()));
}

void CCityFrame::UpdateCaption() {
    const CGameCity* city = Reg().g_pCurrentCity;
    if (city && !m_bClosing) setWindowTitle(ToQString(CCityHeader::Caption(TheModel(), *city)));
}

void CCityFrame::ShowCityFigures() {
    UpdateCaption();
    InvalidateHeader(m_pSheet ? m_pSheet->y() : height());
}

void CCityFrame::InvalidateHeader(int height) {
    update(QRect(0, 0, width(), m_Units.ScaleY(height)));
}

void CCityFrame::paintEvent(QPaintEvent* event) {
    // The caption follows the figures the header paints.
    UpdateCaption();
    // A closing frame no longer owns the registry's city, so it paints an empty drawing, which
    // leaves just the background.
    CGameCity* city = m_bClosing ? nullptr : Reg().g_pCurrentCity;
    m_pPainter->Paint(event, city
                                 ? CCityHeader::Draw(*city, m_Points, m_NumberAt, m_nCityNumber, m_nCityCount)
                                 : CityDrawing{});
}

void CCityFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    DestroyWindow();
}

void CCityFrame::DestroyWindow() {
    if (m_bClosing) return;
    // Set before anything else, so that a repeated call returns at once and the parent is told one
    // time.
    m_bClosing = true;
    PostUserMessage(m_pParent, UWM_REFRESH);
    CRegistry& reg = Reg();
    if (reg.g_pCityFrame == this) reg.g_pCityFrame = nullptr;
    reg.g_pCurrentCity = nullptr;
    hide();
    // Deferred because closeEvent, a method of this same object, may still be running.
    deleteLater();
}
