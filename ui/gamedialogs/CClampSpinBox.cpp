#include "ui/gamedialogs/CClampSpinBox.h"

#include "ui/controls/CUpDown.h"

#include <QLineEdit>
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
    setValue(CUpDown::StepPos(Held(value(), m_nLow, m_nHigh), steps, m_nLow, m_nHigh, false));
    selectAll();
}

QAbstractSpinBox::StepEnabled CClampSpinBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() < m_nHigh) enabled |= StepUpEnabled;
    if (value() > m_nLow) enabled |= StepDownEnabled;
    return enabled;
}
