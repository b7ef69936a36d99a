#include "ui/ModalRun.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <utility>

namespace {

ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

// The dialog's own modal run. Not QDialog::exec: exec ends as soon as the
// dialog is hidden, and when such a dialog is shown again before exec has
// returned, exec takes its modality away while it is on the screen, so the
// windows it blocked stay blocked for the mouse after it is gone. Here only
// done() (accept, reject, the close box) and the dialog's destruction end the
// run; a dialog may hide while another runs over it and come back.
int RunOwnLoop(QDialog& dialog) {
    QPointer<QDialog> guard(&dialog);
    const bool deleteOnClose = dialog.testAttribute(Qt::WA_DeleteOnClose);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // Modality changes only take effect on a hidden window.
    if (dialog.isVisible()) dialog.hide();
    const Qt::WindowModality modality = dialog.windowModality();
    if (modality == Qt::NonModal) dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setResult(0);

    QEventLoop loop;
    bool finished = false;
    const auto end = [&] {
        finished = true;
        loop.quit();
    };
    QObject::connect(&dialog, &QDialog::finished, &loop, end);
    QObject::connect(&dialog, &QObject::destroyed, &loop, end);
    dialog.show();
    if (!finished) loop.exec(QEventLoop::DialogExec);
    if (!guard) return QDialog::Rejected;

    QObject::disconnect(&dialog, nullptr, &loop, nullptr);
    // done() hid it; the modality goes back while it is hidden.
    if (dialog.isVisible()) dialog.hide();
    dialog.setWindowModality(modality);
    const int result = dialog.result();
    if (deleteOnClose) delete guard.data();
    return result;
}

}  // namespace

int RunModal(QDialog& dialog) {
    // A copy, so that a hook that replaces the hook while it runs stays alive.
    ModalHook hook = Hook();
    return hook ? hook(dialog) : RunOwnLoop(dialog);
}

QWidget* ModelessOwner(QWidget* owner) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : owner;
}

ModalHook SetModalHook(ModalHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

CScopedModalHook::CScopedModalHook(ModalHook hook) : m_Previous(SetModalHook(std::move(hook))) {}

CScopedModalHook::~CScopedModalHook() {
    SetModalHook(std::move(m_Previous));
}
