#include "ui/views/CImageCanvas.h"

#include <QImage>

#include "ui/QtText.h"
#include "ui/pictures/CBitBuffer.h"

namespace {
// Texts of a map are few (names and labels); a cache past this size is a
// sign of something else and is simply started again.
constexpr std::size_t kMaxTexts = 8192;
}  // namespace

CImageCanvas::CImageCanvas() = default;

CImageCanvas::~CImageCanvas() {
    End();
}

void CImageCanvas::Begin(QImage& target) {
    End();
    m_painter.begin(&target);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setFont(m_font);
    m_nPenColour = 0xFFFFFFFF;
}

void CImageCanvas::End() {
    if (m_painter.isActive()) m_painter.end();
}

void CImageCanvas::SetFont(const QFont& font) {
    if (font == m_font) return;
    m_font = font;
    m_texts.clear();
    if (m_painter.isActive()) m_painter.setFont(m_font);
}

QColor CImageCanvas::ToColor(std::uint32_t colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void CImageCanvas::BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) {
    if (!sheet || !sheet->HasSurface()) return;
    DrawKeyed(sheet->KeyedImage(), src, dst);
}

void CImageCanvas::DrawKeyed(const QImage& keyed, const CanvasRect& src, const CanvasRect& dst) {
    if (!m_painter.isActive() || keyed.isNull()) return;
    m_painter.drawImage(QRect(dst.left, dst.top, dst.Width(), dst.Height()), keyed,
                        QRect(src.left, src.top, src.Width(), src.Height()));
}

void CImageCanvas::Fill(const CanvasRect& rect, std::uint32_t colour) {
    if (!m_painter.isActive()) return;
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToColor(colour));
}

const QStaticText& CImageCanvas::Layout(const std::string& text) {
    auto found = m_texts.find(text);
    if (found != m_texts.end()) return found->second;
    if (m_texts.size() >= kMaxTexts) m_texts.clear();
    QStaticText laidOut(ToQString(text));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), m_font);
    return m_texts.emplace(text, laidOut).first->second;
}

void CImageCanvas::Text(int x, int y, const std::string& text, std::uint32_t colour) {
    if (!m_painter.isActive() || text.empty()) return;
    if (colour != m_nPenColour) {
        m_painter.setPen(ToColor(colour));
        m_nPenColour = colour;
    }
    m_painter.drawStaticText(QPoint(x, y), Layout(text));
}

void CImageCanvas::Line(int x1, int y1, int x2, int y2, std::uint32_t colour) {
    if (!m_painter.isActive()) return;
    m_painter.setPen(ToColor(colour));
    m_nPenColour = colour;
    m_painter.drawLine(x1, y1, x2, y2);
}
