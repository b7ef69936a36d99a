#pragma once
// The warning before an empty game base is made: Continue or Cancel.

#include <QDialog>

class CDlgGameBaseWarning : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kText =
        "Create a new empty GameBase only for a new Game.\r\nIf You need to create empty GameBase for your "
        "existing Game, delete old GameBase before.";

    explicit CDlgGameBaseWarning(QWidget* parent = nullptr);
    // QDialog::Accepted on Continue.
    int DoModal();
};
