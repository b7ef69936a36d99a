#pragma once
// What the army and fleet moves share: the planning of a move click by click
// on the model, its recording as one item, the replay of an item one step per
// time step, and the move line. The twins supply the group, its move costs and
// what follows a step.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameModel;
class CGameObject;

class CCommandGroupMove : public CCommand {
public:
    // The replay's first time step after the turn: only a final 'U' is made then.
    static constexpr int kLastTimeStep = 20;
    static constexpr char kUnloadLetter = 'U';

    // Time units of a step onto a cell of that cost: the cost divided by the
    // speed, rounded up; -1 when no step is possible (an impassable cell, no speed).
    static int StepCost(int cost, int speed);
    // The letters of a path that are steps on the map (a final 'U' is none).
    static std::string StepLetters(const std::string& path);

    bool IsEnabled() override;
    void StartCommand() override;
    void SetMapPoint(std::int32_t x, std::int32_t y, bool stepBack) override {
        m_nX = x;
        m_nY = y;
        m_bStepBack = stepBack ? 1 : 0;
    }
    bool OnMapPoint() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    // The clicked cell and the step-back flag, set before OnMapPoint.
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_bStepBack = 0;
    std::string m_strSteps;
    std::uint16_t m_nRouteNumber = 0;
    std::int16_t m_nStartTime = 0;
    CGameOrder* m_pEarlierOrder = nullptr;

protected:
    using CCommand::CCommand;

    // The fields of an army or a fleet that a move reads and writes.
    struct Group {
        CGameObject* object = nullptr;
        std::int16_t* x = nullptr;
        std::int16_t* y = nullptr;
        std::int16_t* timeLeft = nullptr;
        std::int16_t* speed = nullptr;
        std::uint16_t* route = nullptr;
        std::string* label = nullptr;
        std::int32_t ready = 0;
        explicit operator bool() const { return object != nullptr; }
    };

    // Armies and fleets carry the move fields under the same names.
    template <class TGroup>
    static Group ViewOf(TGroup* group) {
        Group view;
        if (group == nullptr) return view;
        view.object = group;
        view.x = &group->m_nX;
        view.y = &group->m_nY;
        view.timeLeft = &group->m_nTimeLeft;
        view.speed = &group->m_nSpeed;
        view.route = &group->m_nRouteNumber;
        view.label = &group->m_strLabel;
        view.ready = group->m_bReady;
        return view;
    }

    // An automatic move along a path route: one item of the remaining steps
    // from time 0, recorded without being applied.
    template <class TCommand, class TGroup>
    static void RecordRouteMove(TGroup* group, std::uint16_t routeNumber, const std::string& steps) {
        TCommand command(group);
        command.m_nRouteNumber = routeNumber;
        command.m_nStartTime = 0;
        command.m_strSteps = steps;
        command.AddOrder(1);
    }

    // The command's own group, and a group of the model by id (replay).
    virtual Group Subject() = 0;
    virtual Group Find(const std::string& id) = 0;
    virtual int MoveCost(int x, int y) const = 0;
    virtual void RefreshPicture(const Group& group) = 0;
    // What follows a forward click once the group stands on its new cell; the
    // result is OnMapPoint's.
    virtual bool AfterForwardStep(const Group& group) = 0;
    // A replayed letter that is no step (army: the final 'U'); true when handled,
    // with done saying whether the item is complete.
    virtual bool ReplayOtherLetter(const Group& /*group*/, CGameOrder& /*order*/, char /*letter*/,
                                   bool& /*done*/) {
        return false;
    }
    // After a step of the group on the map, made by a walk, a replay or recorded.
    virtual void AfterMapStep(const Group& /*group*/) {}
    // Fleets test the step limit before they look for the group.
    virtual bool StepLimitFirst() const { return false; }

    // One step of the group onto the neighbour along the letter, with the mark
    // hung into the cell it leaves and the time left it has afterwards.
    static void StepGroup(CGameModel& model, const Group& group, char letter, bool secondMark,
                          std::int16_t timeLeft);
    static void SetTimeLabel(const Group& group);

    // The sends along a path route. A route is hung into the group's cell and
    // the group has time left.
    bool CanSend();
    // The route chosen in the dialog: its number, its steps from the group's
    // cell and the start time are set. False when the player cancelled.
    bool ChooseRoute(const Group& group);
    // Walks the steps of the route as far as the time allows; the path keeps the
    // steps made. False, after "Not enough time for move", when none was made.
    bool WalkSteps(const Group& group);
    // After a walk the planning goes on as in a move.
    void ContinueAsMove(const Group& group);

private:
    bool StepForward(CGameModel& model, const Group& group);
    bool StepBack(CGameModel& model, const Group& group);
    // Shows the earlier move of the group with mark B (planned) or A (recorded).
    void ShowEarlierOrder(CGameModel& model, const Group& group, bool planned);

    // Whether the earlier move is drawn with mark B at present.
    bool m_bEarlierPlanned = false;
};
