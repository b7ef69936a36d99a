// The training, building and upgrade dialogs on the screen (offscreen): what
// they show, how the player's clicks act, what the prompt answers, and their
// pictures: the medals, the money icons and the unit's layers.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "DialogDriving.h"
#include "MoveWorld.h"
#include "UnitOrderWorld.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnit.h"
#include "orders/CListChoice.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/orderdialogs/CDialogPrompt.h"
#include "ui/orderdialogs/CDlgSelectNoneCityBuilding.h"
#include "ui/orderdialogs/CDlgTrainingExperience.h"
#include "ui/orderdialogs/CDlgUnitUpgrade.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// Runs the training, building and upgrade dialogs through CDialogPrompt on a world whose pictures
// are plain fields of one colour. PictureWorld assigns the colours and the fixture loads them into
// the registry, so a single pixel of a grabbed dialog tells which picture lies on top. Hooks play
// the player while a dialog runs; afterwards the tests compare the prompt's return value and
// output arguments with the model. The medal strip is checked directly, without a dialog.
constexpr QRgb kSword = 0x0000FF;
constexpr QRgb kMail = 0xFF0000;
constexpr QRgb kBare = 0x00FF00;
// This is red 0, green 200, blue 0, which differs from the full green of the bare figure, so the
// two cannot be mistaken for each other within the tolerance of Near.
constexpr QRgb kMoney = 0x00C800;

// Extends the unit-order world with one picture for the weapon "w1" and one for the armour "a1".
// The bitmap entry names a file and the picture of the same name supplies its colour, so both
// lists have to be extended together.
World PictureWorld() {
    World w = UnitOrderWorld();
    w.bitmaps.push_back({.key = "w1", .file = "w1"});
    w.bitmaps.push_back({.key = "a1", .file = "a1"});
    w.pictures.push_back({.name = "w1", .rgb = kSword});
    w.pictures.push_back({.name = "a1", .rgb = kMail});
    // The pictures "sys9" and "sys1" are looked up and recoloured in place rather than added, and
    // the names not found are left alone.
    for (rec::Picture& picture : w.pictures) {
        if (picture.name == "sys9") {
            picture.height = 252;
            picture.rgb = kBare;
        }
        if (picture.name == "sys1") picture.rgb = kMoney;
    }
    return w;
}

class UnitDialogs : public MoveWorldTest {
protected:
    // The world has to be open before the bitmaps are read, and they are read before the registry
    // offers them to the dialogs. EXPECT is used because a fatal ASSERT cannot stand in a
    // constructor.
    UnitDialogs() {
        Open(PictureWorld());
        EXPECT_TRUE(pictures.ReadBitmaps());
        reg->m_pScreenBitmap = &pictures;
    }
    // Clears the entry before the member it points to is destroyed.
    ~UnitDialogs() override { reg->m_pScreenBitmap = nullptr; }

    // Can be called several times during one run, which lets a test compare the picture before and
    // after a click.
    static QImage Shot(QDialog& dialog) {
        dialog.show();
        return dialog.grab().toImage();
    }
    // Takes a point in widget pixels and scales it to the device pixels of the grabbed image.
    static QColor At(const QImage& shot, QPoint point) { return shot.pixelColor(point * shot.devicePixelRatio()); }
    // The screen may keep fewer bits per colour than the picture.
    static bool Near(const QColor& shown, QRgb drawn) {
        // The conversion ignores the alpha byte, so the constants can leave it at zero. As an
        // example of the tolerance, a green of 200 kept in five bits is 25 and widens back to 206,
        // which is 6 off and still accepted.
        const QColor want(drawn);
        return std::abs(shown.red() - want.red()) <= 8 && std::abs(shown.green() - want.green()) <= 8 &&
               std::abs(shown.blue() - want.blue()) <= 8;
    }
    // The label is used without a null check, so the name must exist in the dialog.
    static QString Text(QDialog& dialog, const char* name) { return dialog.findChild<QLabel*>(name)->text(); }

    CScreenBitmap pictures;
    CDialogPrompt dialogs{nullptr};
};

