#pragma once
// Controls of the city pages placed in the dialog units of their templates:
// labels, the sunken statics of figures (named by their control ids so that
// tests and the page find them), and the pixel points of a page's icons.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ui/DialogUnits.h"
#include "ui/city/CityDrawing.h"

class QKeyEvent;
class QLabel;
class QWidget;

class CityPageControls {
public:
    explicit CityPageControls(QWidget& page, int widthUnits = 385, int heightUnits = 210);

    QRect Rect(int x, int y, int w, int h) const;
    // A point in the template's units scaled by the page's pixels per unit, truncated.
    CityPoint Point(int x, int y) const;
    std::vector<CityPoint> Points(std::initializer_list<std::pair<int, int>> points) const;
    double Sx() const { return m_dSx; }
    double Sy() const { return m_dSy; }

    QLabel* Label(const QString& text, int x, int y, int w, int h = 8) const;
    // A sunken static named by its id.
    QLabel* Figure(int id, int x, int y, int w, int h = 10) const;
    // A group frame behind the controls.
    void Group(const QString& title, int x, int y, int w, int h) const;

private:
    QWidget& m_Page;
    CDialogUnits m_Units;
    double m_dSx;
    double m_dSy;
};

// Shows the controls a page made after it was shown itself.
void ShowControls(QWidget& page);
// The static named by its id on a page; null when there is none.
QLabel* FigureOf(const QWidget& page, int id);
// Writes each value into the static of its id.
void ShowFigures(const QWidget& page, const std::vector<std::pair<int, std::int32_t>>& figures);
// The keys of a page with one number edit: Enter finishes the edit, Esc does
// nothing. False for the other keys, which the page hands on.
bool FinishEditKey(const QKeyEvent& event, const std::function<void()>& finish);
