#pragma once
// Opens the type information dialog of a choice modally over parent; nothing
// for a choice of no dialog.

class QWidget;
struct InfoDialogChoice;

void RunTypeInfoDialog(const InfoDialogChoice& choice, QWidget* parent);
