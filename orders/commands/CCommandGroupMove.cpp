/*
 * Moves a group cell by cell on the map and replays such moves from order items. In point mode
 * OnMapPoint adds steps to m_strSteps or takes them back, spending or refunding the group's time
 * at once, and AddOrder turns the finished path into an item. Apply makes at most one step per
 * call and keeps its place in the item itself. A send command fills the same m_strSteps through
 * ChooseRoute and WalkSteps, then goes on with ContinueAsMove.
 */
#include "orders/commands/CCommandGroupMove.h"

#include <vector>

#include "model/objects/CGameArmy.h"
#include "model/CGameModel.h"
#include "model/objects/CGameRoute.h"
#include "model/map/CListMapObject.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "platform/MessageBox.h"

namespace {

constexpr std::int16_t kTurnTime = 20;

bool IsStepLetter(char letter) {
    return letter != 0 && std::string_view(kDirectionOrder).find(letter) != std::string_view::npos;
}

}  // namespace

// Rounds up, so part of a time unit counts as a whole one: cost 10 at speed 4 gives 13 / 4 = 3,
// and cost 8 gives 11 / 4 = 2. The result -1 means the step can't be made.
int CCommandGroupMove::StepCost(int cost, int speed) {
    // Any negative cost is impassable; without speed the group cannot move at all.
    if (cost < 0 || speed <= 0) return -1;
    return (cost + speed - 1) / speed;
}

std::string CCommandGroupMove::StepLetters(const std::string& path) {
    if (!path.empty() && path.back() == kUnloadLetter) return path.substr(0, path.size() - 1);
    return path;
}

bool CCommandGroupMove::IsEnabled() {
    const Group group = Subject();
    if (!group || group.ready == 0 || group.object->GetOwnerId() != GetIDPlayer()) return false;
    return MoveCost(*group.x, *group.y) >= 0;
}

void CCommandGroupMove::StartCommand() {
    CGameModel* model = TheModel();
    const Group group = Subject();
    if (model == nullptr || !group) return;
    // First of its cell, so that the map shows it on top while it moves.
    model->DeleteMoveObject(*group.x, *group.y, group.object);
    model->AddMoveObject(*group.x, *group.y, group.object);

    COrderSystem* system = OrderSystem();
    m_pEarlierOrder = system != nullptr ? system->FindOrder(m_nCode, group.object->GetId()) : nullptr;
    m_bEarlierPlanned = false;
    ShowEarlierOrder(*model, group, true);

    Views().StartPointMode(group.object);
    Views().CenterOn(*group.x, *group.y);
    // The time already used becomes the start of the new move: 14 left of 20 gives 6.
    m_nStartTime = static_cast<std::int16_t>(kTurnTime - *group.timeLeft);
}

bool CCommandGroupMove::OnMapPoint() {
    CGameModel* model = TheModel();
    const Group group = Subject();
    if (model == nullptr || !group) return false;
    return m_bStepBack != 0 ? StepBack(*model, group) : StepForward(*model, group);
}

bool CCommandGroupMove::StepForward(CGameModel& model, const Group& group) {
    if (m_nX == *group.x && m_nY == *group.y) {
        Views().EndPointMode();
        return false;
    }
    const POINT target{m_nX, m_nY};
    const char letter = GetDirection(*group.x, *group.y, &target);
    const int cost = letter != 0 ? MoveCost(m_nX, m_nY) : -1;
    if (cost < 0) {
        Views().EndPointMode();
        return false;
    }
    const int timeLeft = *group.timeLeft;
    const int k = StepCost(cost, *group.speed);
    // A step that costs too much is refused but the point mode stays on, unlike for the impassable
    // cell above.
    if (timeLeft < 0 || k < 0 || k > timeLeft) return false;

    // Before the first new step the earlier move's marks stop being shown as planned.
    if (m_strSteps.empty()) ShowEarlierOrder(model, group, false);
    m_strSteps += letter;
    StepGroup(model, group, letter, true, static_cast<std::int16_t>(timeLeft - k));
    return AfterForwardStep(group);
}

