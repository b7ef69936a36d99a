/*
 * Paints a drawing in layers: pictures are composed in a back image and presented, then texts and
 * frames go straight onto the widget, so they lie above the pictures.
 */
#include "ui/city/CCityPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "model/CRegistry.h"
#include "ui/QtText.h"
#include "ui/pictures/CPaintScope.h"
#include "ui/pictures/CPictureTarget.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/pictures/CScreenBuffer.h"

CCityPainter::CCityPainter(QWidget* widget)
    : m_pWidget(widget), m_pTarget(std::make_unique<CPictureTarget>(widget)) {}

// Defined here, where CPictureTarget is a complete type, as the unique_ptr needs to delete it.
CCityPainter::~CCityPainter() = default;

QFont CCityPainter::Font() {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QColor CCityPainter::Background() const {
    return m_pWidget->palette().color(QPalette::Window);
}

void CCityPainter::Paint(QPaintEvent* event, const CityDrawing& drawing) {
    {
        CPaintScope scope(m_pTarget.get());
        m_pTarget->BackImage().fill(Background());
        CScreenBitmap* bitmaps = Reg().m_pScreenBitmap;
        const CScreenBuffer screen;
        for (const CityPicture& p : drawing.pictures) {
            // A picture's own bitmap wins over its name; one that is found neither way is skipped.
            const CBitBuffer* picture = p.bitmap ? p.bitmap : bitmaps ? bitmaps->GetPicture(p.name) : nullptr;
            if (picture) screen.ShowRect(p.keyed, m_pTarget.get(), p.x, p.y, picture, p.srcX, p.srcY, p.w, p.h);
        }
    }
    QPainter painter(m_pWidget);
    m_pTarget->Present(painter, event->rect());
    painter.setFont(Font());
    painter.setPen(m_pWidget->palette().color(QPalette::WindowText));
    // Each text hangs from its top left point; the large rectangle just leaves it room.
    for (const CityText& text : drawing.texts)
        painter.drawText(QRect(text.x, text.y, 2000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         ToQString(text.text));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    // Right and bottom are exclusive but QRect corners are inclusive, hence the - 1: 10 to 60
    // spans 50 pixels.
    for (const CityFrame& f : drawing.frames)
        painter.drawRect(QRect(QPoint(f.left, f.top), QPoint(f.right - 1, f.bottom - 1)));
}
