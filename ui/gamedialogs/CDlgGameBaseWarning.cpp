/*
 * Shows the fixed warning in a framed label above a centred button row, where Continue accepts the
 * dialog and Cancel rejects it.
 */
#include "ui/gamedialogs/CDlgGameBaseWarning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/gamedialogs/DialogButtons.h"

CDlgGameBaseWarning::CDlgGameBaseWarning(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Warning!");
    // The label gets bare line feeds, so the carriage return of each pair is dropped here.
    auto* text = new QLabel(QString::fromLatin1(kText).replace("\r\n", "\n"), this);
    text->setObjectName("text");
    text->setFrameShape(QFrame::Box);
    text->setWordWrap(true);
    auto* buttons = MakeButtonRow(
        this, "Continue", "continue", [this] { accept(); }, ButtonRowAlign::Centre);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

int CDlgGameBaseWarning::DoModal() {
    return RunModal(*this);
}
