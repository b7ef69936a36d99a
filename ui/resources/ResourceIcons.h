#pragma once
// The program's 16 x 16 icons by resource id, drawn by the program itself.

#include <QIcon>
#include <QPixmap>

// A null icon for an id that names none.
QIcon LoadResourceIcon(int id);
QPixmap LoadResourcePixmap(int id);
