#pragma once
// The 16 x 16 icons of the encyclopedia trees, drawn by the program.

#include <QIcon>

// The civilisation tree: 0 sciences, 1 buildings, 2 resources.
QIcon CivilizationIcon(int index);
// The planet tree: 0 surfaces, 1 ground, 2 ground with river, 3 sea, 4 natural
// resources, 5 science, 6 production, 7 food, 8 money.
QIcon PlanetIcon(int index);
