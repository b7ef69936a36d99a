#include "ui/DialogUnits.h"

#include <QFontMetrics>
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
