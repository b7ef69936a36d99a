/*
 * Shows the order list as rows of text and carries out deleting, saving, clearing and
 * recalculating. The rows point at orders owned by the order system, so they must be erased or
 * rebuilt whenever that list changes. Deleting only marks the list as changed; Close then
 * recalculates the turn, or rejects when nothing was deleted. The host writes the working copy,
 * replays the turn and redraws the list.
 */
#include "orders/forms/COrderListLogic.h"

#include <memory>

#include "model/CGameModel.h"
#include "model/objects/CGameRoute.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "platform/MessageBox.h"

namespace {

bool Confirm(const std::string& question) {
    return platform::ShowMessage(question, COrderListLogic::kCaption, platform::MbButtons::YesNo,
                                 platform::MbIcon::Warning) == platform::MbAnswer::Yes;
}

}  // namespace

// The cells are command, time, route, seven parameters and three numbers, 13 in all.
COrderListLogic::Cells COrderListLogic::CellsOf(const CGameOrder& item) {
    Cells cells;
    cells[0] = COrderSystem::GetCommandName(item.m_nCode);
    // A time of -1 means none and leaves the cell blank.
    if (item.m_nTime != -1) cells[1] = std::to_string(item.m_nTime);
    const CGameModel* model = TheModel();
    // Route 0 and a route the model does not know both show as a dash.
    const CGameRoute* route = item.m_nRoute != 0 && model != nullptr ? model->GetRoute(item.m_nRoute) : nullptr;
    cells[2] = route != nullptr ? route->m_strName : "-";
    const std::string* strings[] = {&item.m_strParam0, &item.m_strParam1, &item.m_strParam2, &item.m_strParam3,
                                    &item.m_strParam4, &item.m_strParam5, &item.m_strParam6};
    for (int i = 0; i < 7; ++i) cells[3 + i] = *strings[i];
    cells[10] = std::to_string(item.m_nValue1);
    cells[11] = std::to_string(item.m_nValue2);
    cells[12] = std::to_string(item.m_nStep);
    return cells;
}

void COrderListLogic::Fill() {
    m_bRecalculateEnabled = false;
    m_bSaveEnabled = !m_System.m_bSaved;
    m_Rows.clear();
    for (const auto& item : m_System.m_OrderList) m_Rows.push_back({item.get(), CellsOf(*item)});
    m_bDeleteEnabled = m_bClearAllEnabled = !m_Rows.empty();
    m_Host.Refill();
}

void COrderListLogic::Open() {
    Fill();
    // Written at once, so that the working copy matches the list before any change.
    m_Host.WriteWorkingCopy();
}

COrderListLogic::Result COrderListLogic::Delete(int row) {
    if (row < 0 || row >= static_cast<int>(m_Rows.size())) {
        platform::ShowMessage("Select Command", kCaption, platform::MbButtons::Ok, platform::MbIcon::Warning);
        return Result::Stay;
    }
    if (!Confirm("Delete this command?")) return Result::Stay;
    // The pointer is saved before its row is erased, and the row goes before the order, so no row
    // is left pointing at a removed order.
    CGameOrder* item = m_Rows[static_cast<std::size_t>(row)].item;
    m_Rows.erase(m_Rows.begin() + row);
    m_System.RemoveOrder(item);
    m_Host.WriteWorkingCopy();
    m_bRecalculateEnabled = true;
    m_bDeleteEnabled = m_bClearAllEnabled = !m_Rows.empty();
    m_bChanged = true;
    m_bSaveEnabled = true;
    m_Host.Refill();
    return Result::Stay;
}

void COrderListLogic::Save() {
    m_Host.SaveOrder();
    // Read back from the system, so the button stays enabled if the order is still unsaved.
    m_bSaveEnabled = !m_System.m_bSaved;
    m_Host.Refill();
}

COrderListLogic::Result COrderListLogic::ClearAll() {
    if (!Confirm("Delete ALL ORDER COMMANDS?")) return Result::Stay;
    m_System.Clear();
    // The rows are dropped before the recalculation because their orders are gone; Fill then
    // rebuilds them from whatever the system holds.
    m_Rows.clear();
    m_Host.Recalculate(false);
    Fill();
    m_bChanged = false;
    return Result::Accept;
}

COrderListLogic::Result COrderListLogic::RecalculateAndQuit() {
    m_bDeleteEnabled = m_bClearAllEnabled = false;
    // A stale copy must never be replayed: when it cannot be written the turn
    // stays as it is, with the order as the player left it.
    if (!m_Host.WriteWorkingCopy()) {
        m_bChanged = false;
        return Result::Accept;
    }
    // The working copy holds no account requests: they are given again after the replay.
    COrderSystem::Requests requests = m_System.CopyAccountRequests();
    m_Rows.clear();
    // A turn that was not rolled back still holds the requests.
    if (m_Host.Recalculate(true)) m_System.GiveBackAccountRequests(std::move(requests));
    // Set before Fill, which takes the state of the save button from it.
    m_System.m_bSaved = false;
    Fill();
    m_bChanged = false;
    return Result::Accept;
}

COrderListLogic::Result COrderListLogic::Close() {
    return m_bChanged ? RecalculateAndQuit() : Result::Reject;
}
