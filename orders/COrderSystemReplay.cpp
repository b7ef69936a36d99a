// The replay of a loaded order in the passes of a turn: first orders, the
// timed orders step by step (moves first in each step), last orders, and Set
// Diplomacy after everything.

#include <algorithm>
#include <string>

#include "orders/CCommand.h"
#include "orders/COrderSystem.h"
#include "platform/MessageBox.h"

namespace {

constexpr std::uint32_t kCodeArmyMove = 2;
constexpr std::uint32_t kCodeFleetMove = 12;
constexpr std::uint32_t kCodeEstablishCity = 25;
constexpr std::uint32_t kCodeSetDiplomacy = 81;
constexpr int kLastMoveStep = 21;
constexpr int kLastTimedStep = 20;

bool IsFirstOrder(std::uint32_t code)
{
    switch (code) {
    case 21: case 37: case 38: case 39: case 41: case 48: case 53: case 54:
    case 58: case 71: case 75: case 83: case 84: case 101: case 102: case 103:
        return true;
    default:
        return false;
    }
}

bool IsLastOrder(std::uint32_t code)
{
    switch (code) {
    case 1: case 11: case 27: case 28: case 29: case 34: case 35: case 45: case 47:
    case 51: case 52: case 55: case 56: case 57: case 59: case 72: case 73: case 74:
    case 81: case 85: case 86: case 111: case 112: case 113: case 121: case 122:
        return true;
    default:
        return false;
    }
}

bool IsMove(std::uint32_t code) { return code == kCodeArmyMove || code == kCodeFleetMove; }

bool ApplyItem(CGameOrder& item)
{
    std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(item.m_nCode);
    return command != nullptr && command->Apply(&item);
}

}  // namespace

void COrderSystem::ReplayPass(const std::function<bool(const CGameOrder&)>& selected, bool keepFailures)
{
    for (auto it = m_LoadedList.begin(); it != m_LoadedList.end();) {
        auto current = it++;
        if (!selected(**current))
            continue;
        if (ApplyItem(**current)) {
            m_OrderList.splice(m_OrderList.end(), m_LoadedList, current);
        } else if (!keepFailures) {
            m_Dropped.push_back(DescribeLoaded(**current));
            m_LoadedLines.erase(current->get());
            m_LoadedList.erase(current);
        }
    }
}

void COrderSystem::ApplyOrders()
{
    m_Dropped.clear();
    ReplayPass([](const CGameOrder& o) { return IsFirstOrder(o.m_nCode); }, false);

    for (int step = 0; step <= kLastMoveStep; ++step) {
        for (auto& item : m_LoadedList) {
            if (IsMove(item->m_nCode) && item->m_nTime <= step)
                item->m_nStep = step;
        }
        ReplayPass([step](const CGameOrder& o) { return IsMove(o.m_nCode) && o.m_nTime <= step; }, true);
        if (step > kLastTimedStep)
            continue;
        ReplayPass([step](const CGameOrder& o) { return o.m_nCode == kCodeEstablishCity && o.m_nTime <= step; },
                   true);
        ReplayPass(
            [step](const CGameOrder& o) {
                return !IsLastOrder(o.m_nCode) && !IsMove(o.m_nCode) && o.m_nTime <= step;
            },
            true);
    }
    // A move cut short by the end of the turn keeps the part the map shows.
    KeepWalkedMoves();

    ReplayPass([](const CGameOrder& o) { return IsLastOrder(o.m_nCode) && o.m_nCode != kCodeSetDiplomacy; },
               false);
    ReplayPass([](const CGameOrder& o) { return o.m_nCode == kCodeSetDiplomacy; }, false);

    // Timed orders that failed at every step and moves that made no step are
    // not in the order any more: they are named with the dropped ones.
    for (const auto& item : m_LoadedList)
        m_Dropped.push_back(DescribeLoaded(*item));
    if (!m_Dropped.empty()) {
        std::sort(m_Dropped.begin(), m_Dropped.end());
        std::string text = std::to_string(m_Dropped.size()) + " order(s) could not be applied and were removed:";
        for (const auto& [line, title] : m_Dropped)
            text += "\n" + title + (line != 0 ? ", line " + std::to_string(line) : std::string());
        platform::ShowMessage(text, {}, platform::MbButtons::Ok);
    }
    m_Dropped.clear();
    m_LoadedLines.clear();
}

void COrderSystem::ApplyMoveOrders()
{
    for (auto it = m_LoadedList.begin(); it != m_LoadedList.end();) {
        auto current = it++;
        CGameOrder& item = **current;
        if (!IsMove(item.m_nCode))
            continue;
        std::unique_ptr<CCommand> command = CreateCommand(item.m_nCode);
        bool done = false;
        for (int step = 0; command != nullptr && step <= kLastMoveStep && !done; ++step) {
            item.m_nStep = step;
            done = command->Apply(&item);
        }
        if (done)
            m_OrderList.splice(m_OrderList.end(), m_LoadedList, current);
    }
    KeepWalkedMoves();
}

void COrderSystem::KeepWalkedMoves()
{
    for (auto it = m_LoadedList.begin(); it != m_LoadedList.end();) {
        auto current = it++;
        CGameOrder& item = **current;
        if (!IsMove(item.m_nCode) || item.m_nValue1 <= 0)
            continue;
        if (static_cast<std::size_t>(item.m_nValue1) < item.m_strParam1.size())
            item.m_strParam1.resize(static_cast<std::size_t>(item.m_nValue1));
        m_OrderList.splice(m_OrderList.end(), m_LoadedList, current);
    }
}

std::pair<std::uint32_t, std::string> COrderSystem::DescribeLoaded(const CGameOrder& item) const
{
    auto line = m_LoadedLines.find(&item);
    return {line != m_LoadedLines.end() ? line->second : 0, GetCommandName(item.m_nCode)};
}
