#pragma once
// The hover tip of the tactical map: a borderless popup on white that lists
// the lines of CTacticTipLines for the cell under the mouse. The tactical view
// decides when it shows and where; the tip never takes the focus, so the view
// keeps it. The view makes it with new and CreateTip(view): the view owns it
// as a Qt child from then on.

#include <QFont>
#include <QSize>
#include <QWidget>
#include <climits>
#include <string>

#include "ui/views/CTacticTipLines.h"

class CListMapObject;
class QPoint;

class CTacticTip : public QWidget {
public:
    CTacticTip();

    // Makes the tip a popup of the owner and forgets the last described cell.
    void CreateTip(QWidget* owner);
    // The 8-point sans-serif font of the tip.
    void CreateTipFont();

    void SetTexts(const CListMapObject* fixed, const std::string& armies, const std::string& spies,
                  const std::string& fleets, const std::string& battles);
    void AddSurfaceLine(int x, int y);
    // Line height and the window size that holds every line.
    QSize Measure();
    // Shows the tip at its measured size 12 pixels right of and below the
    // mouse (screen coordinates), without activating it.
    void ShowAt(const QPoint& globalMouse);

    // The cell the lines describe; none after creation, so the first hover fills the tip.
    bool IsLastCell(int x, int y) const { return x == m_nLastX && y == m_nLastY; }
    void SetLastCell(int x, int y) {
        m_nLastX = x;
        m_nLastY = y;
    }

    const CTacticTipLines& GetLines() const { return m_lines; }
    int GetLineHeight() const { return m_nLineHeight; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kNoCell = INT_MIN;

    CTacticTipLines m_lines;
    int m_nLineHeight = 0;
    int m_nLastX = kNoCell;
    int m_nLastY = kNoCell;
    QFont m_font;
};
