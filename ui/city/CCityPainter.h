#pragma once
// Puts a CityDrawing into a widget of the city window from its paintEvent:
// the pictures through the widget's back image, then the texts and the
// selection frames in the window's font.

#include <QColor>
#include <QFont>
#include <memory>

#include "ui/city/CityDrawing.h"

class CPictureTarget;
class QPaintEvent;
class QWidget;

class CCityPainter {
public:
    explicit CCityPainter(QWidget* widget);
    ~CCityPainter();

    void Paint(QPaintEvent* event, const CityDrawing& drawing);
    // "MS Sans Serif" at 8 points.
    static QFont Font();
    // The system menu colour, the background of the window's pictures.
    QColor Background() const;

private:
    QWidget* m_pWidget;
    std::unique_ptr<CPictureTarget> m_pTarget;
};
