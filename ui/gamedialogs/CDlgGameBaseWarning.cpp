#include "ui/gamedialogs/CDlgGameBaseWarning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ModalRun.h"

CDlgGameBaseWarning::CDlgGameBaseWarning(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Warning!");
    auto* text = new QLabel(QString::fromLatin1(kText).replace("\r\n", "\n"), this);
    text->setObjectName("text");
    text->setFrameShape(QFrame::Box);
    text->setWordWrap(true);
    auto* proceed = new QPushButton("Continue", this);
    proceed->setObjectName("continue");
    proceed->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    connect(proceed, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(proceed);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

int CDlgGameBaseWarning::DoModal() {
    return RunModal(*this);
}