bool CCommandGroupMove::StepBack(CGameModel& model, const Group& group) {
    // Needs the group's own cell as the point and some time already used; with all 20 units left
    // there is nothing to take back.
    if (m_nX != *group.x || m_nY != *group.y || *group.timeLeft == kTurnTime) return false;
    if (m_strSteps.empty() && m_pEarlierOrder != nullptr) {
        // The earlier move goes on from here: its item leaves the order until
        // the move is recorded again.
        ShowEarlierOrder(model, group, true);
        // Path, start time and route are copied before RemoveOrder and the pointer is cleared
        // after it, so nothing here reads the item once it has left the order.
        m_strSteps = StepLetters(m_pEarlierOrder->m_strParam1);
        m_nStartTime = m_pEarlierOrder->m_nTime;
        m_nRouteNumber = m_pEarlierOrder->m_nRoute;
        if (COrderSystem* system = OrderSystem()) system->RemoveOrder(m_pEarlierOrder);
        m_pEarlierOrder = nullptr;
        m_bEarlierPlanned = false;
    }
    if (m_strSteps.empty()) return false;

    const int timeLeft = *group.timeLeft;
    // Prices the cell the group stands on, the one StepForward paid to enter, so this must run
    // before MoveBackDirection. With cost 10 and speed 4 the refund is the same 3 units.
    const int k = StepCost(MoveCost(*group.x, *group.y), *group.speed);
    if (timeLeft > kTurnTime || k < 0 || timeLeft + k > kTurnTime) return false;

    *group.timeLeft = static_cast<std::int16_t>(timeLeft + k);
    SetTimeLabel(group);
    model.DeleteMoveObject(*group.x, *group.y, group.object);
    const char letter = m_strSteps.back();
    m_strSteps.pop_back();
    // A path cut back by hand is no longer recorded as following the route.
    m_nRouteNumber = 0;
    MoveBackDirection(group.x, group.y, letter);
    model.DeleteMoveObject(*group.x, *group.y, &model.m_PathMarkB);
    model.AddMoveObject(*group.x, *group.y, group.object);

    Views().SetCurrentCell(*group.x, *group.y);
    Views().InvalidateTactic();
    return true;
}

void CCommandGroupMove::AddOrder(std::uint32_t argument) {
    CGameModel* model = TheModel();
    COrderSystem* system = OrderSystem();
    const Group group = Subject();
    if (model == nullptr || system == nullptr || !group) return;

    // Without steps no item is made; an earlier move stays recorded and its marks stop being shown
    // as planned.
    if (m_strSteps.empty()) {
        ShowEarlierOrder(*model, group, false);
        return;
    }
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = group.object->GetId();
    item->m_strParam1 = m_strSteps;
    item->m_nTime = m_nStartTime;
    item->m_nRoute = m_nRouteNumber;
    item->m_nValue2 = m_nStartTime;
    // The group follows the route of its move, or none: as a replay of the item leaves it.
    *group.route = m_nRouteNumber;

    if (argument != 0) {
        // The replay of the route moves sets the pictures when it ends.
        *group.label = GroupLabel(*group.route, *group.timeLeft);
        system->AppendLoaded(std::move(item));
        return;
    }
    RefreshPicture(group);
    system->AppendOrder(std::move(item));
    const std::string steps = StepLetters(m_strSteps);
    model->ResetPathMarks(*group.x, *group.y, steps, true);
    model->SetPathMarks(*group.x, *group.y, steps, false);
    AfterMapStep(group);
    // Recorded once, however often the point mode reports its end.
    m_strSteps.clear();
    m_pEarlierOrder = nullptr;
    Views().OrderApplied();
    Views().SetViewFocus();
}

void CCommandGroupMove::ShowEarlierOrder(CGameModel& model, const Group& group, bool planned) {
    if (m_pEarlierOrder == nullptr || m_bEarlierPlanned == planned) return;
    const std::string steps = StepLetters(m_pEarlierOrder->m_strParam1);
    model.ResetPathMarks(*group.x, *group.y, steps, !planned);
    model.SetPathMarks(*group.x, *group.y, steps, planned);
    m_bEarlierPlanned = planned;
}

// The order matters: the group leaves its old cell and the mark goes in before MoveToDirection
// changes the coordinates, and the group joins the new cell after that.
void CCommandGroupMove::StepGroup(CGameModel& model, const Group& group, char letter, bool secondMark,
                                  std::int16_t timeLeft) {
    model.DeleteMoveObject(*group.x, *group.y, group.object);
    model.AddMoveObject(*group.x, *group.y, secondMark ? &model.m_PathMarkB : &model.m_PathMarkA);
    MoveToDirection(group.x, group.y, letter);
    *group.timeLeft = timeLeft;
    model.AddMoveObject(*group.x, *group.y, group.object);
}

void CCommandGroupMove::SetTimeLabel(const Group& group) {
    *group.label = std::to_string(*group.timeLeft);
}

// Makes the next step of a recorded path if enough time has passed by m_nStep. m_nValue1 is the
// index of the next letter, and m_nValue2 is the time from which that step is measured. For plain
// steps, true means the path is finished; false means a refusal, a wait or steps still to come.
bool CCommandGroupMove::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    // With StepLimitFirst the order is refused before the group's route changes. Otherwise the
    // same limit is tested after ReplayOtherLetter, so a letter handled there can still run past
    // it.
    if (StepLimitFirst() && order->m_nStep > kLastTimeStep) return false;
    // A line of a file passes the tests a move of the player passes.
    const Group group = Find(order->m_strParam0);
    if (!group || group.ready == 0 || group.object->GetOwnerId() != GetIDPlayer()) return false;
    *group.route = order->m_nRoute;

    const std::string& path = order->m_strParam1;
    if (order->m_nValue1 < 0) return false;
    // The replay sets the pictures of all groups at its end, in one pass; a step sets the label.
    if (static_cast<std::size_t>(order->m_nValue1) >= path.size()) return true;
    const char letter = path[static_cast<std::size_t>(order->m_nValue1)];
    bool done = false;
    // A subclass may handle the letter itself; its done is then the answer and the code below
    // makes no step.
    if (ReplayOtherLetter(group, *order, letter, done)) return done;
    if (order->m_nStep > kLastTimeStep || !IsStepLetter(letter)) return false;

    short x = *group.x;
    short y = *group.y;
    MoveToDirection(&x, &y, letter);
    const int cost = MoveCost(x, y);
    if (cost < 0 || *group.speed <= 0) return false;
    // The time since the last step, times the speed, must cover the cost. With cost 10, speed 4
    // and m_nValue2 at 5, step 7 gives 8 and waits, while step 8 gives 12 and moves, the same 3
    // units that StepCost charges.
    if (cost > (order->m_nStep - order->m_nValue2) * *group.speed) return false;

    StepGroup(*model, group, letter, false, static_cast<std::int16_t>(kTurnTime - order->m_nStep));
    AfterMapStep(group);
    // The next step is measured from here, so the 2 points left over in that example are not
    // carried on.
    order->m_nValue2 = order->m_nStep;
    ++order->m_nValue1;
    *group.label = GroupLabel(*group.route, *group.timeLeft);
    return static_cast<std::size_t>(order->m_nValue1) == path.size();
}

