// The information dialogs on the demo world, driven through the modal hook:
// the encyclopedia menus, opening types from the trees and the view buttons,
// the army pager, the close keys, and the pictures each dialog draws.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoWorldSuite.h"
#include "DialogDriving.h"
#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/ModalRun.h"
#include "ui/frame/CFrameDialogs.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/FrameCommands.h"
#include "ui/info/CDlgInfoArmy.h"
#include "ui/info/CDlgInfoFleet.h"
#include "ui/info/CDlgInfoMapPoint.h"
#include "ui/info/CDlgInfoShip.h"
#include "ui/info/CDlgInfoUnit.h"
#include "ui/info/CDlgLexariumBase.h"
#include "ui/info/CTypeInfoTexts.h"
#include "ui/info/TypeInfoDialogs.h"

namespace {

// The first entry of a collection that the test wants.
template <class Map, class Wanted>
auto First(const Map& map, Wanted wanted) -> decltype(*map.begin()) {
    // Collections iterate as plain object pointers, in the collection's own order, so the result
    // is borrowed from the model.
    for (auto* entry : map)
        if (wanted(entry)) return entry;
    // A null result means the demo world has no such entry; callers must check it before use.
    return nullptr;
}

// Opens the demo game in a real main frame for each test. Dialogs run through a CScopedModalHook
// that the test installs: its callback drives the dialog and its return value stands for the
// result, so nothing waits for a user.
class InfoDialogsTest : public DemoWorldSuite {
protected:
    void SetUp() override {
        frame = std::make_unique<CMainFrame>(folder->path());
        ASSERT_TRUE(frame->InitFrame());
        ASSERT_TRUE(frame->OpenLastGame());
        // The model is there only after OpenLastGame, and the pointer is borrowed from the
        // registry. A failed ASSERT in SetUp keeps the test body from running.
        model = registry->m_pGameModel;
        ASSERT_NE(model, nullptr);
    }

