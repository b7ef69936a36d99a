#pragma once
// The tactical map: the left part of the main frame, at one of three zoom
// sizes, with the view options of the View menu; its input and modes build on
// the state kept here. The layers that neither the cursor nor the blink
// change are composed into a picture of their own and kept while the frame's
// key holds; while it holds, a frame redraws only where the overlay and the
// blinking drew in the last frame or draw in this one: the kept layers there,
// and over them the overlay, the groups and the texts, clipped. A scroll
// moves only the back buffer and composes only where cells came into the
// walk or left it, the kept layers drawn straight into it: the kept picture
// lags behind until the next full recompose, and meanwhile a frame draws the
// kept layers where it redraws instead of copying them. Anything else
// recomposes both pictures, band by band on several threads.
// Every change of what the map shows goes through InvalidateTactic.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <cstdint>

#include "ui/views/CViewTacticBands.h"
#include "ui/views/CViewTacticFootprint.h"
#include "ui/views/CViewTacticFrameKey.h"
#include "ui/views/CViewTacticLayers.h"
#include "ui/views/CViewTacticSheets.h"
#include "ui/views/CViewTacticState.h"
#include "ui/views/CViewWnd.h"
#include "ui/views/TacticTools.h"

class CGameModel;
class CGameObject;
class CTacticTip;
class CUserMessageEvent;

class CViewTactic : public CViewWnd {
    Q_OBJECT

public:
    static constexpr int kBlinkMs = 300;

    explicit CViewTactic(QWidget* parent = nullptr);
    ~CViewTactic() override;

    // Resets the cells, makes the back buffer on first use, recentres the
    // overview on the player's capital (or first city), makes the map font
    // and the tip. False when the back buffer could not be made.
    bool InitViewTactic();
    // Shows the picture again; the kept layers are redrawn only when their key changed.
    void Redraw();
    // What the map shows has changed (a reload, a command, the sheets, an
    // option): the kept layers are composed afresh in the next frame.
    void InvalidateTactic();
    std::uint64_t ContentGeneration() const { return m_nGeneration; }
    void SetViewFocus();
    // Full recomposes on the band pool's threads (the default) or on this one alone.
    void SetParallel(bool on) { m_bands.SetParallel(on); }

    // The sheets drawn with: those set here, else the system sheets of the
    // open game's picture registry, asked afresh for every frame.
    void SetSheets(const CViewTacticSheets& sheets);
    CViewTacticSheets GetSheets() const;

    void SetLargeSize();
    void SetNormalSize();
    void SetSmallSize();
    int GetZoomLevel() const { return m_state.m_nZoomLevel; }

    void SetShowTip(bool on) { m_state.m_bShowTip = on; }
    bool GetShowTip() const { return m_state.m_bShowTip; }
    void SetSurfaceTip(bool on) { m_state.m_bSurfaceTip = on; }
    bool GetSurfaceTip() const { return m_state.m_bSurfaceTip; }
    void SetShowGrid(bool on) { SetOption(m_state.m_bShowGrid, on); }
    bool GetShowGrid() const { return m_state.m_bShowGrid; }
    void SetShowWarArmies(bool on) { SetOption(m_state.m_bShowWarArmies, on); }
    bool GetShowWarArmies() const { return m_state.m_bShowWarArmies; }
    void SetShowCivilArmies(bool on) { SetOption(m_state.m_bShowCivilArmies, on); }
    bool GetShowCivilArmies() const { return m_state.m_bShowCivilArmies; }
    void SetShowCaravans(bool on) { SetOption(m_state.m_bShowCaravans, on); }
    bool GetShowCaravans() const { return m_state.m_bShowCaravans; }
    void SetShowSpies(bool on) { SetOption(m_state.m_bShowSpies, on); }
    bool GetShowSpies() const { return m_state.m_bShowSpies; }
    void SetShowFleets(bool on) { SetOption(m_state.m_bShowFleets, on); }
    bool GetShowFleets() const { return m_state.m_bShowFleets; }
    void HideTip();

    void DrawOverlay(int x, int y) override;

    // The picture's state: modes, selection, blink (the input side sets it).
    CViewTacticState& State() { return m_state; }
    const QFont& MapFont() const { return m_font; }
    CTacticTip* Tip() const { return m_pTip; }
    // The Cite Zone window told of every cursor cell in the city-site mode.
    void SetCiteZoneWindow(QWidget* window) { m_pCiteZoneDlg = window; }

