#pragma once
// The map tool windows the tactical view opens in its modes: the Cite Zone
// window, the Mineral Advisor and the Route Advisor. The windows register
// their makers here; the view keeps what a maker made and deletes it when its
// mode ends. A tool without a maker opens no window.

#include <functional>

class CViewTactic;
class QObject;
class QWidget;

enum class TacticTool { CiteZone, MineralAdvisor, RouteAdvisor };

// Makes the tool window for the view; owner is the window told when the tool
// closes (the view itself, or a route chooser for the Route Advisor).
using TacticToolMaker = std::function<QWidget*(CViewTactic& view, QObject* owner)>;

// Installs a maker and returns the one it replaces; an empty maker removes it.
TacticToolMaker SetTacticToolMaker(TacticTool tool, TacticToolMaker maker);
bool HasTacticToolMaker(TacticTool tool);
// Null when the tool has no maker or the maker made nothing.
QWidget* MakeTacticTool(TacticTool tool, CViewTactic& view, QObject* owner);
