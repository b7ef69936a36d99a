/*
 * Builds the accept and Cancel buttons that the dialogs share. Cancel rejects directly, while the
 * accept button only calls onAccept, which decides whether the dialog closes.
 */
#include "ui/gamedialogs/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* MakeButtonRow(QDialog* dialog, const QString& acceptText, const QString& acceptName,
                           std::function<void()> onAccept, ButtonRowAlign align) {
    auto* accept = new QPushButton(acceptText, dialog);
    accept->setObjectName(acceptName);
    accept->setDefault(true);
    auto* cancel = new QPushButton("Cancel", dialog);
    cancel->setObjectName("cancel");
    // With dialog as the context object, the connection ends when the dialog is destroyed.
    QObject::connect(accept, &QPushButton::clicked, dialog, std::move(onAccept));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    // Centre gets a stretch on both sides, Right only this one, and Left none.
    if (align != ButtonRowAlign::Left) buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    if (align == ButtonRowAlign::Centre) buttons->addStretch();
    return buttons;
}
