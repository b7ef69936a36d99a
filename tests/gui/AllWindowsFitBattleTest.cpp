// The battle simulation, its unit dialog, and the replay of the turn's battle
// with its fighter panels and its result.

#include <QDialog>

#include "AllWindowsFit.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/IGameHost.h"
#include "ui/ModalRun.h"
#include "ui/battle/CDlgBattleWarrior.h"
#include "ui/battle/CDlgGroundBattle.h"
#include "ui/battle/CDlgGroundBattleSimulation.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"

namespace {

using namespace frame;

// The replay with its two fighter panels after a few events, then its result.
int LookAtReplay(AllWindowsFit& t, QDialog& dialog) {
    auto* replay = qobject_cast<CDlgGroundBattle*>(&dialog);
    if (!replay) return int(QDialog::Rejected);
    t.Look(dialog);
    // Moves the replay on before the panels are looked at; a panel that is null or hidden after
    // that is passed over without a failure.
    for (int i = 0; i < 6; ++i) replay->OnStep();
    for (CDlgBattleWarrior* panel : {replay->PanelA(), replay->PanelB()})
        if (panel && panel->isVisible()) t.Look(*panel);
    {
        // In the replay row the hook in force is this very function, which would reject the result
        // dialog unlooked because the cast above fails. OnResult therefore runs under a hook of
        // its own, which ends with this block.
        CScopedModalHook result([&t](QDialog& shown) {
            t.Look(shown);
            shown.hide();
            return int(QDialog::Rejected);
        });
        replay->OnResult();
    }
    dialog.hide();
    return int(QDialog::Rejected);
}

// The simulation with the last army of each side, attacking, on the first
// surface, run to its result and replayed.
int RunSimulation(AllWindowsFit& t, QDialog& dialog) {
    auto* simulation = qobject_cast<CDlgGroundBattleSimulation*>(&dialog);
    // The replay that OnViewBattle opens comes back through the same hook, so it is told apart
    // before the branch below, which would only look at it and never step it.
    if (qobject_cast<CDlgGroundBattle*>(&dialog)) return LookAtReplay(t, dialog);
    if (!simulation) {
        t.Look(dialog);
        dialog.hide();
        return int(QDialog::Rejected);
    }
    CGroundBattleSimForm& form = simulation->Form();
    for (auto side : {CGroundBattleSimForm::kYour, CGroundBattleSimForm::kEnemy}) {
        // The size is cast to int before the subtraction: three armies give index 2, and an empty
        // list gives -1, not a huge unsigned number.
        form.ChooseArmy(side, int(form.State(side).m_Armies.size()) - 1);
        form.ChooseOrder(side, 2);
        form.ChooseSurface(side, 0);
    }
    EXPECT_TRUE(form.CanSimulate());
    // Dialogs raised by these two calls enter this function again while this one is still on the
    // stack; the simulation is hidden only when both have returned.
    simulation->OnSimulation();
    simulation->OnViewBattle();
    dialog.hide();
    return int(QDialog::Rejected);
}

TEST_P(AllWindowsFit, BattleDialogs) {
    Check({
        {"Battle > Ground Battle Simulation", [](AllWindowsFit& t) { t.Command(ID_BATTLE_GROUND); }},
        {"Ground Battle Simulation: Add unit",
         [](AllWindowsFit& t) {
             // The simulation itself is not looked at here. The dialog that OnAddUnit raises comes
             // to this same hook, fails the cast and is the one looked at.
             CScopedModalHook open([&t](QDialog& dialog) {
                 if (auto* simulation = qobject_cast<CDlgGroundBattleSimulation*>(&dialog))
                     simulation->OnAddUnit(CGroundBattleSimForm::kYour);
                 else
                     t.Look(dialog);
                 dialog.hide();
                 return int(QDialog::Rejected);
             });
             t.Command(ID_BATTLE_GROUND);
         }},
        {"Ground Battle Simulation run: its result and its replay",
         [](AllWindowsFit& t) {
             CScopedModalHook run([&t](QDialog& dialog) { return RunSimulation(t, dialog); });
             t.Command(ID_BATTLE_GROUND);
         }},
        {"the turn's battle replayed, with its panels and its result",
         [](AllWindowsFit& t) {
             CScopedModalHook replay([&t](QDialog& dialog) { return LookAtReplay(t, dialog); });
             // Needs at least one battle in the demo world's list, as the first is taken.
             CGameBattle* battle = *t.Model().m_ListBattle.begin();
             Reg().m_pHost->ShowDetails(IGameHost::DetailsDialog::BattleReplay, battle, "");
         }},
    });
}

}  // namespace
