/*
 * Composes the map into a back buffer while redoing as little of it as possible. Compose first
 * records where the overlay and the blinking will draw, then compares a key of the frame's inputs
 * with the last one: an equal key leads to ComposeSteady, a key that differs only in its top-left
 * cell may lead to ComposeScroll, and the rest goes to ComposeFull. InvalidateTactic raises a
 * generation number held in the key, which rules out the first two ways. State passes between
 * frames through m_key, the last footprint and m_bKeptLags, which says whether the kept picture
 * still matches the map's position.
 */
#include "ui/views/CViewTactic.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameRoute.h"
#include "ui/UserMessageIds.h"
#include "ui/UserMessages.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/views/CTacticTip.h"

namespace {

struct ZoomSize {
    int tileW, tileH, spriteW, spriteH;
};

// In each size the sprite is as wide as the tile and one and a half times as high, as with 48 and
// 72 for the large one. Any level other than large or small counts as normal.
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
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
    m_blink.setInterval(kBlinkMs);
    connect(&m_blink, &QTimer::timeout, this, &CViewTactic::OnBlink);
    CreateMapFont();
}

CViewTactic::~CViewTactic() {
    m_blink.stop();
    // The tool windows go with the view, the Route Advisor too.
    delete m_pCiteZoneDlg.data();
    delete m_pMineralDlg.data();
    delete m_pRouteDlg.data();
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
        // The larger of screen and view is taken in each direction, so the window can grow up to
        // the screen's size without a new buffer. A view of 800 x 600 on a 1920 x 1040 desktop
        // area gives 1920 x 1040 plus the margins.
        desktop = desktop.expandedTo(size());
        if (!CreateBackBuffer(desktop.width() + kMarginWidth, desktop.height() + kMarginHeight, 48, 24))
            return false;
        // The buffer was requested with normal tiles, so the tile size of the current zoom is set
        // after it; otherwise large sprites could be laid out on normal tiles.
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
    InvalidateTactic();
    return true;
}

void CViewTactic::Redraw() {
    Present();
}

void CViewTactic::InvalidateTactic() {
    // The number is part of the frame key, so the next Compose finds a difference that neither the
    // steady nor the scroll path accepts.
    ++m_nGeneration;
    Present();
}

void CViewTactic::SetViewFocus() {
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
}

void CViewTactic::SetSheets(const CViewTacticSheets& sheets) {
    m_sheets = sheets;
    m_bOwnSheets = true;
    InvalidateTactic();
}

CViewTacticSheets CViewTactic::GetSheets() const {
    // Once SetSheets has been called its sheets are used, even null ones; there is no falling back
    // to the registry.
    if (m_bOwnSheets) return m_sheets;
    const CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    if (!pictures) return {};
    return {pictures->m_pSys4, pictures->m_pSys5, pictures->m_pSys6, pictures->m_pSys8, pictures->m_pSys9};
}

void CViewTactic::SetOption(int& option, bool on) {
    option = on ? 1 : 0;
    InvalidateTactic();
}

