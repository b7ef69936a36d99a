#pragma once
// A number field with up-down arrows whose value is held between two limits
// when the entry is finished (Enter, leaving the field, or Clamp from OK),
// not at every keystroke, so every value in range can be typed. Steps stay
// inside the limits; no thousands separators.

#include <QSpinBox>

class CClampSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit CClampSpinBox(QWidget* parent = nullptr);

    void SetLimits(int low, int high);
    int Low() const { return m_nLow; }
    int High() const { return m_nHigh; }
    // Reads what is typed and holds it between the limits.
    int Clamp();
    // Below low gives low, else above high gives high.
    static int Held(int value, int low, int high) {
        return value < low ? low : (value > high ? high : value);
    }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_nLow = 0;
    int m_nHigh = 0;
};
