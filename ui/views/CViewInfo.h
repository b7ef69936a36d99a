#pragma once
// Placeholder until the view's drawing arrives: the main frame creates it,
// lays it out and initialises it through this interface.

#include <QWidget>

class CViewInfo : public QWidget {
public:
    explicit CViewInfo(QWidget* parent = nullptr) : QWidget(parent) {}
    
};
