#pragma once
// The battle simulation's unit marks: a 128 x 16 strip of eight 16 x 16
// images on pure green (the transparent colour): experience levels 0 to 5,
// then the mark of a unit chosen for a defined army.

#include <QIcon>
#include <QImage>
#include <QVector>

namespace BattleSimImages {

constexpr int kChosen = 6;

QImage Strip();
// The strip cut into its images, green made transparent.
QVector<QIcon> Icons();

}  // namespace BattleSimImages
