/*
 * Draws a picture, or one cell of it, into the window's back image and asks for a repaint of the
 * same rectangle. Show is ShowRect with the source corner at (0, 0).
 */
#include "ui/pictures/CScreenBuffer.h"

#include <QPainter>

#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CPictureTarget.h"

bool CScreenBuffer::Show(bool bKeySrc, CPictureTarget* wnd, int x, int y, const CBitBuffer* src, int w,
                         int h) const {
    return ShowRect(bKeySrc, wnd, x, y, src, 0, 0, w, h);
}

bool CScreenBuffer::ShowRect(bool bKeySrc, CPictureTarget* wnd, int x, int y, const CBitBuffer* src, int srcX,
                             int srcY, int w, int h) const {
    if (!wnd || !src || !src->HasSurface() || w <= 0 || h <= 0) return false;
    QImage& back = wnd->BackImage();
    if (back.isNull()) return false;
    QPainter painter;
    if (!painter.begin(&back)) return false;
    // Source mode overwrites the target pixels; the keyed case keeps the default blending, so
    // transparent pixels leave the background standing.
    if (!bKeySrc) painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), bKeySrc ? src->KeyedImage() : src->Image(), QRect(srcX, srcY, w, h));
    painter.end();
    wnd->Invalidate(QRect(x, y, w, h));
    return true;
}
