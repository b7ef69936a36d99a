#pragma once
// Positions of the dialog templates are given in dialog units: a quarter of
// the dialog font's average character width across and an eighth of its
// height down. The conversion rounds to the nearest pixel, as the original
// framework's did.

#include <QPoint>

class QFontMetrics;
class QLabel;
class QString;
class QWidget;

class CDialogUnits {
public:
    // The base units of a font: its average width over the 52 Latin letters
    // (rounded to the nearest pixel) and its line height.
    explicit CDialogUnits(const QFontMetrics& metrics);
    // The base units of a dialog's own font.
    explicit CDialogUnits(const QWidget& dialog);
    CDialogUnits(int baseX, int baseY) : m_nBaseX(baseX), m_nBaseY(baseY) {}

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QPoint ToPixels(int x, int y) const { return {ToPixelsX(x), ToPixelsY(y)}; }

    // Sets a control to the template rectangle at (x, y), w by h units.
    void Place(QWidget* widget, int x, int y, int w, int h) const;
    // A one-line label (10 units high) of the template at (x, y), w wide.
    QLabel* Label(QWidget* parent, const QString& text, int x, int y, int w,
                  const char* name = nullptr) const;

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

private:
    int m_nBaseX;
    int m_nBaseY;
};
