/*
 * Records canvas calls as a flat list, each with a box of the pixels it can touch, and replays
 * those whose box meets a band of rows. A text's box is fixed when it is recorded, so the text
 * height has to be set before recording. Clear starts the next recording.
 */
#include "ui/views/CViewTacticOpList.h"

#include <algorithm>
#include <climits>

CViewTacticOpList::CViewTacticOpList() {
    m_ops.reserve(32768);
}

void CViewTacticOpList::BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) {
    if (sheet) m_ops.push_back({Kind::Blt, sheet, src, dst, 0, 0});
}

void CViewTacticOpList::Fill(const CanvasRect& rect, std::uint32_t colour) {
    m_ops.push_back({Kind::Fill, nullptr, rect, rect, colour, 0});
}

void CViewTacticOpList::Text(int x, int y, const std::string& text, std::uint32_t colour) {
    // Strings beyond m_nTexts are left from an earlier, longer recording; they are overwritten so
    // that their storage is reused.
    if (m_nTexts == m_texts.size()) m_texts.emplace_back();
    m_texts[m_nTexts] = text;
    const CanvasRect box = m_nTextHeight > 0 ? CanvasRect{x, y, INT_MAX, y + m_nTextHeight}
                                             : CanvasRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    m_ops.push_back({Kind::Text, nullptr, {x, y, x, y}, box, colour, m_nTexts++});
}

void CViewTacticOpList::Line(int x1, int y1, int x2, int y2, std::uint32_t colour) {
    // Boxes exclude their right and bottom edges, hence the + 1: a level line at y = 5 gets rows 5
    // to 6, and without it Replay would drop the line from a band starting at 5.
    const CanvasRect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    m_ops.push_back({Kind::Line, nullptr, {x1, y1, x2, y2}, box, colour, 0});
}

void CViewTacticOpList::Clear() {
    m_ops.clear();
    m_nTexts = 0;
}

void CViewTacticOpList::Replay(ICanvas& canvas, int top, int bottom) const {
    for (const Op& op : m_ops) {
        if (op.dst.bottom <= top || op.dst.top >= bottom) continue;
        switch (op.kind) {
            case Kind::Blt:
                canvas.BltKeyed(op.sheet, op.src, op.dst);
                break;
            case Kind::Fill:
                canvas.Fill(op.dst, op.colour);
                break;
            case Kind::Text:
                canvas.Text(op.src.left, op.src.top, m_texts[op.text], op.colour);
                break;
            case Kind::Line:
                canvas.Line(op.src.left, op.src.top, op.src.right, op.src.bottom, op.colour);
                break;
        }
    }
}
