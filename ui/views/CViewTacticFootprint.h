#pragma once
// Where the parts of a tactical map picture that change without a change of
// what the map shows (the overlay, the blinking group and the unloaded unit)
// were drawn: the rectangles of the operations drawn on it, in back-buffer
// pixels. A steady frame redraws only the footprints of the last frame and of
// this one.

#include <vector>

#include "ui/views/ICanvas.h"

class CViewTacticFootprint : public ICanvas {
public:
    CViewTacticFootprint();

    void BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) override;
    void Fill(const CanvasRect& rect, std::uint32_t colour) override;
    void Text(int x, int y, const std::string& text, std::uint32_t colour) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t colour) override;

    void Clear() { m_rects.clear(); }
    void Add(const CanvasRect& rect);
    void Add(const CViewTacticFootprint& other);
    // Rectangles that touch or lie close together become their bounding box,
    // so that a band of the map is redrawn once.
    void Merge();
    const std::vector<CanvasRect>& Rects() const { return m_rects; }

private:
    std::vector<CanvasRect> m_rects;
};
