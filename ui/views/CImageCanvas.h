#pragma once
// The canvas of the map views' back buffers for one frame; a QPainter on the
// back image only once a fill or a line asks for it. Keyed cells are copied
// from the sheet's keyed copy run by run, nearest-neighbour when scaled; a text is drawn once per colour into
// a picture of its own (without antialiasing, so its pixels are either ink or key) and copied the same way
// from then on, so a frame like the last one allocates nothing.

#include <QFont>
#include <QPainter>
#include <string>
#include <unordered_map>

#include "ui/views/CKeyedBlitter.h"
#include "ui/views/ICanvas.h"

class QImage;

class CImageCanvas : public ICanvas {
public:
    CImageCanvas();
    ~CImageCanvas() override;

    void Begin(QImage& target);
    void End();
    bool IsActive() const { return m_pTarget != nullptr; }

    void SetFont(const QFont& font);
    // The height of every text's picture in this font.
    int TextHeight() const { return m_nTextHeight; }
    // Everything drawn from now on stays inside the rectangle (null: the whole target).
    void SetClip(const CanvasRect* clip);

    void BltKeyed(const CBitBuffer* sheet, const CanvasRect& src, const CanvasRect& dst) override;
    void Fill(const CanvasRect& rect, std::uint32_t colour) override;
    void Text(int x, int y, const std::string& text, std::uint32_t colour) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t colour) override;
    // The size of the text's picture.
    bool MeasureText(const std::string& text, int* width, int* height) override;
    bool WidestText(int* width) override;
    // Texts laid out and cells scaled once for several canvases of the same
    // font that draw parts of one frame on several threads: this one draws
    // with the text pictures and the cells of the owner (null: its own),
    // read without a lock since the owner is left alone meanwhile; what the
    // owner lacks is made here, and the owner takes it over once the threads
    // are done (AdoptCachesOf).
    void ShareCachesOf(CImageCanvas* owner) {
        m_pTextOwner = owner == this ? nullptr : owner;
        m_blitter.ShareCellsOf(m_pTextOwner ? &m_pTextOwner->m_blitter : nullptr);
    }
    // While no other thread draws.
    void AdoptCachesOf(CImageCanvas& other);

    // A keyed picture (key pixels transparent) onto the target.
    void DrawKeyed(const QImage& keyed, const CanvasRect& src, const CanvasRect& dst);

    // 0x00BBGGRR to Qt.
    static QColor ToColor(std::uint32_t colour);

private:
    // A text's picture with its opaque runs.
    struct TextPicture {
        QImage picture;
        CKeyedBlitter::Runs runs;
    };
    const TextPicture& TextPictureOf(const std::string& text, std::uint32_t colour);
    // Alone (sharing no owner's caches), it may start its caches again.
    const TextPicture& MakeTextPicture(const std::string& text, std::uint32_t colour);
    int Width(const std::string& text);
    // The painter on the target, with the clip; null outside a frame.
    QPainter* Painter();

    CKeyedBlitter m_blitter;
    QImage* m_pTarget = nullptr;
    QPainter m_painter;
    bool m_bClip = false;
    CanvasRect m_clip;
    QFont m_font;
    int m_nTextHeight = 1;
    std::unordered_map<std::uint32_t, std::unordered_map<std::string, TextPicture>> m_texts;
    std::size_t m_nTexts = 0;
    std::unordered_map<std::string, int> m_widths;
    int m_nWidest = 0;  // since the font was set
    CImageCanvas* m_pTextOwner = nullptr;
};
