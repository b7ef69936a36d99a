#pragma once
// The Info button of the stock pages: the resource's information dialog.

#include <string>

class QWidget;

// Nothing for a code the model has no resource of.
void ShowResourceInfo(const std::string& code, QWidget* parent);
