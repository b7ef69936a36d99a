/*
 * Passes notices from the model and the running commands to the information, tactical, overview
 * and city windows. Views are fetched from the frame for the call at hand, and direct calls on
 * them are skipped when the view is absent. Notices for the window that opened a popup go through
 * the frame's m_pNotifyWnd, which the popup methods set beforehand. DeleteObject has the widest
 * reach: it clears the selections of the frame and the tactical view, so it must be called for an
 * object while its pointer is still valid.
 */
#include "ui/frame/CMainViewSink.h"

#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnit.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityFrame.h"
#include "ui/frame/CMainFrame.h"

void CMainViewSink::AddObject(CGameObject* object) {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->AddObject(object);
}

// The information view hears of the deletion first, while the object can still be read; after that
// the stored pointers to it are dropped one by one.
void CMainViewSink::DeleteObject(CGameObject* object) {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->DeleteObject(object);
    // Nothing keeps naming the object once the model lets it go.
    if (m_Frame.m_pSelObject == object) m_Frame.m_pSelObject = nullptr;
    if (m_Frame.m_pSelSubObject == object) m_Frame.m_pSelSubObject = nullptr;
    // The city window closes with its city.
    if (object && object == static_cast<CGameObject*>(Reg().g_pCurrentCity) && Reg().g_pCityFrame) Reg().g_pCityFrame->DestroyWindow();
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) {
        // The tactical view keeps its own selected and moving objects apart from the frame's
        // selection, so they are cleared separately. Left in place, they would point to a deleted
        // object at the next use.
        CViewTacticState& state = tactic->State();
        if (state.m_pSelected == object) state.m_pSelected = nullptr;
        if (state.m_pMover == object) state.m_pMover = nullptr;
    }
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

// The group travels as a pointer packed into the message's last argument, and the tactical view
// has to cast it back.
void CMainViewSink::StartPointMode(CGameObject* group) {
    SendUserMessage(m_Frame.GetViewTactic(), UWM_TACTIC_SELECTMOVER, 0, reinterpret_cast<qintptr>(group));
}

// Acts just while point mode is on, so a command may call this at its end without knowing whether
// the mode was ever started or has already ended.
void CMainViewSink::EndPointMode() {
    CViewTactic* tactic = m_Frame.GetViewTactic();
    if (tactic && tactic->State().m_bPointMode) tactic->EndPointMode();
}

void CMainViewSink::StartUnloadMode(CGameUnit* unit) {
    SendUserMessage(m_Frame.GetViewTactic(), UWM_TACTIC_SELECTUNLOAD, 0, reinterpret_cast<qintptr>(unit));
}

// Guarded like EndPointMode: a confirmation outside point mode has no effect.
void CMainViewSink::ConfirmPointMode() {
    CViewTactic* tactic = m_Frame.GetViewTactic();
    if (tactic && tactic->State().m_bPointMode) tactic->ConfirmPointMode();
}

void CMainViewSink::SetDialogPending(bool pending) {
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->SetDialogPending(pending);
}

void CMainViewSink::SetViewFocus() {
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->SetViewFocus();
}

// The cell is set in the view's geometry; this call asks for no redraw, so a caller that wants one
// has to invalidate the view.
void CMainViewSink::SetCurrentCell(int x, int y) {
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->Geometry().SetCurrentCell(x, y);
}

void CMainViewSink::CenterOn(int x, int y) {
    if (CViewGlobal* global = m_Frame.GetViewGlobal()) PostUserMessage(global, UWM_GLOBAL_CENTERON, x, y);
}

// The receiver is the window named by the latest popup that set one. A move started directly
// clears it, and then nothing is posted. The two city notices below follow the same rule with
// other messages.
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

// An applied order can change the figures of an open city as well as the bands of the information
// view, so both are refreshed. g_pCityFrame is null when no city window is registered.
void CMainViewSink::OrderApplied() {
    if (CCityFrame* city = Reg().g_pCityFrame) city->ShowCityFigures();
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->InvalidateBands();
}
