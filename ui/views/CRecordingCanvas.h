#pragma once
// A canvas that keeps what was drawn, in order, for tests of the map layers.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/views/ICanvas.h"

class CRecordingCanvas : public ICanvas {
public:
    enum class Kind { Blt, Fill, Text, Line };
    struct Op {
        Kind kind = Kind::Blt;
        const CBitBuffer* sheet = nullptr;
        CanvasRect src, dst;  // a line keeps its ends in dst
        std::string text;
        std::uint32_t colour = 0;
    };

    void BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) override;
    void Fill(const CanvasRect& rect, std::uint32_t colour) override;
    void Text(int x, int y, const std::string& text, std::uint32_t colour) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t colour) override;

    const std::vector<Op>& Ops() const { return m_ops; }
    void Clear() { m_ops.clear(); }

private:
    std::vector<Op> m_ops;
};
