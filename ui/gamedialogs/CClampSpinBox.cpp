#include "ui/gamedialogs/CClampSpinBox.h"

#include <QLineEdit>
#include <algorithm>
#include <climits>

CClampSpinBox::CClampSpinBox(QWidget* parent) : QSpinBox(parent) {
    // Any number may be typed; the limits apply when the entry is finished.
    setRange(0, INT_MAX);
    setGroupSeparatorShown(false);
    setAccelerated(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CClampSpinBox::Clamp);
}

void CClampSpinBox::SetLimits(int low, int high) {
    m_nLow = low;
    m_nHigh = high;
}

int CClampSpinBox::Clamp() {
    interpretText();
    const int held = Held(value(), m_nLow, m_nHigh);
    setValue(held);
    // An empty or half-typed text shows the value again.
    if (lineEdit()->text() != textFromValue(held)) lineEdit()->setText(textFromValue(held));
    return held;
}

void CClampSpinBox::stepBy(int steps) {
    const long long next = static_cast<long long>(Held(value(), m_nLow, m_nHigh)) + steps;
    setValue(Held(int(std::clamp<long long>(next, INT_MIN, INT_MAX)), m_nLow, m_nHigh));
    selectAll();
}

QAbstractSpinBox::StepEnabled CClampSpinBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() < m_nHigh) enabled |= StepUpEnabled;
    if (value() > m_nLow) enabled |= StepDownEnabled;
    return enabled;
}