TEST_F(UnitDialogs, TheMedalStripHasEightPicturesOnAGreenKey) {
    const QImage strip = CDlgTrainingExperience::MedalStrip();
    ASSERT_EQ(strip.size(), QSize(128, 16));
    EXPECT_EQ(strip.pixelColor(0, 0), QColor(0, 255, 0));
    // The strip is 128 pixels wide, eight cells of 16. Cells 0 to 6 must contain something other
    // than the green key, and cell 7 must be entirely green.
    for (int image = 0; image < 8; ++image) {
        int drawn = 0;
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y) drawn += strip.pixelColor(image * 16 + x, y) != QColor(0, 255, 0);
        EXPECT_EQ(drawn > 0, image != 7) << image;
    }
    // The levels differ, and green is the transparent colour of the icons.
    EXPECT_NE(strip.copy(0, 0, 16, 16), strip.copy(80, 0, 16, 16));
    const QImage icon = CDlgTrainingExperience::MedalIcons()[0].pixmap(16, 16).toImage();
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

TEST_F(UnitDialogs, TrainingTogglesOnDoubleAndRightClicksAndAnswersTheTickOrder) {
    CListMapObject ticked;
    QImage shot;
    QPoint icon;
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Training experience");
        auto* list = running.findChild<CListCtrlColumns*>("list");
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(1, 1), "7/3");
        EXPECT_EQ(list->GetFocusedItem(), 0);
        EXPECT_EQ(Text(running, "money"), "900");
        shot = Shot(running);
        // The position is worked out inside the hook, where the dialog is at hand, and the pixel
        // is tested after the prompt has returned.
        icon = CDialogUnits(running).ToPixels(90, 19);
        EXPECT_TRUE(::Click(running, "ok"));  // nothing ticked: stays open
        EXPECT_EQ(running.result(), 0);
        list->setCurrentItem(list->topLevelItem(1));
        // The signal carries the centre of row 1 as its position, as a real right click on that
        // row would.
        emit list->customContextMenuRequested(list->visualItemRect(list->topLevelItem(1)).center());
        EXPECT_EQ(Text(running, "cost"), "200");
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        // The right click ticked row 1 for 200, and the double click on row 0 adds 10.
        EXPECT_EQ(Text(running, "cost"), "210");
        ::Click(running, "ok");
        return running.result();
    });
    EXPECT_TRUE(dialogs.AskTrainingExperience(*model->GetArmy("abcg1"), ticked));
    ASSERT_EQ(ticked.GetCount(), 2u);
    // The unit ticked first heads the answer although it stands second in the list, so the order
    // of ticking is kept and not the order of rows.
    EXPECT_EQ(ticked.GetHead(), model->GetUnit("abcn4"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select training unit(s)."});
    EXPECT_TRUE(Near(At(shot, icon + QPoint(7, 7)), kMoney));
}

TEST_F(UnitDialogs, TheBuildingPickerShowsTheCostAndAnswersTheTypeAndTheName) {
    // The building is marked unfinished before the choices are collected for cell (6, 8).
    model->GetBuilding("abc51")->m_bFinished = 0;
    CListChoice choices;
    choices.AddBuildingsOutsideCity(6, 8);
    std::string name;
    QImage shot;
    QPoint icon;
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Select building for build");
        EXPECT_EQ(Text(running, "label"), "Produtivity of your unit 10");
        auto* list = running.findChild<QListWidget*>("list");
        EXPECT_EQ(list->count(), 2);
        // The first row costs nothing and needs no resource. The second, chosen further down,
        // costs 30 and 10 Timber, so the labels have to follow the selection.
        EXPECT_EQ(Text(running, "cost"), "0");
        EXPECT_EQ(Text(running, "resource"), "none");
        EXPECT_EQ(Text(running, "city"), "Rome");
        auto* materials = running.findChild<CListCtrlColumns*>("materials");
        EXPECT_EQ(materials->GetItemText(0, 0) + " " + materials->GetItemText(0, 1), "Timber 50");
        list->setCurrentRow(1);
        EXPECT_EQ(Text(running, "cost"), "30");
        EXPECT_EQ(Text(running, "resource"), "Timber");
        EXPECT_EQ(Text(running, "quantity"), "10");
        auto* edit = running.findChild<QLineEdit*>("name");
        EXPECT_EQ(edit->text(), "Tower House");
        edit->clear();
        // The text is typed rather than set so that it passes through the field's input handling,
        // which drops the "#" and leaves "Lookout".
        TypeInto(edit, "Look#out");
        shot = Shot(running);
        icon = CDialogUnits(running).ToPixels(64, 32);
        ::Click(running, "ok");
        return running.result();
    });
    // The answer comes in two parts: the picked object is returned, here a building type, and the
    // edited name is written to the last argument.
    CGameObject* picked = dialogs.SelectNoneCityBuilding(choices, *model->GetCity("abc1"),
                                                         "Produtivity of your unit 10", name);
    EXPECT_EQ(picked, model->GetBuildingType("t2"));
    EXPECT_EQ(name, "Lookout");
    EXPECT_TRUE(Near(At(shot, icon + QPoint(7, 7)), kMoney));
    CScopedModalHook cancel([](QDialog& running) {
        ::Click(running, "cancel");
        return running.result();
    });
    // The same choices serve a second run, and cancelling returns a null pointer.
    EXPECT_EQ(dialogs.SelectNoneCityBuilding(choices, *model->GetCity("abc1"), "", name), nullptr);
}

