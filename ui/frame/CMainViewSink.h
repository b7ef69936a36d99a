#pragma once
// How the commands reach the program's windows: the information view, the
// tactical map and its point mode, the overview map and the notify window.

#include "orders/IViewSink.h"

class CMainFrame;

class CMainViewSink : public IViewSink {
public:
    explicit CMainViewSink(CMainFrame& frame) : m_Frame(frame) {}

    void AddObject(CGameObject* object) override;
    // Also clears the popups' objects and the tactical selection naming it.
    void DeleteObject(CGameObject* object) override;
    void ChangeName(CGameObject* object) override;
    void InvalidateGroupPage() override;

    void InvalidateTactic() override;
    void StartPointMode(CGameObject* group) override;
    // Leaves the point mode and has the main frame record the current command.
    void EndPointMode() override;
    void StartUnloadMode(CGameUnit* unit) override;
    void ConfirmPointMode() override;
    void SetDialogPending(bool pending) override;
    void SetViewFocus() override;
    void SetCurrentCell(int x, int y) override;

    void CenterOn(int x, int y) override;
    void PostRefresh() override;
    void PostResetCity() override;
    void PostScienceChanged() override;
    void UpdateFrameTitle() override;
    void OrderApplied() override;

private:
    CMainFrame& m_Frame;
};
