// The demo world gives the popups what a player tries first: a spy group, an
// army of a recruit, an elite and a caravan whose units submenu shows their
// three icons, and a crowded own cell. The army's popup with its units
// submenu is rendered offscreen (kept as a PNG when TELONI_SHOT_DIR names a
// folder).

#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>

#include "FrameWorld.h"
#include "MakeDemoWorld.h"
#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/CObjectMenu.h"
#include "ui/frame/PopupRun.h"
#include "ui/ModalRun.h"
#include "ui/views/CViewTactic.h"

namespace {

using DemoWorldPopup = FrameWorld;

TEST_F(DemoWorldPopup, TheMixedCompanyShowsItsUnitsWithTheirIcons) {
    MakeDemoWorld(dir.path());
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    CGameModel& model = *frame->GetGameModel();
    CGameArmy* army = model.GetArmy("telg8");
    ASSERT_NE(army, nullptr);

    QImage shot;
    CScopedPopupHook hook([&shot](QMenu& menu, const QPoint&) -> QAction* {
        auto* units = dynamic_cast<CObjectMenu*>(menu.actions().back()->menu());
        EXPECT_NE(units, nullptr);
        if (!units) return nullptr;
        std::vector<int> icons;
        for (const QAction* entry : units->actions()) icons.push_back(CObjectMenu::IconIndex(CObjectMenu::ObjectOf(entry)));
        EXPECT_EQ(icons, (std::vector<int>{0, 4, 6}));
        menu.adjustSize();
        units->adjustSize();
        menu.setActiveAction(menu.actions().back());
        units->setActiveAction(units->actions().front());
        const QPixmap top = menu.grab(), sub = units->grab();
        shot = QImage(top.width() + sub.width(), std::max(top.height(), sub.height()), QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, top);
        painter.drawPixmap(top.width(), top.height() - sub.height() > 0 ? top.height() - sub.height() : 0, sub);
        return nullptr;
    });
    frame->ShowArmyMenu(army, 0, 0);
    ASSERT_FALSE(shot.isNull());
    if (const char* folder = std::getenv("TELONI_SHOT_DIR"))
        shot.save(QString::fromLocal8Bit(folder) + "/army-popup.png");

    // The spy group, and the capital with its guard and caravans.
    EXPECT_TRUE(model.GetArmy("teln6")->IsSpyGroup());
    const CGameCity* capital = model.GetCity("tel1");
    ASSERT_NE(capital, nullptr);
    const CListMapObject* moving = model.m_GameMap.GetListMoveObject(capital->m_nX, capital->m_nY);
    ASSERT_NE(moving, nullptr) << capital->m_nX << "," << capital->m_nY;
    EXPECT_GE(moving->CountObjects(), 1);
    int trees = 0;
    {
        CScopedModalHook tree([&trees](QDialog& dialog) {
            trees += dialog.windowTitle() == "  Select object";
            return int(QDialog::Rejected);
        });
        CViewTactic* view = frame->GetViewTactic();
        view->Geometry().SetCurrentCell(capital->m_nX, capital->m_nY);
        EXPECT_EQ(view->ShowMenuAtCell(QPoint(0, 0)), 1);
    }
    EXPECT_EQ(trees, 1);
}

}  // namespace
