/*
 * Records drawing operations as rectangles instead of painting them, so a layer drawn onto it
 * yields the area it covers. Each operation turns its arguments into a rectangle whose right and
 * bottom lie just outside it and hands that to Add, which drops empty ones. Merge then joins close
 * rectangles into fewer, larger ones.
 */
#include "ui/views/CViewTacticFootprint.h"

#include <algorithm>

namespace {
// Rectangles nearer than this are redrawn as one: a second pass over the
// same rows costs more than the pixels between them.
constexpr int kNear = 64;

// The limit is strict: beside a right edge of 100, a rectangle on the same rows starting at 163 is
// near, one at 164 is not.
bool Near(const CanvasRect& a, const CanvasRect& b) {
    return a.left < b.right + kNear && b.left < a.right + kNear && a.top < b.bottom + kNear &&
           b.top < a.bottom + kNear;
}

// A text's size is not known here; no label is longer than this.
constexpr int kTextWidth = 512, kTextHeight = 64;
}  // namespace

CViewTacticFootprint::CViewTacticFootprint() {
    m_rects.reserve(128);
}

void CViewTacticFootprint::BltKeyed(const CBitBuffer* sheet, const CanvasRect&, const CanvasRect& dst) {
    if (sheet) Add(dst);
}

void CViewTacticFootprint::Fill(const CanvasRect& rect, std::uint32_t) {
    Add(rect);
}

void CViewTacticFootprint::Text(int x, int y, const std::string& text, std::uint32_t) {
    if (!text.empty()) Add({x, y, x + kTextWidth, y + kTextHeight});
}

void CViewTacticFootprint::Line(int x1, int y1, int x2, int y2, std::uint32_t) {
    Add({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
}

void CViewTacticFootprint::Add(const CanvasRect& rect) {
    if (rect.Width() > 0 && rect.Height() > 0) m_rects.push_back(rect);
}

void CViewTacticFootprint::Add(const CViewTacticFootprint& other) {
    m_rects.insert(m_rects.end(), other.m_rects.begin(), other.m_rects.end());
}

// A grown box can reach a rectangle already passed over, so passes repeat until one merges
// nothing. The last rectangle fills the hole at j, so j stays put.
void CViewTacticFootprint::Merge() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < m_rects.size(); ++i)
            for (std::size_t j = i + 1; j < m_rects.size();) {
                if (!Near(m_rects[i], m_rects[j])) {
                    ++j;
                    continue;
                }
                CanvasRect& a = m_rects[i];
                const CanvasRect& b = m_rects[j];
                a = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
                m_rects[j] = m_rects.back();
                m_rects.pop_back();
                merged = true;
            }
    }
}