void CViewTactic::SetZoom(int level, int tileW, int tileH) {
    const ZoomSize size = SizeOf(level);
    // The level is stored before CreateMapFont, which chooses the font by it.
    m_state.m_nZoomLevel = level;
    m_state.m_nSpriteWidth = size.spriteW;
    m_state.m_nSpriteHeight = size.spriteH;
    m_geometry.SetTileSize(tileW, tileH);
    CreateMapFont();
    InvalidateTactic();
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
    // BandFrame hands out both the font and this canvas, so the two have to carry the same font.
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
        // The black picture matches no key, so the first frame with a model is composed in full.
        m_bKeyValid = false;
        return;
    }
    PostCiteZonePoint();
    const CViewTacticSheets sheets = GetSheets();
    const CViewTacticFrameKey key = FrameKey(*model, sheets);
    m_layers.Bind(canvas, m_geometry, m_state, sheets, *model);
    // This frame's footprint: where the overlay and the blinking draw.
    m_footprint.Clear();
    // The footprint stands in for the canvas here, so drawing the overlay only records the places
    // it covers. This comes before the choice of path because the steady and scroll paths both
    // need the result.
    m_layers.SetCanvas(m_footprint);
    m_layers.DrawOverlay();
    m_layers.BlinkFootprint(m_footprint);
    if (m_bKeyValid && key == m_key) {
        ComposeSteady(canvas);
    } else if (m_bKeyValid && ComposeScroll(canvas, key)) {
        // The key is replaced only after the scroll, because ComposeScroll measures the distance
        // from the old one.
        m_key = key;
    } else {
        // Here the key is stored first, because ComposeFull takes the model from it.
        m_key = key;
        m_bKeyValid = ComposeFull(canvas);
        // With no memory for the kept picture the whole map is drawn straight onto the canvas. The
        // key stays invalid, so the next frame tries the full way again.
        if (!m_bKeyValid) {
            m_layers.SetCanvas(canvas);
            m_layers.WalkBand(INT_MIN, INT_MAX);
            m_layers.Compose();
        }
    }
    // Whatever draws through the layers between frames draws on the view's own canvas.
    m_layers.SetCanvas(canvas);
    std::swap(m_footprint, m_lastFootprint);
}

void CViewTactic::ComposeSteady(CImageCanvas& canvas) {
    m_dirty.Clear();
    // The last footprint is needed to wipe what was drawn there, the current one to draw it anew.
    // With only the current one, a moved cursor would leave its old image behind.
    m_dirty.Add(m_lastFootprint);
    m_dirty.Add(m_footprint);
    m_dirty.Merge();
    const QRect shown = PresentedRect();
    m_layers.SetCanvas(canvas);
    for (const CanvasRect& rect : m_dirty.Rects()) {
        const QRect part = QRect(rect.left, rect.top, rect.Width(), rect.Height()).intersected(shown);
        if (part.isEmpty()) continue;
        // QRect's right and bottom edges lie inside the rectangle, while the clip's lie just past
        // it: left 10 and width 20 give right() 29 and a clip edge of 30.
        const CanvasRect clip{part.left(), part.top(), part.right() + 1, part.bottom() + 1};
        if (!m_bKeptLags) CopyStatic(part);
        canvas.SetClip(&clip);
        m_layers.WalkBand(clip.top, clip.bottom);
        // After a scroll the kept picture shows the old position and can't be copied. The kept
        // layers are drawn again instead, on black, and only after the walk has been set to this
        // band.
        if (m_bKeptLags) {
            FillBlack(part);
            m_layers.DrawStatic();
        }
        m_layers.DrawDynamic();
    }
    // Lifting the clip keeps later drawing on this canvas from being cut to the last part.
    canvas.SetClip(nullptr);
}

