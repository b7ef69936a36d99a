/*
 * Counts open paint scopes in one shared depth, so nested scopes work, and queues messages while
 * it is above zero. The first queued message starts a zero-delay timer, whose callback empties the
 * queue through ShowPending.
 */
#include "ui/pictures/CPaintScope.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/MessageBox.h"
#include "ui/pictures/CPictureTarget.h"

namespace {

int s_nDepth = 0;
bool s_bScheduled = false;

std::vector<std::string>& Pending() {
    static std::vector<std::string> s_pending;
    return s_pending;
}

}  // namespace

CPaintScope::CPaintScope(CPictureTarget* target) : m_pTarget(target) {
    ++s_nDepth;
    if (m_pTarget) m_pTarget->SetPainting(true);
}

CPaintScope::~CPaintScope() {
    if (m_pTarget) m_pTarget->SetPainting(false);
    --s_nDepth;
}

bool CPaintScope::IsPainting() {
    return s_nDepth > 0;
}

void CPaintScope::ShowMessageSafe(const std::string& text) {
    if (!IsPainting()) {
        platform::ShowMessage(text);
        return;
    }
    Pending().push_back(text);
    if (s_bScheduled || !QCoreApplication::instance()) return;
    s_bScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { ShowPending(); });
}

void CPaintScope::ShowPending() {
    s_bScheduled = false;
    // The queue is emptied and the flag cleared before the first box opens, because messages
    // arriving while a box runs its event loop need a fresh queue and timer.
    std::vector<std::string> texts = std::exchange(Pending(), {});
    for (const std::string& text : texts) platform::ShowMessage(text);
}
