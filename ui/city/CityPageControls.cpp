/*
 * Builds the child widgets of a city page from template units and turns template points into
 * pixels for painting. Rectangles go through the dialog-unit converter on each call, while points
 * use the two scales worked out once in the constructor. A figure gets its control id as its
 * object name, and this is the link by which ShowFigures later reaches it through FigureOf.
 */
#include "ui/city/CityPageControls.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

CityPageControls::CityPageControls(QWidget& page, int widthUnits, int heightUnits)
    : m_Page(page),
      m_Units(page),
      m_dSx(m_Units.ToPixelsX(widthUnits) / double(widthUnits)),
      m_dSy(m_Units.ToPixelsY(heightUnits) / double(heightUnits)) {}

QRect CityPageControls::Rect(int x, int y, int w, int h) const {
    return m_Units.Rect(x, y, w, h);
}

CityPoint CityPageControls::Point(int x, int y) const {
    // The cast drops the fraction: at a scale of 1.5, x = 5 gives 7.5 and so pixel 7.
    return {static_cast<int>(x * m_dSx), static_cast<int>(y * m_dSy)};
}

std::vector<CityPoint> CityPageControls::Points(std::initializer_list<std::pair<int, int>> points) const {
    std::vector<CityPoint> pixels;
    for (const auto& [x, y] : points) pixels.push_back(Point(x, y));
    return pixels;
}

QLabel* CityPageControls::Label(const QString& text, int x, int y, int w, int h) const {
    // The page is the parent and deletes the label with itself, so callers must not free it.
    auto* label = new QLabel(text, &m_Page);
    label->setGeometry(Rect(x, y, w, h));
    return label;
}

QLabel* CityPageControls::Figure(int id, int x, int y, int w, int h) const {
    auto* figure = new QLabel(&m_Page);
    figure->setObjectName(QString::number(id));
    figure->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure->setGeometry(Rect(x, y, w, h));
    return figure;
}

void CityPageControls::Group(const QString& title, int x, int y, int w, int h) const {
    auto* group = new QGroupBox(title, &m_Page);
    group->setGeometry(Rect(x, y, w, h));
    // The frame covers the area of its controls, so it lets clicks through and lies at the bottom
    // of the stacking order.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->lower();
}

void ShowControls(QWidget& page) {
    // Qt leaves a child hidden when it is added to a parent already visible. Widgets nested deeper
    // are not touched here.
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

QLabel* FigureOf(const QWidget& page, int id) {
    return page.findChild<QLabel*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void ShowFigures(const QWidget& page, const std::vector<std::pair<int, std::int32_t>>& figures) {
    // An id without a label on this page is passed over.
    for (const auto& [id, value] : figures)
        if (QLabel* figure = FigureOf(page, id)) figure->setText(QString::number(value));
}

bool FinishEditKey(const QKeyEvent& event, const std::function<void()>& finish) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finish();
            return true;
        case Qt::Key_Escape:
            // Esc counts as handled though nothing is done, so the page does not pass it on.
            return true;
        default:
            return false;
    }
}