TEST_F(UnitDialogs, UpgradeComposesThePictureFromTheItemsAndAnswersTheEditedCopy) {
    CGameUnit* veterans = model->GetUnit("abcu9");
    CGameUnit upgraded;
    std::vector<QColor> layers;
    CScopedModalHook hook([&](QDialog& running) {
        auto& dialog = static_cast<CDlgUnitUpgrade&>(running);
        EXPECT_EQ(running.windowTitle(), "  Unit Upgrade");
        // The sampled point lies inside the unit's picture, where weapon, armour and bare figure
        // overlap. It is sampled three times, so the topmost layer decides the colour.
        const QPoint middle = dialog.PicturePoint() + QPoint(24, 18);
        layers.push_back(At(Shot(running), middle));
        auto* weapons = running.findChild<CListCtrlColumns*>("weapons");
        EXPECT_EQ(weapons->GetItemText(2, 0) + " " + weapons->GetItemText(2, 1), "Sword 6");
        weapons->setCurrentItem(weapons->topLevelItem(0));  // no weapon
        layers.push_back(At(Shot(running), middle));
        EXPECT_EQ(Text(running, "weapon"), "no Weapon");
        // Taking the weapon off returns one sword for each of the ten people to the stock shown,
        // so 6 becomes 16.
        EXPECT_EQ(weapons->GetItemText(2, 1), "16");
        auto* armor = running.findChild<CListCtrlColumns*>("armor");
        armor->setCurrentItem(armor->topLevelItem(1));
        // With the weapon gone the bare figure showed; choosing the armour in row 1 covers it with
        // the mail colour.
        layers.push_back(At(Shot(running), middle));
        auto* people = running.findChild<CUpDown*>("people");
        people->stepBy(+1);  // no more mail in the city
        EXPECT_EQ(people->Pos(), 10);
        people->stepBy(-1);
        EXPECT_EQ(people->Pos(), 9);
        ::Click(running, "upgrade");
        return running.result();
    });
    EXPECT_TRUE(dialogs.AskUnitUpgrade(*veterans, *model->GetCity("abc1"), upgraded));
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_TRUE(Near(layers[0], kSword));
    EXPECT_TRUE(Near(layers[1], kBare));
    EXPECT_TRUE(Near(layers[2], kMail));
    EXPECT_EQ(upgraded.m_nPeople, 9);
    EXPECT_EQ(upgraded.m_strWeaponCode, "");
    EXPECT_EQ(upgraded.m_strArmorCode, "a1");
    // The edits go to the separate copy. The unit in the model keeps its ten people and its sword
    // even after the upgrade was confirmed.
    EXPECT_EQ(veterans->m_nPeople, 10);
    EXPECT_EQ(veterans->m_strWeaponCode, "w1");
    CScopedModalHook close([](QDialog& running) {
        running.reject();
        return running.result();
    });
    EXPECT_FALSE(dialogs.AskUnitUpgrade(*veterans, *model->GetCity("abc1"), upgraded));
}

}  // namespace
