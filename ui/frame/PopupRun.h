#pragma once
// Every popup menu of the program runs through RunPopup. A test installs a
// hook that receives the filled menu in place of exec: it reads the entries,
// opens submenus as a player would and returns the chosen entry (null: the
// menu was dismissed), so no event loop of the test's own is needed.

#include <QPoint>
#include <functional>

class QAction;
class QMenu;

using PopupHook = std::function<QAction*(QMenu& menu, const QPoint& globalPoint)>;

// The hook's choice when a hook is installed, else menu.exec(globalPoint).
QAction* RunPopup(QMenu& menu, const QPoint& globalPoint);

// Installs a hook and returns the one it replaces; an empty hook restores exec.
PopupHook SetPopupHook(PopupHook hook);

class CScopedPopupHook {
public:
    explicit CScopedPopupHook(PopupHook hook) : m_Previous(SetPopupHook(std::move(hook))) {}
    ~CScopedPopupHook() { SetPopupHook(std::move(m_Previous)); }
    CScopedPopupHook(const CScopedPopupHook&) = delete;
    CScopedPopupHook& operator=(const CScopedPopupHook&) = delete;

private:
    PopupHook m_Previous;
};
