#pragma once
// The window that UWM_GLOBAL_CENTERON goes to: the one a window was told to
// use (tests), else the main frame's overview map; null when there is none.

class QObject;

QObject* OverviewWindow(QObject* chosen = nullptr);
