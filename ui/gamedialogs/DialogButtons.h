#pragma once
// The button row of the game dialogs: the accepting button (the default one,
// with its own text and object name) and Cancel, which rejects the dialog.

#include <QString>
#include <functional>

class QDialog;
class QHBoxLayout;

enum class ButtonRowAlign { Left, Right, Centre };

QHBoxLayout* MakeButtonRow(QDialog* dialog, const QString& acceptText, const QString& acceptName,
                           std::function<void()> onAccept, ButtonRowAlign align = ButtonRowAlign::Left);
