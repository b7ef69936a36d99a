// The Recruit Unit and Create Ship pages in the city window: refusals under
// their captions, the notice of a city without free people, the designs kept
// in the game's files, and the pictures.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "CityWindowWorld.h"
#include "city/CCityFrame.h"
#include "city/CCityPropertyPageShip.h"
#include "city/CCityPropertyPageUnit.h"
#include "city/CCityPropertySheet.h"
#include "model/CGameModel.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnitType.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CMainFrame.h"

namespace {

class RecruitPagesTest : public CityWindowWorld {
protected:
    template <class Page>
    Page* OpenPage(int index) {
        if (!frame) Open();
        if (!OpenCity("abc1", index)) return nullptr;
        return static_cast<Page*>(Sheet()->GetPage(index));
    }
    static void Save(QWidget* widget, const char* name) {
        std::error_code error;
        std::filesystem::create_directories("/work/shots", error);
        if (!error) widget->grab().save(QString("/work/shots/") + name);
    }
};

TEST_F(RecruitPagesTest, RecruitRefusesUnderItsCaptionAndTypingStopsAtTheLimit) {
    auto* page = OpenPage<CCityPropertyPageUnit>(CCityPropertySheet::kUnit);
    ASSERT_NE(page, nullptr);
    const int limit = Model().GetCity("abc1")->GetRecruitLimit();
    ASSERT_GT(limit, 5);
    EXPECT_EQ(page->Figure("Weapon"), "no weapon");
    EXPECT_EQ(page->List(CUnitPageLogic::WEAPONS)->GetItemText(0, 0), "Iron");
    EXPECT_EQ(page->List(CUnitPageLogic::ARMOUR)->GetItemText(0, 0), "Food (6 per 1 human)");
    emit page->People()->Edited(QString::number(limit + 50));
    EXPECT_EQ(page->People()->Text(), QString::number(limit));
    emit page->People()->Edited("4");
    page->OnRecruit();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Unit must be greater than 5 people.");
    EXPECT_EQ(messages.Requests()[0].caption, "Create Unit");
    // Colonists: food in the armour slot.
    page->List(CUnitPageLogic::ARMOUR)->setCurrentItem(page->List(CUnitPageLogic::ARMOUR)->topLevelItem(0));
    page->OnChooseItem(CUnitPageLogic::ARMOUR);
    EXPECT_EQ(page->NameEdit()->text(), "Colonists");
    // The picture: background, the empty equipment cell, no layer for food.
    auto layers = [page] {
        std::vector<std::string> names;
        for (const CityPicture& p : page->Picture().pictures)
            names.push_back(p.name + ":" + std::to_string(p.srcX) + (p.keyed ? "k" : ""));
        return names;
    };
    EXPECT_EQ(layers(), (std::vector<std::string>{"sys9:288", "sys9:216k"}));
    page->List(CUnitPageLogic::WEAPONS)->setCurrentItem(page->List(CUnitPageLogic::WEAPONS)->topLevelItem(0));
    page->OnChooseItem(CUnitPageLogic::WEAPONS);
    EXPECT_EQ(page->NameEdit()->text(), "New Unit");
    EXPECT_EQ(layers(), (std::vector<std::string>{"sys9:288", "sys9:216k", "wa9:0k"}));
    Save(CityFrame(), "city-unit.png");
}

TEST_F(RecruitPagesTest, NoFreePeopleIsToldOncePerActivationNotByPainting) {
    Open();
    Model().GetCity("abc1")->m_nPeopleOther = 5000;
    auto* page = OpenPage<CCityPropertyPageUnit>(CCityPropertySheet::kUnit);
    ASSERT_NE(page, nullptr);
    Deliver();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"There are no people available."});
    EXPECT_EQ(page->People()->High(), 0);
    EXPECT_FALSE(page->RecruitButton()->isEnabled());
    page->grab();
    page->repaint();
    Deliver();
    EXPECT_EQ(messages.Texts().size(), 1u);
    Sheet()->SetActivePage(CCityPropertySheet::kMoney);
    Sheet()->SetActivePage(CCityPropertySheet::kUnit);
    Deliver();
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(RecruitPagesTest, ADeletedDesignStaysDeletedWhenTheGameIsOpenedAgain) {
    auto* page = OpenPage<CCityPropertyPageUnit>(CCityPropertySheet::kUnit);
    ASSERT_NE(page, nullptr);
    const std::size_t before = Model().m_ListUnitType.GetCount();
    page->NameEdit()->setText("Zulu");
    page->OnSaveDesign();
    page->NameEdit()->setText("aardvark");
    page->OnSaveDesign();
    ASSERT_EQ(page->Designs()->itemText(0), "aardvark");
    page->Designs()->setCurrentIndex(0);
    messages.Answer(platform::MbAnswer::Yes);
    page->OnDeleteDesign();
    delete CityFrame();
    frame.reset();
    Deliver();
    frame = OpenFrame();
    std::vector<std::string> names;
    for (const CGameUnitType* type : Model().m_ListUnitType) names.push_back(type->m_strName);
    EXPECT_EQ(names.size(), before + 1);
    EXPECT_EQ(names.front(), "Zulu");
    EXPECT_EQ(std::count(names.begin(), names.end(), "aardvark"), 0);
}

TEST_F(RecruitPagesTest, CreateShipWantsAHullFirst) {
    auto* page = OpenPage<CCityPropertyPageShip>(CCityPropertySheet::kShip);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Hulls()->GetItemText(0, 0), "no hull");
    EXPECT_EQ(page->Weapons()->GetItemText(0, 0), "no weapon");
    page->OnCreate();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Don't select shiphull.");
    EXPECT_EQ(messages.Requests()[0].caption, "Create Ship");
    EXPECT_EQ(page->Figure("Weapon"), "no weapon");
    Save(CityFrame(), "city-ship.png");
}

}  // namespace
