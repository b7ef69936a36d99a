#include "ui/frame/CMainViewSink.h"

#include "ui/UserMessages.h"
#include "ui/frame/CMainFrame.h"

void CMainViewSink::AddObject(CGameObject* object) {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->AddObject(object);
}

void CMainViewSink::DeleteObject(CGameObject* object) {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->DeleteObject(object);
}

void CMainViewSink::ChangeName(CGameObject* object) {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->ChangeName(object);
}

void CMainViewSink::InvalidateGroupPage() {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->InvalidateGroupPage();
}

void CMainViewSink::InvalidateTactic() {
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->InvalidateTactic();
}

void CMainViewSink::StartPointMode(CGameObject* group) {
    CViewTactic* tactic = m_Frame.GetViewTactic();
    if (tactic == nullptr) return;
    tactic->State().m_bPointMode = 1;
    tactic->State().m_pSelected = group;
    tactic->InvalidateTactic();
}

void CMainViewSink::EndPointMode() {
    CViewTactic* tactic = m_Frame.GetViewTactic();
    if (tactic == nullptr || !tactic->State().m_bPointMode) return;
    tactic->State().m_bPointMode = 0;
    tactic->InvalidateTactic();
    SendUserMessage(&m_Frame, UWM_COMMAND_ADDORDER, 0);
}

void CMainViewSink::SetViewFocus() {
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->SetViewFocus();
}

void CMainViewSink::SetCurrentCell(int x, int y) {
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->Geometry().SetCurrentCell(x, y);
}

void CMainViewSink::CenterOn(int x, int y) {
    if (CViewGlobal* global = m_Frame.GetViewGlobal()) PostUserMessage(global, UWM_GLOBAL_CENTERON, x, y);
}

void CMainViewSink::PostRefresh() {
    if (m_Frame.m_pNotifyWnd) PostUserMessage(m_Frame.m_pNotifyWnd, UWM_REFRESH);
}

void CMainViewSink::PostResetCity() {
    if (m_Frame.m_pNotifyWnd) PostUserMessage(m_Frame.m_pNotifyWnd, UWM_CITY_RESETCITY);
}

void CMainViewSink::PostScienceChanged() {
    if (m_Frame.m_pNotifyWnd) PostUserMessage(m_Frame.m_pNotifyWnd, UWM_CITY_SCIENCECHANGED);
}

void CMainViewSink::UpdateFrameTitle() {
    m_Frame.SetTitleOfTurn();
}