// Whatever the kept layers depend on has to be in this key, or a change to it would leave an old
// picture on screen. The cursor cell and the blink phase are left out on purpose: the footprints
// cover them, and including them would force a full recompose at each step or blink.
CViewTacticFrameKey CViewTactic::FrameKey(const CGameModel& model, const CViewTacticSheets& sheets) const {
    const CViewTacticState& s = m_state;
    const CViewGeometry& g = m_geometry;
    CViewTacticFrameKey key;
    key.model = &model;
    key.generation = m_nGeneration;
    key.sheets[0] = sheets.sys4;
    key.sheets[1] = sheets.sys5;
    key.sheets[2] = sheets.sys6;
    key.sheets[3] = sheets.sys8;
    key.sheets[4] = sheets.sys9;
    key.bufferW = m_backBuffer.width();
    key.bufferH = m_backBuffer.height();
    // The address reveals a buffer replaced by another of equal size. The const access matters,
    // since bits() could detach the image and change the address.
    key.bufferBits = m_backBuffer.constBits();
    key.left = g.Left();
    key.top = g.Top();
    key.tileW = g.TileWidth();
    key.tileH = g.TileHeight();
    key.spriteW = s.m_nSpriteWidth;
    key.spriteH = s.m_nSpriteHeight;
    key.mapW = g.MapWidth();
    key.mapH = g.MapHeight();
    key.areaW = g.AreaWidth();
    key.areaH = g.AreaHeight();
    key.zoom = s.m_nZoomLevel;
    key.grid = s.m_bShowGrid;
    key.citeZone = s.m_bCiteZoneMode;
    key.routeMode = s.m_bRouteMode;
    key.mineralMode = s.m_bMineralMode;
    key.showWarArmies = s.m_bShowWarArmies;
    key.showCivilArmies = s.m_bShowCivilArmies;
    key.showCaravans = s.m_bShowCaravans;
    key.showSpies = s.m_bShowSpies;
    key.showFleets = s.m_bShowFleets;
    key.mineralFilter = s.m_cMineralFilter;
    key.mineralY = s.m_bMineralY;
    key.mineralD = s.m_bMineralD;
    key.mineralP = s.m_bMineralP;
    key.mineralW = s.m_bMineralW;
    key.mineralS = s.m_bMineralS;
    const CGameObject* selected = s.m_pSelected;
    // The kind is checked before the cast. Outside route mode these fields keep their defaults, so
    // selecting another object does not change the key.
    if (s.m_bRouteMode && selected && selected->m_nKind == KIND_ROUTE) {
        const auto* route = static_cast<const CGameRoute*>(selected);
        key.route = route;
        key.routeStartX = route->m_nStartX;
        key.routeStartY = route->m_nStartY;
        key.routeWalkX = route->m_nWalkX;
        key.routeWalkY = route->m_nWalkY;
    }
    return key;
}

// The frame holds pointers to the view's own members, so it is good only for the composition at
// hand and is built afresh each time.
CViewTacticBands::Frame CViewTactic::BandFrame(const CGameModel& model, const CViewTacticSheets& sheets) {
    CViewTacticBands::Frame frame;
    frame.geometry = &m_geometry;
    frame.state = &m_state;
    frame.sheets = sheets;
    frame.model = &model;
    frame.font = m_font;
    frame.kept = &m_static;
    frame.back = &m_backBuffer;
    frame.shown = PresentedRect();
    frame.mover = m_layers.ResolveMoverPictures();
    frame.texts = &m_canvas;
    return frame;
}

bool CViewTactic::ComposeFull(CImageCanvas& canvas) {
    (void)canvas;
    // The kept picture must match the back buffer in size and format, because CopyStatic copies
    // raw bytes between them at the same offsets.
    if (m_static.size() != m_backBuffer.size() || m_static.format() != m_backBuffer.format()) {
        m_static = QImage(m_backBuffer.size(), m_backBuffer.format());
        if (m_static.isNull()) return false;
    }
    m_bands.ComposeAll(BandFrame(*m_key.model, GetSheets()));
    m_bKeptLags = false;
    return true;
}

namespace {

// The shortest way from one wrapped coordinate to another.
int Nearest(int delta, int size) {
    // On a map 100 wide, going from 98 to 2 gives -96, which wraps to 4; going from 2 to 98 gives
    // 96, which is more than half and becomes -4.
    const int d = CViewGeometry::Wrap(delta, size);
    return d > size / 2 ? d - size : d;
}

}  // namespace

