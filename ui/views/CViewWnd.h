#pragma once
// Common base of the two map views: the view's geometry on the wrapping,
// row-staggered map, its back buffer, presenting the visible part of it and
// saving that part as a JPEG file. A derived view composes its picture in
// ComposeFrame; only paintEvent paints, so every redraw is a repaint of the
// widget.

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "model/map/MapGeometry.h"
#include "platform/Jpeg.h"
#include "ui/views/CImageCanvas.h"
#include "ui/views/CViewGeometry.h"

class CBitBuffer;

class CViewWnd : public QWidget {
    Q_OBJECT

public:
    // The back buffer's margin beyond the drawing area: room for the margin
    // column and row of the largest tile.
    static constexpr int kMarginWidth = 192;
    static constexpr int kMarginHeight = 96;

    explicit CViewWnd(QWidget* parent = nullptr);
    ~CViewWnd() override;

    // Stores the four sizes and makes the back buffer; false when it could not be made.
    bool CreateBackBuffer(int bufferW, int bufferH, int tileW, int tileH);

    virtual void GetVisibleCells(int* cols, int* rows) const;
    // The cursor and zones of the tactical map, the frame of the overview map.
    virtual void DrawOverlay(int x, int y) = 0;
    // The 48 x 24 cell at (srcX, srcY) of a sheet onto map cell (x, y), stretched to w x h.
    void DrawAtCell(int x, int y, const CBitBuffer* sheet, int srcX, int srcY, int w, int h);

    bool CellToView(int x, int y, POINT* out) const;
    // The current cell becomes the cell under the point of the drawing area.
    bool PixelToCell(int px, int py);
    void CenterOnCell();
    // Schedules the paint that shows the back buffer.
    void Present();

    // What the view shows, as a JPEG file of quality 75; false with the
    // encoder's message shown when it could not be written.
    bool SaveAsJpeg(const std::filesystem::path& path);
    bool WriteJpeg(const std::filesystem::path& path);

    CViewGeometry& Geometry() { return m_geometry; }
    const CViewGeometry& Geometry() const { return m_geometry; }
    const QImage& BackBuffer() const { return m_backBuffer; }
    // The part of the back buffer the drawing area shows.
    QRect PresentedRect() const;

    // Composes the view's picture in the back buffer (the paint handler calls it).
    void ComposeFrame();

protected:
    // Draws the whole picture into the back buffer through the canvas.
    virtual void Compose(CImageCanvas& canvas) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Keeps the geometry's map size and drawing area up to date.
    void SyncGeometry();

    CViewGeometry m_geometry;
    QImage m_backBuffer;
    platform::RgbImage m_dib;
    CImageCanvas m_canvas;
    int m_nBufferWidth = 0;
    int m_nBufferHeight = 0;
};
