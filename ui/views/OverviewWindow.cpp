/*
 * Resolves the target window afresh on each call, keeping no pointer between calls.
 */
#include "ui/views/OverviewWindow.h"

#include "model/CRegistry.h"
#include "ui/frame/CMainFrame.h"

QObject* OverviewWindow(QObject* chosen) {
    if (chosen) return chosen;
    return Reg().m_pMainFrame ? Reg().m_pMainFrame->GetViewGlobal() : nullptr;
}