    // Input and modes (CViewTacticInput.cpp). Selects what lies on the
    // current cell (1) or nothing (0).
    int SelectAtCell();
    // The menu of what lies on the current cell at a screen point: 1 when a
    // menu, a window or the choice of an object was shown.
    int ShowMenuAtCell(const QPoint& globalPoint);
    // Leave the point mode and have the main frame record the current
    // command with 0 (ended) or 1 (confirmed); its answer.
    bool EndPointMode();
    bool ConfirmPointMode();
    // A command's dialog is open: the focus it takes does not end the point mode.
    void SetDialogPending(bool pending) { m_bDialogPending = pending; }
    bool IsDialogPending() const { return m_bDialogPending; }
    bool IsDragging() const { return m_bDragging; }
    // The open tool window; null when none is open.
    QWidget* ToolWindow(TacticTool tool) const;
    // The Route Advisor opens for owner (a route chooser); for the view when
    // owner has gone by the time the request arrives.
    void RequestRouteAdvisor(QObject* owner);
    // The owner of the Route Advisor that the next UWM_TACTIC_ROUTEADVISOR opens.
    void SetRouteOwner(QObject* owner) { m_pRouteOwner = owner; }

protected:
    void Compose(CImageCanvas& canvas) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Input (CViewTacticInput.cpp).
    bool OnUserMessage(const CUserMessageEvent& message);
    void BeginInput();
    void LeftClick(const QPoint& point);
    void RightClick(const QPoint& point, const QPoint& globalPoint);
    void DragTo(const QPoint& globalPoint);
    void HoverAt(const QPoint& point, const QPoint& globalPoint);
    bool KeyDown(int key);
    void StepCurrentCell(int key);
    void CloseTool(TacticTool tool);
    void OpenTool(TacticTool tool, QObject* owner);
    void EnterEnemyView(CGameObject* object);

    void SetOption(int& option, bool on);
    void SetZoom(int level, int tileW, int tileH);
    void CreateMapFont();
    void OnBlink();
    void PostCiteZonePoint();
    CViewTacticFrameKey FrameKey(const CGameModel& model, const CViewTacticSheets& sheets) const;
    // Composes the kept layers afresh, and the whole picture from them in
    // the back buffer; false when there is no picture for the kept layers.
    bool ComposeFull(CImageCanvas& canvas);
    // The kept layers and the back buffer moved by a scroll to the key's
    // top-left cell, and composed where the scroll changed them; false when
    // the key differs otherwise or the scroll is too far for it to pay.
    bool ComposeScroll(CImageCanvas& canvas, const CViewTacticFrameKey& key);
    CViewTacticBands::Frame BandFrame(const CGameModel& model, const CViewTacticSheets& sheets);
    void CopyStatic(const QRect& rect);
    // What the kept layers draw on: black.
    void FillBlack(const QRect& rect);
    // Redraws the last frame's and this frame's footprints only.
    void ComposeSteady(CImageCanvas& canvas);

    CViewTacticState m_state;
    CViewTacticSheets m_sheets;
    bool m_bOwnSheets = false;
    CViewTacticLayers m_layers;
    QFont m_font;
    QTimer m_blink;
    CTacticTip* m_pTip = nullptr;  // a Qt child of the view
    QPointer<QWidget> m_pCiteZoneDlg;
    QPointer<QWidget> m_pMineralDlg;
    QPointer<QWidget> m_pRouteDlg;
    QPointer<QObject> m_pRouteOwner;  // the next Route Advisor's owner
    bool m_bTipVisible = false;
    bool m_bDialogPending = false;
    bool m_bDragging = false;
    QPoint m_dragPoint;  // screen coordinates

    std::uint64_t m_nGeneration = 0;
    QImage m_static;  // the kept layers, the back buffer's size
    CViewTacticBands m_bands;
    CViewTacticFrameKey m_key;
    // The kept layers and the back buffer's last frame were made under m_key.
    bool m_bKeyValid = false;
    // The back buffer was scrolled since the kept layers were composed.
    bool m_bKeptLags = false;
    CViewTacticFootprint m_footprint, m_lastFootprint, m_dirty;
};
