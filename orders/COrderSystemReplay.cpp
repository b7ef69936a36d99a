// The replay of a loaded order in the passes of a turn: first orders, the
// timed orders step by step (moves first in each step), last orders, and Set
// Diplomacy after everything.

#include <algorithm>
#include <string>

#include "model/CGameModel.h"
#include "orders/CCommand.h"
#include "orders/COrderSystem.h"
#include "platform/MessageBox.h"

namespace {

// Applies loaded orders to the model and moves each one that succeeds from m_LoadedList to
// m_OrderList, which therefore follows the order of the passes, not of the file. An order that
// fails either stays for a later step or is dropped, with its line number noted for the closing
// message. m_LoadedLines is keyed by the item's address, which stays the same when a list node is
// spliced.
constexpr std::uint32_t kCodeArmyMove = 2;
constexpr std::uint32_t kCodeFleetMove = 12;
constexpr std::uint32_t kCodeEstablishCity = 25;
constexpr std::uint32_t kCodeSetDiplomacy = 81;
constexpr int kLastMoveStep = 21;
constexpr int kLastTimedStep = 20;

constexpr std::uint32_t kFirstOrders[] = {21, 37, 38, 39, 41, 48, 53, 54, 58, 71, 75, 83, 84, 101, 102, 103};
constexpr std::uint32_t kLastOrders[] = {1,  11, 27, 28, 29, 34, 35, 45, 47,  51,  52,  55,  56,
                                         57, 59, 72, 73, 74, 81, 85, 86, 111, 112, 113, 121, 122};

bool IsFirstOrder(std::uint32_t code) {
    return std::ranges::find(kFirstOrders, code) != std::end(kFirstOrders);
}
bool IsLastOrder(std::uint32_t code) {
    return std::ranges::find(kLastOrders, code) != std::end(kLastOrders);
}
bool IsMove(std::uint32_t code) {
    return code == kCodeArmyMove || code == kCodeFleetMove;
}

bool ApplyItem(CGameOrder& item) {
    std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(item.m_nCode);
    return command != nullptr && command->Apply(&item);
}

}  // namespace

// The iterator steps on before the item is handled, because splice and erase take the current node
// out of m_LoadedList. With keepFailures a failed item stays in place for a later pass.
void COrderSystem::ReplayPass(const std::function<bool(const CGameOrder&)>& selected, bool keepFailures) {
    for (auto it = m_LoadedList.begin(); it != m_LoadedList.end();) {
        auto current = it++;
        if (!selected(**current)) continue;
        if (ApplyItem(**current)) {
            m_OrderList.splice(m_OrderList.end(), m_LoadedList, current);
        } else if (!keepFailures) {
            // The description looks the item up in m_LoadedLines, and that entry is erased by the
            // item's address, so both steps come before the item itself goes.
            m_Dropped.push_back(DescribeLoaded(**current));
            m_LoadedLines.erase(current->get());
            m_LoadedList.erase(current);
        }
    }
}

void COrderSystem::ApplyOrders() {
    m_Dropped.clear();
    ReplayPass([](const CGameOrder& o) { return IsFirstOrder(o.m_nCode); }, false);

    // A timed order is tried from step m_nTime on: with time 5 it gets steps 5 to 20 until it
    // applies, and a move gets step 21 as well.
    for (int step = 0; step <= kLastMoveStep; ++step) {
        for (auto& item : m_LoadedList) {
            if (IsMove(item->m_nCode) && item->m_nTime <= step) item->m_nStep = step;
        }
        ReplayPass([step](const CGameOrder& o) { return IsMove(o.m_nCode) && o.m_nTime <= step; }, true);
        if (step > kLastTimedStep) continue;
        // Runs ahead of the general pass of the same step; an item that fails here is tried again
        // there, since that filter does not exclude its code.
        ReplayPass(
            [step](const CGameOrder& o) { return o.m_nCode == kCodeEstablishCity && o.m_nTime <= step; },
            true);
        ReplayPass(
            [step](const CGameOrder& o) {
                return !IsLastOrder(o.m_nCode) && !IsMove(o.m_nCode) && o.m_nTime <= step;
            },
            true);
    }
    // A move cut short by the end of the turn keeps the part the map shows.
    KeepWalkedMoves();
    // Moves set only the labels of their groups; the pictures follow in one pass.
    if (CGameModel* model = TheModel()) model->SetGroupPictures();

    ReplayPass([](const CGameOrder& o) { return IsLastOrder(o.m_nCode) && o.m_nCode != kCodeSetDiplomacy; },
               false);
    ReplayPass([](const CGameOrder& o) { return o.m_nCode == kCodeSetDiplomacy; }, false);

    // Timed orders that failed at every step and moves that made no step are
    // not in the order any more: they are named with the dropped ones.
    for (const auto& item : m_LoadedList) m_Dropped.push_back(DescribeLoaded(*item));
    if (!m_Dropped.empty()) {
        // Pairs sort by line number, then title. An item without a known line carries 0, so it
        // comes first and is shown without a line.
        std::sort(m_Dropped.begin(), m_Dropped.end());
        std::string text =
            std::to_string(m_Dropped.size()) + " order(s) could not be applied and were removed:";
        for (const auto& [line, title] : m_Dropped)
            text += "\n" + title + (line != 0 ? ", line " + std::to_string(line) : std::string());
        platform::ShowMessage(text, {}, platform::MbButtons::Ok);
    }
    m_Dropped.clear();
    m_LoadedLines.clear();
}

// Here each move runs through steps 0 to 21 before the next one starts; m_nTime is not consulted,
// and orders of other kinds stay in m_LoadedList.
void COrderSystem::ApplyMoveOrders() {
    for (auto it = m_LoadedList.begin(); it != m_LoadedList.end();) {
        auto current = it++;
        CGameOrder& item = **current;
        if (!IsMove(item.m_nCode)) continue;
        std::unique_ptr<CCommand> command = CreateCommand(item.m_nCode);
        bool done = false;
        for (int step = 0; command != nullptr && step <= kLastMoveStep && !done; ++step) {
            item.m_nStep = step;
            done = command->Apply(&item);
        }
        if (done) m_OrderList.splice(m_OrderList.end(), m_LoadedList, current);
    }
    KeepWalkedMoves();
    if (CGameModel* model = TheModel()) model->SetGroupPictures();
}

void COrderSystem::KeepWalkedMoves() {
    for (auto it = m_LoadedList.begin(); it != m_LoadedList.end();) {
        auto current = it++;
        CGameOrder& item = **current;
        // Leaving out counts of 0 and below keeps a negative one from turning into a huge size in
        // the cast. With m_nValue1 at 3 and five characters in m_strParam1, the first three are
        // kept.
        if (!IsMove(item.m_nCode) || item.m_nValue1 <= 0) continue;
        if (static_cast<std::size_t>(item.m_nValue1) < item.m_strParam1.size())
            item.m_strParam1.resize(static_cast<std::size_t>(item.m_nValue1));
        m_OrderList.splice(m_OrderList.end(), m_LoadedList, current);
    }
}

std::pair<std::uint32_t, std::string> COrderSystem::DescribeLoaded(const CGameOrder& item) const {
    auto line = m_LoadedLines.find(&item);
    return {line != m_LoadedLines.end() ? line->second : 0, GetCommandName(item.m_nCode)};
}
