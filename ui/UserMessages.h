#pragma once
// Window messages between the program's windows: one QEvent type per message
// id, carrying two integer parameters (wParam, lParam). A posted
// message waits in the event queue; a sent one is delivered before the call
// returns. Receivers handle them in customEvent (or event) through
// AsUserMessage. Never put a pointer to an object that may die before the
// message arrives into a parameter: pass an id instead.

#include <QEvent>
#include <QtGlobal>

#include "ui/UserMessageIds.h"

class QObject;

class CUserMessageEvent : public QEvent {
public:
    CUserMessageEvent(int id, qintptr wParam, qintptr lParam);

    int Id() const { return m_nId; }
    qintptr WParam() const { return m_wParam; }
    qintptr LParam() const { return m_lParam; }

    // QEvent::User + (id - WM_USER); QEvent::None for an id outside the
    // range of user event types.
    static QEvent::Type TypeOf(int id);

private:
    int m_nId;
    qintptr m_wParam;
    qintptr m_lParam;
};

// Queues the message for target; a null target or an invalid id is ignored.
// Qt drops the message when the target is deleted before it arrives.
void PostUserMessage(QObject* target, int id, qintptr w = 0, qintptr l = 0);
// Delivers the message at once; returns what the target's event() returns,
// false for a null target or an invalid id.
bool SendUserMessage(QObject* target, int id, qintptr w = 0, qintptr l = 0);

// The message when event is the user message id, else null.
const CUserMessageEvent* AsUserMessage(const QEvent* event, int id);
inline bool IsUserMessage(const QEvent* event, int id) {
    return AsUserMessage(event, id) != nullptr;
}
