#pragma once
// The pictures of a battle fighter: its item layers and side marker, 48 x 36,
// keyed, from the open game's pictures; and the action marks of "sys4".

#include <QRect>

#include "ui/battle/CBattleReplay.h"

class QPainter;

namespace BattlePictures {

constexpr int kCellWidth = 48;
constexpr int kCellHeight = 36;

// Where the layers differ: the field draws every item of every fighter, the
// panel leaves a caravan's items and the colonists' mark out.
enum class Rules { Field, Panel };

// The fighter's layers into the 48 x 36 cell at topLeft.
void DrawFighter(QPainter& painter, QPoint topLeft, const CBattleReplay::BattleFighter& fighter, Rules rules);
// The 48 x 36 cell at (x, 36) of "sys4" at topLeft.
void DrawMark(QPainter& painter, QPoint topLeft, int x);
// A 14 x 14 icon of "sys1" at point.
void DrawIcon(QPainter& painter, QPoint point, int x);

}  // namespace BattlePictures
