#pragma once
// The money icon of the dialogs that show sums of money: the 14 x 14 cell at
// (14, 0) of the first system sheet, colour-keyed, at points of the dialog.

#include <QPoint>
#include <span>

class QWidget;

void PaintMoneyIcons(QWidget& widget, std::span<const QPoint> points);
