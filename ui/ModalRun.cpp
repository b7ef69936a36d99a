#include "ui/ModalRun.h"

#include <QDialog>
#include <utility>

namespace {

ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

}  // namespace

int RunModal(QDialog& dialog) {
    // A copy, so that a hook that replaces the hook while it runs stays alive.
    ModalHook hook = Hook();
    return hook ? hook(dialog) : dialog.exec();
}

ModalHook SetModalHook(ModalHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

CScopedModalHook::CScopedModalHook(ModalHook hook) : m_Previous(SetModalHook(std::move(hook))) {}

CScopedModalHook::~CScopedModalHook() {
    SetModalHook(std::move(m_Previous));
}
