#pragma once
// A map picture saved as a JPEG file, shown in a window of its own that the
// player scrolls by dragging with the left button. The main frame makes it
// with new and calls OpenMap, and deletes it itself when that fails; an open
// map window deletes itself when it is closed. Several may be open at once.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

class CViewMap : public QWidget {
public:
    CViewMap();

    // Decodes the picture and shows it in a window titled "  Map - " + name,
    // centred on the parent; false after the decoder's message.
    bool OpenMap(const QString& path, const QString& name, QWidget* parent);

    const QImage& GetPicture() const { return m_picture; }
    int GetPictureWidth() const { return m_picture.width(); }
    int GetPictureHeight() const { return m_picture.height(); }
    // The picture point shown at the window's top-left corner.
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Keeps the shown part inside the picture.
    static int Clamp(int offset, int picture, int shown);

    QImage m_picture;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    bool m_bDragging = false;
    QPoint m_ptDrag;  // screen coordinates
};
