#pragma once
// What a player would find cut or covered in a shown window: a label, button,
// check box, radio button, tab, group-box title, line edit or list header
// section whose text needs more room than it has, a control that runs past
// the edge of the widget holding it, two sibling controls that overlap, and a
// window narrower than its caption needs. Each fault names the widget.

#include <string>
#include <vector>

class QWidget;

// The faults of a window and of everything shown in it.
std::vector<std::string> FitFaults(const QWidget& window);
