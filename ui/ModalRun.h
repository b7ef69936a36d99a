#pragma once
// Every modal dialog of the program runs through RunModal. A test installs a
// hook that receives the dialog once it is set up, in place of exec: the hook
// acts on the dialog's widgets, closes it and returns its result, so no event
// loop of the test's own is needed.
//
// Without a hook the dialog runs modally until it is closed (done, accept,
// reject, its close box) or destroyed; hiding it does not end the run, so a
// dialog may hide while another one runs over it and show itself again.

#include <functional>

class QDialog;
class QWidget;

using ModalHook = std::function<int(QDialog&)>;

// The hook's result when a hook is installed, else the dialog's result once
// its modal run ends.
int RunModal(QDialog& dialog);

// The window that a modeless window opened now belongs to: the modal dialog
// that runs, if one does, so that the new window comes up in front of it and
// takes input at once (and goes with it); else owner.
QWidget* ModelessOwner(QWidget* owner);

// Installs a hook and returns the one it replaces; an empty hook restores the
// modal run.
ModalHook SetModalHook(ModalHook hook);

// Installs a hook for its lifetime and then puts the previous one back.
class CScopedModalHook {
public:
    explicit CScopedModalHook(ModalHook hook);
    ~CScopedModalHook();
    CScopedModalHook(const CScopedModalHook&) = delete;
    CScopedModalHook& operator=(const CScopedModalHook&) = delete;

private:
    ModalHook m_Previous;
};
