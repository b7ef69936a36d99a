/*
 * Draws a frame into a QImage between Begin and End by two routes: cells and texts go through the
 * blitter, fills and lines through a QPainter opened on first need. Text looks for a picture in
 * the owner's cache, then in its own, and makes it if both lack it. The clip is kept here as well
 * as in the blitter so that both routes obey it. SetFont empties the text caches when the font
 * changes, since pictures and widths hold for one font only.
 */
#include "ui/views/CImageCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>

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
    // Closes a frame left open, so the painter does not stay on the earlier image.
    End();
    m_pTarget = &target;
    m_blitter.SetTarget(&target);
}

void CImageCanvas::End() {
    // The painter ends before the target is let go, because it holds the image while active.
    // m_bClip falls back below, so a clip set before Begin does not reach the painter.
    if (m_painter.isActive()) m_painter.end();
    m_pTarget = nullptr;
    m_blitter.SetTarget(nullptr);
    m_bClip = false;
}

QPainter* CImageCanvas::Painter() {
    if (!m_pTarget) return nullptr;
    // Begun only for fills and lines: a frame of blits and texts needs no painter.
    if (!m_painter.isActive()) {
        if (!m_painter.begin(m_pTarget)) return nullptr;
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setFont(m_font);
    }
    // Set at every call, since SetClip changes only the stored rectangle and not a painter already
    // running.
    if (m_bClip)
        m_painter.setClipRect(QRect(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height()));
    else
        m_painter.setClipping(false);
    return &m_painter;
}

void CImageCanvas::SetFont(const QFont& font) {
    QFont plain = font;
    plain.setStyleStrategy(QFont::NoAntialias);
    // Compared after the strategy is set, so passing the same font every frame keeps the caches.
    if (plain == m_font) return;
    m_font = plain;
    m_nTextHeight = std::max(1, QFontMetrics(m_font).height());
    m_texts.clear();
    m_nTexts = 0;
    m_widths.clear();
    m_nWidest = 0;
    if (m_painter.isActive()) m_painter.setFont(m_font);
}

void CImageCanvas::SetClip(const CanvasRect* clip) {
    m_blitter.SetClip(clip);
    m_bClip = clip != nullptr;
    if (clip) m_clip = *clip;
}

QColor CImageCanvas::ToColor(std::uint32_t colour) {
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void CImageCanvas::BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) {
    if (!sheet || !sheet->HasSurface()) return;
    DrawKeyed(sheet->KeyedImage(), src, dst);
}

void CImageCanvas::DrawKeyed(const QImage& keyed, const CanvasRect& src, const CanvasRect& dst) {
    if (!m_pTarget) return;
    m_blitter.Blit(keyed, src, dst);
}

void CImageCanvas::Fill(const CanvasRect& rect, std::uint32_t colour) {
    QPainter* painter = Painter();
    if (!painter) return;
    painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToColor(colour));
}

const CImageCanvas::TextPicture& CImageCanvas::TextPictureOf(const std::string& text, std::uint32_t colour) {
    if (m_pTextOwner) {
        // Searched with find and not operator[], which could insert: other threads may be reading
        // the owner's map at the same time.
        const auto& texts = m_pTextOwner->m_texts;
        const auto ofColour = texts.find(colour);
        if (ofColour != texts.end()) {
            const auto found = ofColour->second.find(text);
            if (found != ofColour->second.end()) return found->second;
        }
    }
    return MakeTextPicture(text, colour);
}

const CImageCanvas::TextPicture& CImageCanvas::MakeTextPicture(const std::string& text, std::uint32_t colour) {
    auto& ofColour = m_texts[colour];
    auto found = ofColour.find(text);
    if (found != ofColour.end()) return found->second;
    if (!m_pTextOwner && m_nTexts >= kMaxTexts) {
        // Clearing destroys the map that ofColour refers to, so the call starts over; m_nTexts is
        // 0 by then and the second pass cannot come back here.
        m_texts.clear();
        m_nTexts = 0;
        return MakeTextPicture(text, colour);
    }
    const QString string = ToQString(text);
    const QFontMetrics metrics(m_font);
    // Width gives at least 1 and so does m_nTextHeight, since a QImage with a side of 0 is null
    // and cannot be painted on.
    QImage picture(Width(text), m_nTextHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(m_font);
    painter.setPen(ToColor(colour));
    painter.drawText(0, metrics.ascent(), string);
    painter.end();
    ++m_nTexts;
    CKeyedBlitter::Runs runs = CKeyedBlitter::RunsOfPicture(picture);
    return ofColour.emplace(text, TextPicture{std::move(picture), std::move(runs)}).first->second;
}

int CImageCanvas::Width(const std::string& text) {
    if (m_pTextOwner) {
        const auto found = m_pTextOwner->m_widths.find(text);
        if (found != m_pTextOwner->m_widths.end()) return found->second;
    }
    auto found = m_widths.find(text);
    if (found == m_widths.end()) {
        if (!m_pTextOwner && m_widths.size() >= kMaxTexts) m_widths.clear();
        const int width = std::max(1, QFontMetrics(m_font).horizontalAdvance(ToQString(text)));
        found = m_widths.emplace(text, width).first;
        // Outlives a clearing of m_widths: only a change of font or handing the caches over sets
        // it back to 0.
        m_nWidest = std::max(m_nWidest, width);
    }
    return found->second;
}

void CImageCanvas::AdoptCachesOf(CImageCanvas& other) {
    m_blitter.AdoptCellsOf(other.m_blitter);
    if (&other == this) return;
    // Nodes change hands whole; one the owner made meanwhile as well is dropped.
    while (!other.m_texts.empty()) {
        auto ofColour = other.m_texts.extract(other.m_texts.begin());
        // Both canvases must have the same font, as the keys are only colour and text.
        auto& mine = m_texts[ofColour.key()];
        while (!ofColour.mapped().empty())
            if (mine.insert(ofColour.mapped().extract(ofColour.mapped().begin())).inserted) ++m_nTexts;
    }
    other.m_nTexts = 0;
    while (!other.m_widths.empty()) m_widths.insert(other.m_widths.extract(other.m_widths.begin()));
    m_nWidest = std::max(m_nWidest, other.m_nWidest);
    other.m_nWidest = 0;
}

bool CImageCanvas::MeasureText(const std::string& text, int* width, int* height) {
    if (height) *height = m_nTextHeight;
    if (width) *width = Width(text);
    return true;
}

bool CImageCanvas::WidestText(int* width) {
    *width = std::max(m_nWidest, m_pTextOwner ? m_pTextOwner->m_nWidest : 0);
    return true;
}

void CImageCanvas::Text(int x, int y, const std::string& text, std::uint32_t colour) {
    if (!m_pTarget || text.empty()) return;
    const TextPicture& picture = TextPictureOf(text, colour);
    m_blitter.BlitWhole(picture.picture, picture.runs, x, y);
}

void CImageCanvas::Line(int x1, int y1, int x2, int y2, std::uint32_t colour) {
    QPainter* painter = Painter();
    if (!painter) return;
    painter->setPen(ToColor(colour));
    painter->drawLine(x1, y1, x2, y2);
}
