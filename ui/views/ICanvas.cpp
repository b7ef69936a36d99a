/*
 * Shared canvas defaults: a map cell becomes a buffer rectangle for BltKeyed, and the measuring
 * calls answer false, leaving their outputs unwritten, unless a canvas overrides them.
 */
#include "ui/views/ICanvas.h"

#include "ui/views/CViewGeometry.h"

void ICanvas::DrawAtCell(const CViewGeometry& geometry, int x, int y, const CBitBuffer* sheet, int srcX,
                         int srcY, int w, int h) {
    POINT view;
    if (!geometry.CellToView(x, y, &view)) return;
    const POINT at = geometry.BufferPos(view.x, view.y, y);
    BltKeyed(sheet, {srcX, srcY, srcX + 48, srcY + 24}, {at.x, at.y, at.x + w, at.y + h});
}

bool ICanvas::MeasureText(const std::string&, int*, int*) {
    return false;
}

bool ICanvas::WidestText(int*) {
    return false;
}
