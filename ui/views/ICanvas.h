#pragma once
// What the map views draw with: keyed cells of picture sheets, fills, text
// and lines, in back-buffer pixels. The image canvas renders into the back
// buffer; the recording canvas keeps the operations for tests. Colours are
// Windows colour values 0x00BBGGRR.

#include <cstdint>
#include <string>

class CBitBuffer;
class CViewGeometry;

struct CanvasRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CanvasRect&) const = default;
};

class ICanvas {
public:
    virtual ~ICanvas() = default;
    // The source rectangle of the sheet onto the destination rectangle,
    // stretched, without the sheet's key colour. A null sheet draws nothing.
    virtual void BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) = 0;
    virtual void Fill(const CanvasRect& rect, std::uint32_t colour) = 0;
    // 8-bit text with its top-left corner at (x, y), on a transparent background.
    virtual void Text(int x, int y, const std::string& text, std::uint32_t colour) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, std::uint32_t colour) = 0;
    // The size of a text as Text draws it; false when this canvas cannot tell.
    virtual bool MeasureText(const std::string& text, int* width, int* height);
    // The widest text measured so far; false when this canvas keeps no count.
    virtual bool WidestText(int* width);

    // The 48 x 24 cell at (srcX, srcY) of a sheet onto map cell (x, y) of the
    // view, stretched to w x h; nothing when the cell is not in view.
    void DrawAtCell(const CViewGeometry& geometry, int x, int y, const CBitBuffer* sheet, int srcX, int srcY,
                    int w, int h);
};
