/*
 * Keeps the position in m_nPos apart from the edit's text, so neither changes the other. A step
 * goes through StepPos and leaves as Stepped; typing leaves as Edited and does not move the
 * position. The window has to call SetPos and SetText to bring the two together.
 */
#include "ui/controls/CUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

CUpDown::CUpDown(QWidget* parent) : QAbstractSpinBox(parent) {
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // textEdited is not raised by setText, so a window that rewrites the text while handling
    // Edited starts no loop.
    connect(lineEdit(), &QLineEdit::textEdited, this, &CUpDown::Edited);
}

void CUpDown::SetRange(int low, int high) {
    if (low > high) std::swap(low, high);
    m_nLow = low;
    m_nHigh = high;
    m_nPos = std::clamp(m_nPos, m_nLow, m_nHigh);
}

void CUpDown::SetPos(int pos) {
    m_nPos = std::clamp(pos, m_nLow, m_nHigh);
}

void CUpDown::SetText(const QString& text) {
    // Setting equal text would still move the cursor and drop the selection while the player
    // types.
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

QString CUpDown::Text() const {
    return lineEdit()->text();
}

int CUpDown::StepPos(int pos, long long delta, int low, int high, bool wrap) {
    // Widened so that stepping up from 2147483647 cannot overflow. The excess is not carried over:
    // in 0..100, 98 plus 5 wraps to 0, not to 2.
    const long long next = static_cast<long long>(pos) + delta;
    if (next > high) return wrap ? low : high;
    if (next < low) return wrap ? high : low;
    return static_cast<int>(next);
}

void CUpDown::stepBy(int steps) {
    m_nPos = StepPos(m_nPos, static_cast<long long>(steps) * m_nStep, m_nLow, m_nHigh, m_bWrap);
    emit Stepped(m_nPos, steps);
}

QValidator::State CUpDown::validate(QString& input, int& /*pos*/) const {
    if (m_bDigitsOnly && std::any_of(input.begin(), input.end(), [](QChar c) { return !c.isDigit(); }))
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled CUpDown::stepEnabled() const {
    if (m_bWrap) return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (m_nPos < m_nHigh) enabled |= StepUpEnabled;
    if (m_nPos > m_nLow) enabled |= StepDownEnabled;
    return enabled;
}

void CUpDown::keyPressEvent(QKeyEvent* event) {
    // The arrow keys step once; the page keys are not the control's.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}
