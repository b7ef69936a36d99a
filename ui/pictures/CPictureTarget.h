#pragma once
// The widget side of putting pictures on the screen: a back image of the
// widget's size, written by CScreenBuffer, and shown only by the widget's
// paintEvent. A view holds one and calls Present from its paintEvent.

#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

class CPictureTarget {
public:
    explicit CPictureTarget(QWidget* widget);

    QWidget* Widget() const { return m_pWidget; }
    // The back image, grown or shrunk to the widget's size first (what was
    // drawn stays where it is; new parts are black).
    QImage& BackImage();
    // Schedules the repaint of rect, except while the widget paints (that
    // paint presents the back image anyway).
    void Invalidate(const QRect& rect);
    // From paintEvent: the back image's area onto the widget.
    void Present(QPainter& painter, const QRect& area);

    bool IsPainting() const { return m_bPainting; }
    void SetPainting(bool painting) { m_bPainting = painting; }

private:
    QWidget* m_pWidget;
    QImage m_back;
    bool m_bPainting = false;
};
