/*
 * Appends one record per accepted drawing call to a list and paints nothing, so a record's
 * position is its place in the drawing order.
 */
#include "ui/views/CRecordingCanvas.h"

void CRecordingCanvas::BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) {
    if (!sheet) return;
    m_ops.push_back({Kind::Blt, sheet, src, dst, {}, 0});
}

void CRecordingCanvas::Fill(const CanvasRect& rect, std::uint32_t colour) {
    m_ops.push_back({Kind::Fill, nullptr, {}, rect, {}, colour});
}

void CRecordingCanvas::Text(int x, int y, const std::string& text, std::uint32_t colour) {
    // The position is kept as an empty rectangle, both corners at (x, y).
    m_ops.push_back({Kind::Text, nullptr, {}, {x, y, x, y}, text, colour});
}

void CRecordingCanvas::Line(int x1, int y1, int x2, int y2, std::uint32_t colour) {
    m_ops.push_back({Kind::Line, nullptr, {}, {x1, y1, x2, y2}, {}, colour});
}
