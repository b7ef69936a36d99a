#pragma once
// Shows the wait cursor for the guard's lifetime. Guards nest: each one pops
// only the override cursor it pushed.

#include <QGuiApplication>

class CWaitCursor {
public:
    CWaitCursor() : m_bSet(qGuiApp != nullptr) {
        if (m_bSet) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CWaitCursor() {
        if (m_bSet && qGuiApp) QGuiApplication::restoreOverrideCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool m_bSet;  // false without an application, where no cursor can be set
};
