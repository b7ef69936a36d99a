/*
 * Passes each menu to the hook held in one function-local static, or to exec while that hook is
 * empty.
 */
#include "ui/frame/PopupRun.h"

#include <QMenu>
#include <utility>

namespace {

PopupHook& Hook() {
    static PopupHook hook;
    return hook;
}

}  // namespace

QAction* RunPopup(QMenu& menu, const QPoint& globalPoint) {
    if (Hook()) return Hook()(menu, globalPoint);
    return menu.exec(globalPoint);
}

PopupHook SetPopupHook(PopupHook hook) {
    return std::exchange(Hook(), std::move(hook));
}
