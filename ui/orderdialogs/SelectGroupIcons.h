#pragma once
// The 13 row icons of the object selection dialog, 16 x 16, drawn by the
// program in the order of CDlgSelectGroupLogic::Icon.

#include <QPixmap>

QPixmap SelectGroupIcon(int role);