std::string CCommandGroupMove::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, order->m_strParam1, std::to_string(orders::TimeField(order->m_nTime)),
                  std::to_string(order->m_nRoute)});
}

std::unique_ptr<CGameOrder> CCommandGroupMove::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    std::int32_t route = 0;
    // A move is recorded with at least one step; an empty path is no move.
    if (!orders::SplitOrderLine(rest, 4, fields) || !orders::IsValidId(fields[0]) || fields[1].empty() ||
        !orders::ParseTime(fields[2], time) || !orders::ParseQuantity(fields[3], route) || route > 0xFFFF)
        return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nTime = time;
    item->m_nRoute = static_cast<std::uint16_t>(route);
    // Set as in AddOrder, so the first step of a loaded move is measured from its start time.
    item->m_nValue2 = time;
    return item;
}

bool CCommandGroupMove::CanSend() {
    CGameModel* model = TheModel();
    const Group group = Subject();
    // The qualified call is needed: CCommandFleetSend overrides IsEnabled with a call to CanSend,
    // so a virtual call would recurse without end.
    return model != nullptr && CCommandGroupMove::IsEnabled() &&
           model->GetMapRoute(*group.x, *group.y) != nullptr && *group.timeLeft > 0;
}

// Leaves m_strSteps, m_nRouteNumber and m_nStartTime ready for WalkSteps. The caller must have
// checked TheModel, as CCommandFleetSend::StartCommand does.
bool CCommandGroupMove::ChooseRoute(const Group& group) {
    CGameModel* model = TheModel();
    std::unique_ptr<CListMapObject> routes = model->CreateListRoutesOnPoint(*group.x, *group.y);
    if (routes == nullptr) return false;
    CGameObject* chosen = Prompt().SelectGroup(*routes, "Select Route");
    if (chosen == nullptr || chosen->m_nKind != KIND_ROUTE) return false;
    const auto* route = static_cast<const CGameRoute*>(chosen);
    m_nRouteNumber = route->m_nNumber;
    m_strSteps = route->GetPathFrom(*group.x, *group.y);
    m_nStartTime = static_cast<std::int16_t>(kTurnTime - *group.timeLeft);
    return true;
}

// Walks as much of m_strSteps as fits into the turn. Starting at time 15 with steps of 3 units,
// the first ends at 18 and the second would end at 21, past 20, so one step stands.
bool CCommandGroupMove::WalkSteps(const Group& group) {
    CGameModel* model = TheModel();
    int used = m_nStartTime;
    std::size_t made = 0;
    for (; made < m_strSteps.size(); ++made) {
        const char letter = m_strSteps[made];
        if (!IsStepLetter(letter)) break;
        short x = *group.x;
        short y = *group.y;
        MoveToDirection(&x, &y, letter);
        // An impassable cell ends the walk as the time limit does: the steps made stand.
        const int k = StepCost(MoveCost(x, y), *group.speed);
        if (k < 0 || used + k > kTurnTime) break;
        used += k;
        StepGroup(*model, group, letter, true, static_cast<std::int16_t>(kTurnTime - used));
        AfterMapStep(group);
    }
    if (made == 0) {
        m_strSteps.clear();
        platform::ShowMessage("Not enough time for move");
        return false;
    }
    // Cuts the path to the steps made, so the item recorded later matches where the group stands.
    m_strSteps.resize(made);
    return true;
}

// Enters point mode as StartCommand does, but keeps m_nStartTime, which holds the time before the
// first walked step; taking it again here would record too late a start.
void CCommandGroupMove::ContinueAsMove(const Group& group) {
    RefreshPicture(group);
    Views().StartPointMode(group.object);
    Views().CenterOn(*group.x, *group.y);
    COrderSystem* system = OrderSystem();
    m_pEarlierOrder = system != nullptr ? system->FindOrder(m_nCode, group.object->GetId()) : nullptr;
    m_bEarlierPlanned = false;
}
