#pragma once
// Placeholder until the view's drawing arrives: the main frame creates it,
// lays it out and initialises it through this interface.

#include <QWidget>

class CViewGlobal : public QWidget {
public:
    explicit CViewGlobal(QWidget* parent = nullptr) : QWidget(parent) {}
    bool InitViewGlobal() { return true; }
};
