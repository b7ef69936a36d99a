#pragma once
// The one way a picture reaches a window: it is drawn into the window's back
// image (CPictureTarget) and the window is asked to repaint that part.

class CBitBuffer;
class CPictureTarget;

class CScreenBuffer {
public:
    // The rectangle (0, 0, w, h) of src at (x, y) of the window; with
    // bKeySrc, src's key pixels are left out.
    bool Show(bool bKeySrc, CPictureTarget* wnd, int x, int y, const CBitBuffer* src, int w, int h) const;
    // The rectangle (srcX, srcY, w, h) of src at (x, y) of the window: a cell
    // of a picture sheet.
    bool ShowRect(bool bKeySrc, CPictureTarget* wnd, int x, int y, const CBitBuffer* src, int srcX, int srcY,
                  int w, int h) const;
};
