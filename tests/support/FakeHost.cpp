/*
 * Stands in for the model's host and records requests instead of carrying them out. The
 * constructor puts the fake into the registry and the destructor takes it out again. Calls other
 * than picture requests append their name to m_Calls in order, and arguments go to separate lists.
 */
#include "FakeHost.h"

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"

FakeHost::FakeHost(CRegistry& registry) : m_Registry(registry), m_pPrevious(registry.m_pHost) {
    registry.m_pHost = this;
}

// Puts back the host found at construction, so nested fakes must end in reverse order.
FakeHost::~FakeHost() { m_Registry.m_pHost = m_pPrevious; }

// Each name owns one allocated char whose address serves as its handle: asking twice gives the
// same pointer, and two names never share one.
CBitBuffer* FakeHost::Picture(const std::string& name) {
    auto& slot = m_Pictures[name];
    if (!slot) slot = std::make_unique<char>('p');
    // The model only compares and stores picture handles, never dereferences them.
    return reinterpret_cast<CBitBuffer*>(slot.get());
}

CBitBuffer* FakeHost::GetBitBuf(const std::string& name) {
    m_Asked.push_back(name);
    return Picture(name);
}

// The pictures stay, so handles already given out remain valid.
void FakeHost::ClearCalls() {
    m_Calls.clear();
    m_RouteMoves.clear();
    m_OrderFiles.clear();
    m_Centres.clear();
}

void FakeHost::AddArmyRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps) {
    m_Calls.push_back("AddArmyRouteMove");
    // A null army is recorded with an empty id. The false tells army moves from fleet moves, which
    // share this list.
    m_RouteMoves.push_back({army ? army->GetId() : std::string(), false, routeNumber, steps});
}

void FakeHost::AddFleetRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps) {
    m_Calls.push_back("AddFleetRouteMove");
    m_RouteMoves.push_back({fleet ? fleet->GetId() : std::string(), true, routeNumber, steps});
}

void FakeHost::ApplyMoveOrders() { m_Calls.push_back("ApplyMoveOrders"); }

bool FakeHost::CheckOrderFile(const std::filesystem::path& orderFile) {
    m_Calls.push_back("CheckOrderFile");
    m_OrderFiles.push_back(orderFile);
    // The answer is whatever was set beforehand; the file itself is not opened.
    return m_bCheckOrderResult;
}

bool FakeHost::ReadOrder(const std::filesystem::path& orderFile) {
    m_Calls.push_back("ReadOrder");
    m_OrderFiles.push_back(orderFile);
    return m_bReadOrderResult;
}

void FakeHost::ClearOrders() { m_Calls.push_back("ClearOrders"); }
void FakeHost::DestroyInfoSheet() { m_Calls.push_back("DestroyInfoSheet"); }
void FakeHost::InitViewInfo() { m_Calls.push_back("InitViewInfo"); }

void FakeHost::CenterOverviewOn(int x, int y) {
    m_Calls.push_back("CenterOverviewOn");
    m_Centres.push_back({x, y});
}

void FakeHost::CloseCityWindow() { m_Calls.push_back("CloseCityWindow"); }
void FakeHost::BeginWaitCursor() { m_Calls.push_back("BeginWaitCursor"); }
void FakeHost::EndWaitCursor() { m_Calls.push_back("EndWaitCursor"); }

void FakeHost::ShowDetails(DetailsDialog dialog, CGameObject* object, const std::string& captionPrefix) {
    m_Calls.push_back("ShowDetails");
    m_Details.push_back({dialog, object, captionPrefix});
}
