#pragma once
// The up-down control of the dialogs and the city pages: a number edit with
// arrows whose position moves by its step inside its range, wrapping at the
// ends or stopping there. A step never writes the edit: the control reports
// the new position (Stepped) and the window rewrites its controls itself, as
// it does for the text the player types (Edited). Up (stepBy(+1), the up
// arrow and key) adds the step.

#include <QAbstractSpinBox>
#include <QString>

class CUpDown : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CUpDown(QWidget* parent = nullptr);

    // The full 32-bit range; low above high is taken as high..low.
    void SetRange(int low, int high);
    void SetPos(int pos);  // held in the range
    void SetStep(int step) { m_nStep = step; }
    void SetWrap(bool wrap) { m_bWrap = wrap; }
    // Digits only in the edit (the number edits); otherwise any text.
    void SetDigitsOnly(bool digitsOnly) { m_bDigitsOnly = digitsOnly; }
    int Pos() const { return m_nPos; }
    int Low() const { return m_nLow; }
    int High() const { return m_nHigh; }
    bool Wraps() const { return m_bWrap; }

    // The edit's text, written by the window; raises no Edited.
    void SetText(const QString& text);
    QString Text() const;

    // The position after moving pos by delta in low..high: past an end it
    // wraps to the other end, or stops at the end without wrap.
    static int StepPos(int pos, long long delta, int low, int high, bool wrap);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // The position after a step, and the steps (positive: up).
    void Stepped(int pos, int steps);
    // Text typed by the player.
    void Edited(const QString& text);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nLow = 0;
    int m_nHigh = 100;
    int m_nPos = 0;
    int m_nStep = 1;
    bool m_bWrap = false;
    bool m_bDigitsOnly = false;
};
