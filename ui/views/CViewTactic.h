#pragma once
// Placeholder until the view's drawing arrives: the main frame creates it,
// lays it out and initialises it through this interface.

#include <QWidget>

class CViewTactic : public QWidget {
public:
    explicit CViewTactic(QWidget* parent = nullptr) : QWidget(parent) {}
    bool InitViewTactic() { return true; }
    void SetViewFocus() { setFocus(); }
};
