/*
 * A small tooltip window that lists lines of text beside the mouse without taking the focus. The
 * texts are gathered in m_lines; ShowAt then measures them, sizes and shows the window, and
 * paintEvent draws one line below the other. Measuring and painting share m_font and
 * m_nLineHeight.
 */
#include "ui/views/CTacticTip.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <algorithm>

#include "ui/QtText.h"

CTacticTip::CTacticTip() {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    CreateTipFont();
}

void CTacticTip::CreateTip(QWidget* owner) {
    // Passing window flags keeps the tip a window of its own although it has a parent; Qt also
    // hides it here, until the next show.
    setParent(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetLastCell(kNoCell, kNoCell);
}

void CTacticTip::CreateTipFont() {
    m_font = QFont();
    m_font.setStyleHint(QFont::SansSerif);
    m_font.setPointSize(8);
    m_font.setWeight(QFont::Normal);
    setFont(m_font);
}

void CTacticTip::SetTexts(const CListMapObject* fixed, const std::string& armies, const std::string& spies,
                          const std::string& fleets, const std::string& battles) {
    m_lines.SetTexts(fixed, armies, spies, fleets, battles);
}

void CTacticTip::AddSurfaceLine(int x, int y) {
    m_lines.AddSurfaceLine(x, y);
}

QSize CTacticTip::Measure() {
    const QFontMetrics metrics(m_font);
    // Kept for paintEvent, which spaces the lines by it, so measuring has to come before painting.
    m_nLineHeight = metrics.height();
    int widest = 0;
    for (const std::string& line : m_lines.GetLines())
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(line)));
    // Three lines of height 13 give a window 41 high.
    return {widest + 4, m_nLineHeight * m_lines.GetLineCount() + 2};
}

void CTacticTip::ShowAt(const QPoint& globalMouse) {
    const QSize size = Measure();
    setGeometry(globalMouse.x() + 12, globalMouse.y() + 12, size.width(), size.height());
    show();
    raise();
    // A tip already visible at the same place and size gets no repaint from the calls above, so
    // changed texts need this one.
    update();
}

void CTacticTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    const int lines = m_lines.GetLineCount();
    for (int i = 0; i < lines; ++i) {
        const QRect box(0, i * m_nLineHeight, width(), m_nLineHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                         ToQString(m_lines.GetLines()[static_cast<std::size_t>(i)]));
    }
}
