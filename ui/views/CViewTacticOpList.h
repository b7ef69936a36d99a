#pragma once
// The operations of a tactical map's layers, kept in order so that they can
// be drawn again band by band: a band of the back buffer stays in the
// processor's cache while every layer is drawn into it, where layer after
// layer over the whole picture would go to memory each time.

#include <string>
#include <vector>

#include "ui/views/ICanvas.h"

class CViewTacticOpList : public ICanvas {
public:
    CViewTacticOpList();

    void BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) override;
    void Fill(const CanvasRect& rect, std::uint32_t colour) override;
    void Text(int x, int y, const std::string& text, std::uint32_t colour) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t colour) override;

    void Clear();
    // The height of the texts drawn (their width is not bounded); unknown, a
    // text is drawn in every band.
    void SetTextHeight(int height) { m_nTextHeight = height; }
    // The operations that can touch the rows top .. bottom - 1, in their
    // order; the canvas clips them to the band.
    void Replay(ICanvas& canvas, int top, int bottom) const;

private:
    enum class Kind : std::uint8_t { Blt, Fill, Text, Line };
    struct Op {
        Kind kind;
        const CBitBuffer* sheet;
        CanvasRect src, dst;  // a line keeps its ends in src, a text its corner
        std::uint32_t colour;
        std::size_t text;  // into m_texts
    };

    std::vector<Op> m_ops;
    // Texts of the operations; the strings are kept, with their room, for the next recording.
    std::vector<std::string> m_texts;
    std::size_t m_nTexts = 0;
    int m_nTextHeight = 0;
};
