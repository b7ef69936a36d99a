#pragma once
// The overview map: the whole wrapped world at 4 x 4 pixels a cell, land and
// sea only, with a white frame around the part that the tactical map shows. A
// click moves the tactical map there; UWM_GLOBAL_CENTERON centres both maps on
// a cell, UWM_GLOBAL_SETCENTER and UWM_GLOBAL_SETTOPLEFT follow the tactical
// map. It keeps no game data: every redraw reads the map afresh.

#include <QPointer>
#include <QRect>
#include <QRegion>

#include "ui/views/COverviewPicture.h"
#include "ui/views/CViewWnd.h"

class CBitBuffer;

class CViewGlobal : public CViewWnd {
    Q_OBJECT

public:
    explicit CViewGlobal(QWidget* parent = nullptr);

    // Current and top-left cells (0, 0); the back buffer of the screen's size
    // plus 16 pixels each way when there is none yet. False when it could not be made.
    bool InitViewGlobal();
    // The tactical map whose part of the world the frame shows and that a
    // click or UWM_GLOBAL_CENTERON moves.
    void SetViewTactic(CViewWnd* tactic) { m_pViewTactic = tactic; }
    // The sheet whose cells at (4, 120) and (8, 120) colour land and sea: the
    // open game's "sys8" unless one was given here; none leaves the map black.
    void SetColourSheet(const CBitBuffer* sheet);
    const CBitBuffer* GetColourSheet() const;

    // Works out the frame of the tactical map around the current cell.
    void DrawOverlay(int x, int y) override;
    void PaintRamkaBrush(QPainter& painter) const;
    // The paint of the part of the window in the region, straight into the
    // image the window is painted into, whose pixel (0, 0) shows the window's
    // point origin: Redraw, and each band of the back buffer copied out as
    // soon as it is drawn, black past it, the frame on it. The image has the
    // back buffer's format and a pixel ratio of 1.
    void PaintInto(QImage& target, QPoint origin, const QRegion& region);

    // The picture of the world in the back buffer around the current cell,
    // and the frame; paintEvent shows them.
    void Redraw();

    const QRect& GetFrameRect() const { return m_rcFrame; }
    int GetFrameLeft() const { return m_nFrameLeft; }
    int GetFrameTop() const { return m_nFrameTop; }
    int GetTacticCols() const { return m_nTacticCols; }
    int GetTacticRows() const { return m_nTacticRows; }

protected:
    void Compose(CImageCanvas& canvas) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Centres on the current cell and places the frame (what each handler
    // needs before it tells the tactical map anything).
    void PlaceFrame();
    void DrawMap(COverviewPicture::BandSink* sink = nullptr);
    // Where PaintInto writes: the target's pixels, as the window's points.
    struct Target {
        QRgb* bits;
        qsizetype stride;
        QRect rect;  // of the window that the target holds
        QPoint origin;
        QRgb* At(int x, int y) const { return bits + (y - origin.y()) * stride + (x - origin.x()); }
    };
    // PaintInto for the window's rows from top up to, not including, bottom;
    // safe on several threads at once for different rows.
    void PaintRows(const Target& target, const QRegion& region, int top, int bottom) const;
    void MoveTactic(bool post);
    // PaintInto the image this paint goes to when it takes the back buffer's
    // pixels as they are; false when a painter has to do it.
    bool PaintInPlace(const QPaintEvent& event);

    COverviewPicture m_picture;
    const CBitBuffer* m_pColourSheet = nullptr;
    bool m_bOwnSheet = false;
    QPointer<CViewWnd> m_pViewTactic;
    QRect m_rcFrame;
    int m_nTacticCols = 0;
    int m_nTacticRows = 0;
    int m_nFrameLeft = 0;
    int m_nFrameTop = 0;
};
