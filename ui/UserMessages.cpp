#include "ui/UserMessages.h"

#include <QCoreApplication>
#include <QObject>

CUserMessageEvent::CUserMessageEvent(int id, qintptr wParam, qintptr lParam)
    : QEvent(TypeOf(id)), m_nId(id), m_wParam(wParam), m_lParam(lParam) {}

QEvent::Type CUserMessageEvent::TypeOf(int id) {
    if (id < WM_USER || id - WM_USER > QEvent::MaxUser - QEvent::User) return QEvent::None;
    return static_cast<QEvent::Type>(QEvent::User + (id - WM_USER));
}

void PostUserMessage(QObject* target, int id, qintptr w, qintptr l) {
    if (!target || CUserMessageEvent::TypeOf(id) == QEvent::None) return;
    // The queue owns the event and deletes it after delivery or with the target.
    QCoreApplication::postEvent(target, new CUserMessageEvent(id, w, l));
}

bool SendUserMessage(QObject* target, int id, qintptr w, qintptr l) {
    if (!target || CUserMessageEvent::TypeOf(id) == QEvent::None) return false;
    CUserMessageEvent event(id, w, l);
    return QCoreApplication::sendEvent(target, &event);
}

const CUserMessageEvent* AsUserMessage(const QEvent* event, int id) {
    // A foreign event that happens to use the same type number is not ours.
    auto* message = dynamic_cast<const CUserMessageEvent*>(event);
    return message && message->Id() == id ? message : nullptr;
}