    // The tree item of that text anywhere in the tree.
    static QTreeWidgetItem* Item(QTreeWidget* tree, const QString& text) {
        // Searches all levels, not just the roots, and takes the first hit if a text occurs twice.
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    static QString Text(QDialog& dialog, const char* key) {
        auto* label = dialog.findChild<QLabel*>(key);
        // A missing label yields a text that no expectation matches, so the test fails on a
        // comparison and not on a null pointer.
        return label ? label->text() : QString("<none>");
    }

    // Members are destroyed in reverse order, so the frame goes before the message script and the
    // registry it works with.
    CScopedRegistry registry;
    ScriptedMessages messages;
    std::unique_ptr<CMainFrame> frame;
    CGameModel* model = nullptr;
};

TEST_F(InfoDialogsTest, LexariumMenusOpenTheirTrees) {
    struct Case {
        int id;
        const char* title;
        QStringList roots;
    };
    const Case cases[] = {
        {frame::ID_LEXARIUM_CIVILIZATION, "  Lexarium - Civilization", {"Sciences", "Buildings", "Resources"}},
        {frame::ID_LEXARIUM_PLANET, "  Lexarium - Planet", {"Surfaces", "Natural Resources"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QStringList titles, roots;
        CScopedModalHook hook([&](QDialog& dialog) {
            titles << dialog.windowTitle();
            auto* tree = dialog.findChild<QTreeWidget*>("tree");
            // Without a tree the loop ends at once and roots stays empty, which fails the
            // comparison below.
            for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) roots << tree->topLevelItem(i)->text(0);
            return 0;
        });
        frame->OnCommand(c.id);
        // Comparing with a one-element list also proves that the command opened exactly one
        // dialog.
        EXPECT_EQ(titles, QStringList{c.title});
        EXPECT_EQ(roots, c.roots);
    }
    EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
}

TEST_F(InfoDialogsTest, EnterOnAScienceOpensItsDialogAndTheEncyclopediaStays) {
    const CGameScience* science = *model->m_MapScience.begin();
    const QString name = QString::fromStdString(science->m_strName);
    QStringList opened;
    // Starts at -1 so that the final check for 0 fails if the hook never met the encyclopedia.
    int lexariumCloses = -1;
    // The hook is entered again while it is still running: a key press on a science opens a second
    // dialog inside the first call. The cast tells the encyclopedia from the dialogs it opens.
    CScopedModalHook hook([&](QDialog& dialog) {
        if (auto* lexarium = dynamic_cast<CDlgLexariumBase*>(&dialog)) {
            CloseCounter closes(dialog);
            QTreeWidget* tree = lexarium->Tree();
            tree->setCurrentItem(Item(tree, "Natural"));
            PressKey(tree, Qt::Key_Return);  // a group: nothing
            tree->setCurrentItem(Item(tree, name));
            PressKey(tree, Qt::Key_Return);
            // Qt reports the main key as Key_Return and the keypad key as Key_Enter. Both must
            // work, hence the same title twice in the expected list.
            PressKey(tree, Qt::Key_Enter);
            lexariumCloses = closes.closes;
            return 0;
        }
        opened << dialog.windowTitle();
        return 0;
    });
    frame->OnCommand(frame::ID_LEXARIUM_CIVILIZATION);
    EXPECT_EQ(opened, (QStringList{"  Science - " + name, "  Science - " + name}));
    EXPECT_EQ(lexariumCloses, 0);
}

TEST_F(InfoDialogsTest, ViewButtonOpensTheResourceOverTheScienceDialog) {
    CGameScience* science = nullptr;
    for (CGameScience* s : model->m_MapScience)
        if (!s->m_strNewResource.empty() && !science) science = s;
    // The test needs a science that brings a new resource, since view0 has nothing to open
    // otherwise.
    ASSERT_NE(science, nullptr);
    const CGameResource* resource = model->GetResource(science->m_strNewResource);
    ASSERT_NE(resource, nullptr);
    QStringList opened;
    QDialog* scienceDialog = nullptr;
    QObject* resourceParent = nullptr;
    CScopedModalHook hook([&](QDialog& dialog) {
        opened << dialog.windowTitle();
        if (!scienceDialog) {
            // Must be set before the click: the click runs this hook again for the resource
            // dialog, and a null pointer would send that call into this branch too.
            scienceDialog = &dialog;
            // In a QDialog an auto-default button can take the Enter key, which would open the
            // resource when Enter is pressed.
            EXPECT_FALSE(dialog.findChild<QPushButton*>("view0")->autoDefault());
            EXPECT_TRUE(Click(dialog, "view0"));
        } else {
            resourceParent = dialog.parent();
        }
        return 0;
    });
    RunTypeInfoDialog({InfoDialogKind::Science, "  Science - ", science}, frame.get());
    EXPECT_EQ(opened, (QStringList{QString::fromStdString("  Science - " + science->m_strName),
                                   QString::fromStdString("  Resource - " + resource->m_strName)}));
    // Only addresses are compared; neither dialog is used after its run has ended.
    EXPECT_EQ(resourceParent, scienceDialog);
}

TEST_F(InfoDialogsTest, ArmyPagerStepsRightAndNotLeftOfTheFirstUnit) {
    CGameArmy* army = nullptr;
    int count = 0;
    for (CGameArmy* a : model->m_MapArmy) {
        int people = 0;
        const int units = model->GetArmyPeople(a->m_strId, people);
        // The army needs two units or more, or "next" would have no page to go to. Army and count
        // are set together, so the count belongs to the chosen army.
        if (units >= 2 && !army) army = a, count = units;
    }
    ASSERT_NE(army, nullptr);
    QStringList pages;
    CScopedModalHook hook([&](QDialog& dialog) {
        // The pager is read three times: on opening, after "previous" and after "next". With 3
        // units that gives "1 Unit from 3", "1 Unit from 3", "2 Unit from 3".
        pages << Text(dialog, "Pager");
        Click(dialog, "previous");
        pages << Text(dialog, "Pager");
        Click(dialog, "next");
        pages << Text(dialog, "Pager");
        return 0;
    });
    frame->ShowArmyInfo(army);
    const QString first = QString("1 Unit from %1").arg(count), second = QString("2 Unit from %1").arg(count);
    EXPECT_EQ(pages, (QStringList{first, first, second}));
}

TEST_F(InfoDialogsTest, EnterClosesAnInformationDialog) {
    CGameFleet* fleet = *model->m_MapFleet.begin();
    bool closed = false;
    CScopedModalHook hook([&](QDialog& dialog) {
        CloseCounter closes(dialog);
        PressKey(&dialog, Qt::Key_Return);
        // The counter lives only inside the hook, so its verdict is carried out in a flag. That
        // flag starts false, so a dialog that never opens fails the test as well.
        closed = closes.closes == 1;
        return dialog.result();
    });
    frame->ShowFleetInfo(fleet);
    EXPECT_TRUE(closed);
}

// Each kind of dialog on the demo world draws its pictures: the picture area
// differs from the plain background. With TELONI_DIALOG_SHOTS set to a folder
// the renders are saved there to be looked at.
TEST_F(InfoDialogsTest, EachDialogDrawsItsPictures) {
    // The types are picked by property or by the first letter of their code, so the test depends
    // on no particular entry of the demo world.
    CGameBuildingType* city = First(model->m_MapBuildingType, [](CGameBuildingType* t) { return !t->IsNonCityBuilding() && t->m_strCode[0] != '0'; });
    CGameBuildingType* road = First(model->m_MapBuildingType, [](CGameBuildingType* t) { return t->IsNonCityBuilding(); });
    CGameResource* weapon = First(model->m_MapResource, [](CGameResource* r) { return r->m_strCode[0] == 'w'; });
    CGameResource* hull = First(model->m_MapResource, [](CGameResource* r) { return r->IsShipHull(); });
    CGameResource* mineral = First(model->m_MapResource, [](CGameResource* r) { return r->m_strCode[0] == 'x'; });
    CGameSurfaceType* surface = *model->m_MapSurfaceType.begin();
    CGameScience* science = *model->m_MapScience.begin();
    const InfoDialogChoice types[] = {
        {InfoDialogKind::Building, "  City Building Type - ", city},
        {InfoDialogKind::NonCityBuilding, "  Non-City Building Type - ", road},
        {InfoDialogKind::Resource, "  Resource - ", weapon},
        {InfoDialogKind::ShipHull, "  Ship Hull - ", hull},
        {InfoDialogKind::Mineral, "  Natural resource - ", mineral},
        {InfoDialogKind::Surface, "  SurfaceType - ", surface},
        {InfoDialogKind::Science, "  Science - ", science},
    };
    const char* shots = std::getenv("TELONI_DIALOG_SHOTS");
    int shown = 0;
    CScopedModalHook hook([&](QDialog& dialog) {
        dialog.resize(dialog.size());
        // grab renders the widget into a pixmap without needing it on screen.
        const QImage image = dialog.grab().toImage();
        const QColor background = dialog.palette().color(QPalette::Window);
        // The picture frame's inside, where every dialog draws.
        int drawn = 0;
        // Samples from 1/20 to 1/4 of each side. A 400 by 300 dialog gives x 20 to 99 and y 15 to
        // 74, 4800 pixels, of which more than 100 must differ from the background.
        for (int y = image.height() / 20; y < image.height() / 4; ++y)
            for (int x = image.width() / 20; x < image.width() / 4; ++x)
                if (image.pixelColor(x, y) != background) ++drawn;
        EXPECT_GT(drawn, 100) << dialog.windowTitle().toStdString();
        // Files are numbered in the order the dialogs open, so 1.png is the city building. The
        // counter moves only when renders are saved.
        if (shots) image.save(QString("%1/%2.png").arg(shots).arg(++shown));
        return 0;
    });
    for (const InfoDialogChoice& choice : types) {
        // Catches a kind that the searches above did not find before its dialog is run with a null
        // object.
        ASSERT_NE(choice.object, nullptr);
        RunTypeInfoDialog(choice, frame.get());
    }
    CGameArmy* army = *model->m_MapArmy.begin();
    frame->ShowArmyInfo(army);
    frame->ShowFleetInfo(*model->m_MapFleet.begin());
    CDlgInfoUnit unit(frame.get());
    // These three dialogs are run directly, so their subject has to be set before DoModal.
    unit.m_pUnit = model->m_MapUnit.GetFirstUnit(army->m_strId);
    unit.DoModal();
    CDlgInfoShip ship(frame.get());
    ship.m_pShip = *model->m_MapShip.begin();
    ship.DoModal();
    CDlgInfoMapPoint point(frame.get());
    // The army's own cell is used, so the point lies on the map and has a group on it.
    point.m_nX = army->m_nX;
    point.m_nY = army->m_nY;
    point.DoModal();
    EXPECT_TRUE(messages.Empty()) << ::testing::PrintToString(messages.Texts());
}

}  // namespace
