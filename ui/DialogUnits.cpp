#include "ui/DialogUnits.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <cstdint>

namespace {

// value * numerator / denominator rounded half away from zero.
int MulDiv(int value, int numerator, int denominator) {
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

CDialogUnits::CDialogUnits(const QFontMetrics& metrics)
    : m_nBaseX((metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2),
      m_nBaseY(metrics.height()) {}

CDialogUnits::CDialogUnits(const QWidget& dialog) : CDialogUnits(dialog.fontMetrics()) {}

int CDialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, m_nBaseX, 4);
}

int CDialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, m_nBaseY, 8);
}

void CDialogUnits::Place(QWidget* widget, int x, int y, int w, int h) const {
    widget->setGeometry(QRect(ToPixels(x, y), ToPixels(x + w, y + h)).adjusted(0, 0, -1, -1));
}

QLabel* CDialogUnits::Label(QWidget* parent, const QString& text, int x, int y, int w,
                            const char* name) const {
    auto* made = new QLabel(text, parent);
    Place(made, x, y, w, 10);
    if (name != nullptr) made->setObjectName(name);
    return made;
}
