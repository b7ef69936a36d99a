/*
 * Supplies the neutral answers of a host that has nothing to show, and picks the host through the
 * registry so that callers need no null test.
 */
#include "model/IGameHost.h"

#include "model/CRegistry.h"

CBitBuffer* IGameHost::GetBitBuf(const std::string&) { return nullptr; }
void IGameHost::AddNewBitmap(const std::string&) {}
void IGameHost::AddArmyRouteMove(CGameArmy*, std::uint16_t, const std::string&) {}
void IGameHost::AddFleetRouteMove(CGameFleet*, std::uint16_t, const std::string&) {}
void IGameHost::ApplyMoveOrders() {}
bool IGameHost::CheckOrderFile(const std::filesystem::path&) { return false; }
bool IGameHost::ReadOrder(const std::filesystem::path&) { return false; }
void IGameHost::ClearOrders() {}
void IGameHost::DestroyInfoSheet() {}
void IGameHost::InitViewInfo() {}
void IGameHost::CenterOverviewOn(int, int) {}
void IGameHost::CloseCityWindow() {}
void IGameHost::BeginWaitCursor() {}
void IGameHost::EndWaitCursor() {}
void IGameHost::ShowDetails(DetailsDialog, CGameObject*, const std::string&) {}

IGameHost& Host() {
    static IGameHost s_NoHost;
    // Looked up on every call, so installing another registry or host takes effect at once.
    IGameHost* host = Reg().m_pHost;
    return host ? *host : s_NoHost;
}

CBitBuffer* GetPicture(const std::string& name) { return Host().GetBitBuf(name); }

// Compared in 64 bits so that a negative turn matches nothing: cut to 32 unsigned bits, -1 would
// equal turn 4294967295.
bool IsCurrentTurn(std::int64_t turn) { return turn == static_cast<std::int64_t>(Reg().m_nTurnNumber); }
