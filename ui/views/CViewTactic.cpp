#include "ui/views/CViewTactic.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>

#include "model/CGameCity.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "ui/UserMessageIds.h"
#include "ui/UserMessages.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/views/CTacticTip.h"

namespace {

struct ZoomSize {
    int tileW, tileH, spriteW, spriteH;
};

ZoomSize SizeOf(int level) {
    switch (level) {
        case CViewTacticState::kLarge:
            return {96, 48, 96, 72};
        case CViewTacticState::kSmall:
            return {24, 12, 24, 18};
        default:
            return {48, 24, 48, 36};
    }
}

}  // namespace

CViewTactic::CViewTactic(QWidget* parent) : CViewWnd(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_blink.setInterval(kBlinkMs);
    connect(&m_blink, &QTimer::timeout, this, &CViewTactic::OnBlink);
    CreateMapFont();
}

CViewTactic::~CViewTactic() {
    m_blink.stop();
    if (m_pCiteZoneDlg) delete m_pCiteZoneDlg.data();
}

bool CViewTactic::InitViewTactic() {
    m_geometry.SetCurrentCell(0, 0);
    m_geometry.SetTopLeft(0, 0);
    // The sprites follow the zoom the player chose, also after a reload.
    const ZoomSize zoom = SizeOf(m_state.m_nZoomLevel);
    m_state.m_nSpriteWidth = zoom.spriteW;
    m_state.m_nSpriteHeight = zoom.spriteH;
    if (m_backBuffer.isNull()) {
        QSize desktop(1024, 768);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            desktop = screen->availableGeometry().size();
        desktop = desktop.expandedTo(size());
        if (!CreateBackBuffer(desktop.width() + kMarginWidth, desktop.height() + kMarginHeight, 48, 24))
            return false;
        m_geometry.SetTileSize(zoom.tileW, zoom.tileH);
    }
    if (const CGameModel* model = Reg().m_pGameModel) {
        const CGameCity* city = model->GetCapital();
        if (!city) city = model->GetFirstCity();
        if (city) Host().CenterOverviewOn(city->m_nX, city->m_nY);
    }
    CreateMapFont();
    CenterOnCell();
    if (!m_pTip) {
        m_pTip = new CTacticTip();
        m_pTip->CreateTip(this);
        m_pTip->CreateTipFont();
    }
    update();
    return true;
}

void CViewTactic::Redraw() {
    Present();
}

void CViewTactic::SetViewFocus() {
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
}

void CViewTactic::SetSheets(const CViewTacticSheets& sheets) {
    m_sheets = sheets;
    m_bOwnSheets = true;
    update();
}

CViewTacticSheets CViewTactic::GetSheets() const {
    if (m_bOwnSheets) return m_sheets;
    const CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    if (!pictures) return {};
    return {pictures->m_pSys4, pictures->m_pSys5, pictures->m_pSys6, pictures->m_pSys8, pictures->m_pSys9};
}

void CViewTactic::SetOption(int& option, bool on) {
    option = on ? 1 : 0;
    update();
}

void CViewTactic::SetZoom(int level, int tileW, int tileH) {
    const ZoomSize size = SizeOf(level);
    m_state.m_nZoomLevel = level;
    m_state.m_nSpriteWidth = size.spriteW;
    m_state.m_nSpriteHeight = size.spriteH;
    m_geometry.SetTileSize(tileW, tileH);
    CreateMapFont();
    update();
}

void CViewTactic::SetLargeSize() {
    SetZoom(CViewTacticState::kLarge, 96, 48);
}

void CViewTactic::SetNormalSize() {
    SetZoom(CViewTacticState::kNormal, 48, 24);
}

void CViewTactic::SetSmallSize() {
    SetZoom(CViewTacticState::kSmall, 24, 12);
}

void CViewTactic::CreateMapFont() {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    switch (m_state.m_nZoomLevel) {
        case CViewTacticState::kLarge:
            font.setPointSize(12);
            break;
        case CViewTacticState::kSmall:
            font.setPixelSize(10);
            font.setWeight(QFont::Normal);
            break;
        default:
            font.setPixelSize(15);
            font.setWeight(QFont::Bold);
            break;
    }
    m_font = font;
    m_canvas.SetFont(m_font);
}

void CViewTactic::HideTip() {
    if (m_pTip) m_pTip->hide();
    m_bTipVisible = false;
}

void CViewTactic::Compose(CImageCanvas& canvas) {
    CGameModel* model = Reg().m_pGameModel;
    if (!model) {
        m_backBuffer.fill(Qt::black);
        return;
    }
    PostCiteZonePoint();
    m_layers.Begin(canvas, m_geometry, m_state, GetSheets(), *model);
    m_layers.Compose();
}

void CViewTactic::DrawOverlay(int /*x*/, int /*y*/) {
    // The layers draw at the current cell, which is the cell every caller names.
    PostCiteZonePoint();
    m_layers.DrawOverlay();
}

void CViewTactic::PostCiteZonePoint() {
    if (m_state.m_bCiteZoneMode && m_pCiteZoneDlg)
        PostUserMessage(m_pCiteZoneDlg, UWM_CITEZONE_POINT, m_geometry.CellX(), m_geometry.CellY());
}

void CViewTactic::focusInEvent(QFocusEvent* event) {
    m_blink.start();
    CViewWnd::focusInEvent(event);
}

void CViewTactic::focusOutEvent(QFocusEvent* event) {
    m_blink.stop();
    CViewWnd::focusOutEvent(event);
}

void CViewTactic::OnBlink() {
    m_state.m_bBlinkOn = !m_state.m_bBlinkOn;
    if (m_state.m_bPointMode) Redraw();
}