bool CViewTactic::ComposeScroll(CImageCanvas& canvas, const CViewTacticFrameKey& key) {
    // The new key is given the old position, so if it equals the old key then nothing but the
    // position has changed.
    CViewTacticFrameKey moved = key;
    moved.left = m_key.left;
    moved.top = m_key.top;
    const CViewGeometry& g = m_geometry;
    // A city's zone is drawn only on cells in view, and a view larger than
    // the map shows cells twice: neither moves with the map.
    if (!(moved == m_key) || m_state.m_bCiteZoneMode || g.WalkColumns() > g.MapWidth() ||
        g.WalkRows() > g.MapHeight())
        return false;
    const int dx = Nearest(key.left - m_key.left, g.MapWidth());
    const int dy = Nearest(key.top - m_key.top, g.MapHeight());
    // The picture moves against the map, and each row counts for half a tile's height. With 48 x
    // 24 tiles, 2 columns and 3 rows onward shift it by -96 and -36 pixels.
    const int px = -dx * g.TileWidth(), py = -dy * (g.TileHeight() / 2);
    const QRect shown = PresentedRect();
    // Past a quarter of the view moved, composing what changed costs about what composing all does.
    if (4 * std::abs(px) >= shown.width() || 4 * std::abs(py) >= shown.height()) return false;
    CViewTacticBands::Frame frame = BandFrame(*key.model, GetSheets());
    // Moving the kept picture too would cost as much as moving the back buffer.
    frame.kept = nullptr;
    // From here on ComposeSteady has to draw the kept layers itself, until ComposeFull clears the
    // flag.
    m_bKeptLags = true;
    m_bands.Shift(frame, px, py);

    m_dirty.Clear();
    const int left = shown.left(), top = shown.top(), right = shown.right() + 1, bottom = shown.bottom() + 1;
    // The shift leaves bare strips on the side the picture moved away from. With px at -96 and a
    // right edge of 800, the strip runs from 704 to 800.
    if (px > 0) m_dirty.Add({left, top, left + px, bottom});
    if (px < 0) m_dirty.Add({right + px, top, right, bottom});
    if (py > 0) m_dirty.Add({left, top, right, top + py});
    if (py < 0) m_dirty.Add({left, bottom + py, right, bottom});
    // The canvas is lent for measuring texts during this one call and taken back right after it.
    m_layers.SetTextMeasure(&canvas);
    m_layers.ScrollReach(dx, dy, m_dirty);
    m_layers.SetTextMeasure(nullptr);
    // The old overlay moved along with the buffer's pixels, so its rectangles are shifted too: one
    // at 200 to 248 is found at 104 to 152 after a shift of -96. The current footprint already
    // uses the new position.
    for (const CanvasRect& rect : m_lastFootprint.Rects())
        m_dirty.Add({rect.left + px, rect.top + py, rect.right + px, rect.bottom + py});
    m_dirty.Add(m_footprint);
    m_dirty.Merge();
    m_bands.ComposeRects(frame, m_dirty.Rects());
    return true;
}

void CViewTactic::CopyStatic(const QRect& rect) {
    // Cutting to the buffer keeps the raw copy within both images. At four bytes per pixel, left
    // 10 and width 20 copy 80 bytes from offset 40 of each row.
    const QRect part = rect.intersected(m_backBuffer.rect());
    if (part.isEmpty()) return;
    const std::size_t bytes = static_cast<std::size_t>(part.width()) * 4;
    const std::size_t left = static_cast<std::size_t>(part.left()) * 4;
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(m_backBuffer.scanLine(y) + left, m_static.constScanLine(y) + left, bytes);
}

void CViewTactic::FillBlack(const QRect& rect) {
    // A rectangle wholly outside the buffer gives an empty part whose bottom lies above its top,
    // so the loop does not run.
    const QRect part = rect.intersected(m_backBuffer.rect());
    for (int y = part.top(); y <= part.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_backBuffer.scanLine(y)) + part.left();
        std::fill(line, line + part.width(), qRgb(0, 0, 0));
    }
}

void CViewTactic::DrawOverlay(int /*x*/, int /*y*/) {
    // The layers draw at the current cell, which is the cell every caller names.
    PostCiteZonePoint();
    m_layers.DrawOverlay();
}

void CViewTactic::PostCiteZonePoint() {
    // This runs for each composed frame and each DrawOverlay call, so the same cell can be
    // reported several times in a row.
    if (m_state.m_bCiteZoneMode && m_pCiteZoneDlg)
        PostUserMessage(m_pCiteZoneDlg, UWM_CITEZONE_POINT, m_geometry.CellX(), m_geometry.CellY());
}

void CViewTactic::OnBlink() {
    // The phase keeps changing outside point mode, but only point mode repaints for it. Redraw is
    // enough, since the phase is not in the key and its places are in the footprint.
    m_state.m_bBlinkOn = !m_state.m_bBlinkOn;
    if (m_state.m_bPointMode) Redraw();
}
