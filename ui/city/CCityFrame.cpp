#include "ui/city/CCityFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>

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
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_pPainter = std::make_unique<CCityPainter>(this);
}

CCityFrame::~CCityFrame() {
    CRegistry& reg = Reg();
    if (reg.g_pCityFrame == this) {
        reg.g_pCityFrame = nullptr;
        reg.g_pCurrentCity = nullptr;
    }
}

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
    m_pSheet = new CCityPropertySheet(this);
    m_pSheet->SetCity(Reg().g_pCurrentCity);
    m_pSheet->adjustSize();
    const QSize sheet = m_pSheet->sizeHint().expandedTo(m_pSheet->minimumSizeHint());
    m_pSheet->resize(sheet);
    // The header above the sheet and the stepper's strip below it.
    setFixedSize(sheet.width(), sheet.height() + 62);
    m_pSheet->move(0, 41);
    const int w = width(), h = height();
    m_Points = CCityHeader::Points(w, h);

    m_pStepper = new CUpDown(this);
    m_pStepper->setObjectName("stepper");
    m_pStepper->setProperty("controlId", kStepperId);
    m_pStepper->setGeometry(QRect(QPoint(w - 65, h - 24), QPoint(w - 23 - 1, h - 4 - 1)));
    m_pStepper->SetWrap(false);
    const CGameModel* model = TheModel();
    m_nCityCount = model ? static_cast<unsigned>(model->m_MapCity.GetCountOwnCity()) : 0;
    m_nCityNumber = model ? static_cast<unsigned>(model->m_MapCity.GetNumberOwnCity(Reg().g_pCurrentCity)) : 0;
    m_pStepper->SetRange(1, static_cast<int>(m_nCityCount));
    m_pStepper->SetPos(static_cast<int>(m_nCityNumber));
    m_pStepper->SetText(QString());
    connect(m_pStepper, &CUpDown::Stepped, this, [this](int pos, int) { OnHScroll(pos); });
    m_pStepper->show();
    UpdateCaption();
    return true;
}

void CCityFrame::OnHScroll(int position) {
    const unsigned pos = static_cast<unsigned>(position);
    if (pos == m_nCityNumber || m_bClosing) return;
    const CGameModel* model = TheModel();
    CGameCity* current = Reg().g_pCurrentCity;
    CGameCity* next = nullptr;
    if (model && current)
        next = m_nCityNumber > pos ? model->m_MapCity.GetPrevCity(current) : model->m_MapCity.GetNextCity(current);
    if (!next) {
        // The stepper stays on the city shown.
        m_pStepper->SetPos(static_cast<int>(m_nCityNumber));
        return;
    }
    Reg().g_pCurrentCity = next;
    m_nCityNumber = pos;
    m_pSheet->SetCity(next);
    PostUserMessage(m_pSheet, UWM_REFRESH);
    UpdateCaption();
    const int w = width(), h = height();
    update(QRect(QPoint(w - 142, h - 20), QPoint(w - 68 - 1, h - 4 - 1)));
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
    update(QRect(0, 0, width(), height));
}

void CCityFrame::paintEvent(QPaintEvent* event) {
    // The caption follows the figures the header paints.
    UpdateCaption();
    CGameCity* city = m_bClosing ? nullptr : Reg().g_pCurrentCity;
    m_pPainter->Paint(event, city ? CCityHeader::Draw(*city, m_Points, width(), height(), m_nCityNumber,
                                                      m_nCityCount)
                                  : CityDrawing{});
}

void CCityFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    DestroyWindow();
}

void CCityFrame::DestroyWindow() {
    if (m_bClosing) return;
    m_bClosing = true;
    PostUserMessage(m_pParent, UWM_REFRESH);
    CRegistry& reg = Reg();
    if (reg.g_pCityFrame == this) reg.g_pCityFrame = nullptr;
    reg.g_pCurrentCity = nullptr;
    hide();
    deleteLater();
}
