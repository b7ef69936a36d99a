/*
 * Sets up a city world for tests and drives the city window on it. The constructor only fills in
 * the data; Open writes it and creates the frame, so it must run before OpenCity, Model or
 * OrderLines, which all use the frame.
 */
#include "CityWindowWorld.h"

#include <QCoreApplication>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/CCommand.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "ui/city/CCityFrame.h"
#include "ui/frame/CMainFrame.h"

CityWindowWorld::CityWindowWorld() {
    const World city = CityWorld();
    // Saved because the assignment below replaces the whole world, game name included.
    const std::string game = world.game;
    world = city;
    world.game = game;
    world.turn = 1;
}

CityWindowWorld::~CityWindowWorld() {
    // The city window goes before the frame; Deliver then clears deletions still queued.
    if (CCityFrame* open = CityFrame()) delete open;
    frame.reset();
    Deliver();
}

void CityWindowWorld::Open() {
    WriteWorld();
    frame = OpenFrame();
    Model().RecalcMyCities();
    Deliver();
}

CCityFrame* CityWindowWorld::OpenCity(const std::string& id, int page, QWidget* parent) {
    frame->OpenCity(Model().GetCity(id), page, parent ? parent : frame.get());
    return CityFrame();
}

CCityFrame* CityWindowWorld::CityFrame() const {
    // Without a current city, the frame pointer is not used.
    return Reg().g_pCurrentCity ? Reg().g_pCityFrame : nullptr;
}

CCityPropertySheet* CityWindowWorld::Sheet() const {
    return CityFrame() ? CityFrame()->GetSheet() : nullptr;
}

CGameModel& CityWindowWorld::Model() const {
    return *frame->GetGameModel();
}

void CityWindowWorld::Deliver() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are requested by type, since processEvents alone can leave them pending
    // outside a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::vector<std::string> CityWindowWorld::OrderLines(std::uint32_t code) const {
    std::vector<std::string> lines;
    for (const auto& item : frame->GetOrderSystem()->m_OrderList) {
        if (item->m_nCode != code) continue;
        std::string line = COrderSystem::CreateCommand(code)->EncodeOrderString(item.get());
        // Drops the line end.
        if (!line.empty()) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
