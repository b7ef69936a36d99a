/*
 * Carries the game model's requests to the main frame's views, pictures and order system, so the
 * model needs no knowledge of windows. Methods that need one of these fetch it from m_Frame at the
 * moment of the call and test it for null, which lets the model call them while a view is absent;
 * queries then answer null or false. Route moves and the order file check go straight to static
 * functions. The city window is found through the registry, and m_nWaitDepth is the one state kept
 * here, pairing the wait cursor calls.
 */
#include "ui/frame/CMainHost.h"

#include <QCursor>
#include <QGuiApplication>

#include "model/CRegistry.h"
#include "model/battle/CGameBattle.h"
#include "model/objects/CGameGovernment.h"
#include "orders/COrderSystem.h"
#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandFleetMove.h"
#include "platform/MessageBox.h"
#include "ui/UserMessageIds.h"
#include "ui/UserMessages.h"
#include "ui/battle/CDlgGroundBattle.h"
#include "ui/city/CCityFrame.h"
#include "ui/frame/CGamePictures.h"
#include "ui/frame/CMainFrame.h"
#include "ui/info/CTypeInfoTexts.h"
#include "ui/info/TypeInfoDialogs.h"
#include "ui/reports/CDlgReportGovernment.h"
#include "ui/reports/CDlgReportYourGovernment.h"
#include "ui/views/CViewGlobal.h"
#include "ui/views/CViewInfo.h"

CBitBuffer* CMainHost::GetBitBuf(const std::string& name) {
    CGamePictures* pictures = m_Frame.GetPictures();
    return pictures ? pictures->GetBitBuf(name) : nullptr;
}

void CMainHost::AddNewBitmap(const std::string& name) {
    if (CGamePictures* pictures = m_Frame.GetPictures()) pictures->AddNewBitmap(name);
}

void CMainHost::AddArmyRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps) {
    CCommandArmyMove::AddRouteMove(army, routeNumber, steps);
}

void CMainHost::AddFleetRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps) {
    CCommandFleetMove::AddRouteMove(fleet, routeNumber, steps);
}

// The orders are applied before the tactical view is invalidated, so the redraw shows the new
// positions. The view is invalidated even when there is no order system.
void CMainHost::ApplyMoveOrders() {
    if (COrderSystem* orders = m_Frame.GetOrderSystem()) orders->ApplyMoveOrders();
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->InvalidateTactic();
}

bool CMainHost::CheckOrderFile(const std::filesystem::path& orderFile) {
    return COrderSystem::CheckOrderFile(orderFile);
}

// Without an order system the answer is false, the same as for a failed read, so the caller cannot
// tell the two apart.
bool CMainHost::ReadOrder(const std::filesystem::path& orderFile) {
    COrderSystem* orders = m_Frame.GetOrderSystem();
    return orders && orders->ReadOrder(orderFile);
}

void CMainHost::ClearOrders() {
    if (COrderSystem* orders = m_Frame.GetOrderSystem()) orders->Clear();
}

void CMainHost::DestroyInfoSheet() {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->DestroyInfoSheet();
}

// The map is invalidated as well, whether or not the information view exists.
void CMainHost::InitViewInfo() {
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->InitViewInfo();
    if (CViewTactic* tactic = m_Frame.GetViewTactic()) tactic->InvalidateTactic();
}

// The request is posted to the overview as a message with the cell in its two arguments, instead
// of calling the view directly.
void CMainHost::CenterOverviewOn(int x, int y) {
    if (CViewGlobal* global = m_Frame.GetViewGlobal()) PostUserMessage(global, UWM_GLOBAL_CENTERON, x, y);
}

// Both registry pointers are tested: a frame is registered before it has been created, and
// g_pCurrentCity is the mark of an open city window.
void CMainHost::CloseCityWindow() {
    CRegistry& reg = Reg();
    if (reg.g_pCurrentCity && reg.g_pCityFrame) reg.g_pCityFrame->DestroyWindow();
}

// Qt keeps override cursors on a stack, so nested calls are allowed and each one needs its own
// EndWaitCursor. Two begins and one end still leave the wait cursor showing.
void CMainHost::BeginWaitCursor() {
    if (qGuiApp) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_nWaitDepth;
}

void CMainHost::EndWaitCursor() {
    // A surplus call stops here. Without this test it would take an override cursor off the stack
    // that other code had set, and the depth would fall below zero.
    if (m_nWaitDepth == 0) return;
    --m_nWaitDepth;
    if (qGuiApp) QGuiApplication::restoreOverrideCursor();
}

// Reports and the battle replay have dialogs of their own and return from the switch. The
// remaining known kinds just choose an InfoDialogKind and meet at the shared call at the end,
// which receives the object and the caption prefix as given.
void CMainHost::ShowDetails(DetailsDialog dialog, CGameObject* object, const std::string& captionPrefix) {
    InfoDialogKind type = InfoDialogKind::None;
    switch (dialog) {
        case DetailsDialog::OwnGovernmentReport:
            CDlgReportYourGovernment(&m_Frame).DoModal();
            return;
        case DetailsDialog::ForeignGovernmentReport:
            // The kind is checked before the cast because the dialog takes a reference; null or
            // another kind opens nothing.
            if (object && object->m_nKind == KIND_GOVERNMENT)
                CDlgReportGovernment(*static_cast<CGameGovernment*>(object), &m_Frame).DoModal();
            return;
        case DetailsDialog::BattleReplay:
            // The replay works from the battle's file path, so a battle object is needed here just
            // to supply that string.
            if (object && object->m_nKind == KIND_BATTLE)
                CDlgGroundBattle::ShowBattle(static_cast<CGameBattle*>(object)->m_strFilePath, &m_Frame);
            return;
        case DetailsDialog::NonCityBuildingType: type = InfoDialogKind::NonCityBuilding; break;
        case DetailsDialog::CityBuildingType: type = InfoDialogKind::Building; break;
        case DetailsDialog::ShipHull: type = InfoDialogKind::ShipHull; break;
        case DetailsDialog::Resource: type = InfoDialogKind::Resource; break;
        case DetailsDialog::Science: type = InfoDialogKind::Science; break;
        default: platform::ShowMessage("Under Construction"); return;
    }
    RunTypeInfoDialog({type, captionPrefix, object}, &m_Frame);
}
