/*
 * Reduces a font to two ratios, fixed at construction, that the conversions multiply by before
 * rounding to whole pixels.
 */
#include "ui/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Its length must match the 52.0 that the total advance is divided by.
const char* const kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Rounded to the nearest pixel, halves away from zero.
int Round(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

// A 9 x 13 font gives 1.5 and 1; smaller fonts stay at 1.
CDialogUnits::CDialogUnits(double letterWidth, double lineHeight)
    : m_dRatioX(std::max(1.0, letterWidth / kBaseX)), m_dRatioY(std::max(1.0, lineHeight / kBaseY)) {}

CDialogUnits::CDialogUnits(const QFontMetrics& metrics)
    : CDialogUnits(metrics.horizontalAdvance(kLetters) / 52.0, metrics.height()) {}

CDialogUnits::CDialogUnits(const QFont& font) : CDialogUnits(QFontMetrics(font)) {}

CDialogUnits::CDialogUnits(const QWidget& widget) : CDialogUnits(widget.fontMetrics()) {}

int CDialogUnits::ToPixelsX(int units) const {
    // The double ratio keeps the division fractional: 10 units at 1.5 give 22.5, so 23.
    return Round(units * kBaseX * m_dRatioX / 4);
}

int CDialogUnits::ToPixelsY(int units) const {
    return Round(units * kBaseY * m_dRatioY / 8);
}

int CDialogUnits::ScaleX(int pixels) const {
    return Round(pixels * m_dRatioX);
}

int CDialogUnits::ScaleY(int pixels) const {
    return Round(pixels * m_dRatioY);
}

QRect CDialogUnits::Scale(const QRect& pixels) const {
    const QPoint topLeft = Scale(pixels.topLeft());
    // bottomRight() is the last pixel inside, so the edge past it is scaled, then stepped back.
    const QPoint end = Scale(pixels.bottomRight() + QPoint(1, 1));
    return QRect(topLeft, end - QPoint(1, 1));
}

QRect CDialogUnits::Rect(int x, int y, int w, int h) const {
    // The two-point QRect includes its second corner, hence the -1: 10 units from 0 at ratio 1
    // span pixels 0 to 14.
    return QRect(ToPixels(x, y), ToPixels(x + w, y + h)).adjusted(0, 0, -1, -1);
}

void CDialogUnits::Place(QWidget* widget, int x, int y, int w, int h) const {
    widget->setGeometry(Rect(x, y, w, h));
}

QLabel* CDialogUnits::Label(QWidget* parent, const QString& text, int x, int y, int w, const char* name,
                            int h) const {
    // A non-null parent owns the label.
    auto* made = new QLabel(text, parent);
    Place(made, x, y, w, h);
    if (name != nullptr) made->setObjectName(name);
    return made;
}
