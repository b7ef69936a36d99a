#pragma once
// Marks the time a widget paints. While one is open, nothing may open a
// message box (it would run an event loop inside the paint): messages are
// kept and shown from the event loop afterwards.

#include <string>

class CPictureTarget;

class CPaintScope {
public:
    // target, when given, is marked painting, so that pictures shown into it
    // meanwhile do not schedule another update.
    explicit CPaintScope(CPictureTarget* target = nullptr);
    ~CPaintScope();
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

    static bool IsPainting();
    // Shows text now, or, while painting, once the event loop runs again.
    static void ShowMessageSafe(const std::string& text);
    // Shows the kept messages now (the event loop does it by itself).
    static void ShowPending();

private:
    CPictureTarget* m_pTarget;
};
