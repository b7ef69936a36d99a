#pragma once
// The canvas of the map views' back buffers: a QPainter on the back image for
// one frame. Keyed cells are drawn from the sheet's keyed copy with
// nearest-neighbour scaling; texts are laid out once and kept, so a frame
// like the last one allocates nothing.

#include <QFont>
#include <QPainter>
#include <QStaticText>
#include <string>
#include <unordered_map>

#include "ui/views/ICanvas.h"

class QImage;

class CImageCanvas : public ICanvas {
public:
    CImageCanvas();
    ~CImageCanvas() override;

    void Begin(QImage& target);
    void End();
    bool IsActive() const { return m_painter.isActive(); }

    void SetFont(const QFont& font);

    void BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) override;
    void Fill(const CanvasRect& rect, std::uint32_t colour) override;
    void Text(int x, int y, const std::string& text, std::uint32_t colour) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t colour) override;

    // A keyed picture (key pixels transparent) onto the target.
    void DrawKeyed(const QImage& keyed, const CanvasRect& src, const CanvasRect& dst);

    // 0x00BBGGRR to Qt.
    static QColor ToColor(std::uint32_t colour);

private:
    const QStaticText& Layout(const std::string& text);

    QPainter m_painter;
    QFont m_font;
    std::unordered_map<std::string, QStaticText> m_texts;
    std::uint32_t m_nPenColour = 0xFFFFFFFF;
};
