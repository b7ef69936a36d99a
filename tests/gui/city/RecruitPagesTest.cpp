// The Recruit Unit and Create Ship pages in the city window: refusals under
// their captions, the notice of a city without free people, the designs kept
// in the game's files, and the pictures.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "CityWindowWorld.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnitType.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPageShip.h"
#include "ui/city/CCityPropertyPageUnit.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CMainFrame.h"

namespace {

// Opens pages of the city window for the tests below. Anything put into world has to be there
// before the first OpenPage, because Open builds the game from it; later changes go through
// Model().
class RecruitPagesTest : public CityWindowWorld {
protected:
    template <class Page>
    Page* OpenPage(int index) {
        // A test may call Open itself first, to change the model before the page is shown; the
        // frame it made is then kept.
        if (!frame) Open();
        if (!OpenCity("abc1", index)) return nullptr;
        // The cast is unchecked, so index and Page must name the same page. A city that can't be
        // opened gives nullptr, which is why callers assert on the result before using it.
        return static_cast<Page*>(Sheet()->GetPage(index));
    }
    // The next id of the table is taken by an object the table does not know,
    // as a stale table would leave it: the order that draws it is refused.
    template <class Object, class Map>
    void BlockNextId(std::string (*newId)(), CIdTable& table, Map& map) {
        // The order of the steps matters: the id is drawn, an object is stored under it, and then
        // its number is handed back. The table now offers that number again while the map still
        // holds it. The first four characters are cut off to reach the number, so "abcg2" releases
        // 2.
        const std::string id = newId();
        map.Put(id, std::make_unique<Object>());
        table.Release(std::stoll(id.substr(4)));
    }
    // Pictures are a by-product: the error_code form of create_directories doesn't throw, and
    // without the folder the picture is skipped and the test goes on.
    static void Save(QWidget* widget, const char* name) {
        std::error_code error;
        std::filesystem::create_directories("/work/shots", error);
        if (!error) widget->grab().save(QString("/work/shots/") + name);
    }
};

TEST_F(RecruitPagesTest, TheFirstDesignsPeopleStandWhenThePageOpens) {
    // Pikes comes first here but second by name, so the 8 expected below can't come from the order
    // of the list.
    world.unitTypes = {{.name = "Pikes", .people = 12}, {.name = "Archers", .people = 8}};
    auto* page = OpenPage<CCityPropertyPageUnit>(CCityPropertySheet::kUnit);
    ASSERT_NE(page, nullptr);
    // The limit has to exceed the people of both designs, otherwise the figure shown could be the
    // limit instead of the design's own number.
    ASSERT_GT(Model().GetCity("abc1")->GetRecruitLimit(), 12);
    EXPECT_EQ(page->People()->Text(), "8") << "Archers, the first name in sorted order";
    Model().GetGovernment("abc")->m_nPopulation = 100000;
    page->OnRecruit();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unit created."});
    ASSERT_FALSE(OrderLines(27).empty());
    // The number of people is the last field of the line. Cutting from the last '#' leaves the ids
    // and the name out of the comparison.
    EXPECT_EQ(OrderLines(27).front().substr(OrderLines(27).front().rfind('#')), "#8");
}

TEST_F(RecruitPagesTest, RecruitRefusesUnderItsCaptionAndTypingStopsAtTheLimit) {
    auto* page = OpenPage<CCityPropertyPageUnit>(CCityPropertySheet::kUnit);
    ASSERT_NE(page, nullptr);
    const int limit = Model().GetCity("abc1")->GetRecruitLimit();
    // The 4 entered further down must lie below the limit, so that the refusal comes from the
    // minimum.
    ASSERT_GT(limit, 5);
    EXPECT_EQ(page->Figure("Weapon"), "no weapon");
    EXPECT_EQ(page->List(CUnitPageLogic::WEAPONS)->GetItemText(0, 0), "Iron");
    EXPECT_EQ(page->List(CUnitPageLogic::ARMOUR)->GetItemText(0, 0), "Food (6 per 1 human)");
    // Edited is emitted by hand to stand for typing. With a limit of 40, for example, the entry
    // would be 90 and the field would fall back to 40.
    emit page->People()->Edited(QString::number(limit + 50));
    EXPECT_EQ(page->People()->Text(), QString::number(limit));
    // A number that is too small isn't corrected while typing; it is refused when the unit is
    // ordered.
    emit page->People()->Edited("4");
    page->OnRecruit();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Unit must be greater than 5 people.");
    EXPECT_EQ(messages.Requests()[0].caption, "Create Unit");
    // Colonists: food in the armour slot.
    page->List(CUnitPageLogic::ARMOUR)->setCurrentItem(page->List(CUnitPageLogic::ARMOUR)->topLevelItem(0));
    // Setting the current row doesn't stand for the choice, so the handler is called as well. Row
    // 0 of the armour list is the food.
    page->OnChooseItem(CUnitPageLogic::ARMOUR);
    EXPECT_EQ(page->NameEdit()->text(), "Colonists");
    // The picture: background, the empty equipment cell, no layer for food.
    auto layers = [page] {
        // Each layer becomes its name, its source x and a "k" if it is keyed, in drawing order.
        // "sys9:216k" is thus a keyed piece of sys9 starting at x 216.
        std::vector<std::string> names;
        for (const CityPicture& p : page->Picture().pictures)
            names.push_back(p.name + ":" + std::to_string(p.srcX) + (p.keyed ? "k" : ""));
        return names;
    };
    EXPECT_EQ(layers(), (std::vector<std::string>{"sys9:288", "sys9:216k"}));
    page->List(CUnitPageLogic::WEAPONS)->setCurrentItem(page->List(CUnitPageLogic::WEAPONS)->topLevelItem(0));
    // Iron joins the food that is already chosen: the name changes from Colonists to New Unit, and
    // one more layer is appended after the two that were there.
    page->OnChooseItem(CUnitPageLogic::WEAPONS);
    EXPECT_EQ(page->NameEdit()->text(), "New Unit");
    EXPECT_EQ(layers(), (std::vector<std::string>{"sys9:288", "sys9:216k", "wa9:0k"}));
    Save(CityFrame(), "city-unit.png");
}

TEST_F(RecruitPagesTest, RecruitRecordsTheUnitAndTellsOnlyAMadeOne) {
    auto* page = OpenPage<CCityPropertyPageUnit>(CCityPropertySheet::kUnit);
    ASSERT_NE(page, nullptr);
    Model().GetGovernment("abc")->m_nPopulation = 100000;
    CListCtrlColumns* weapons = page->List(CUnitPageLogic::WEAPONS);
    weapons->setCurrentItem(weapons->topLevelItem(0));  // Iron
    page->OnChooseItem(CUnitPageLogic::WEAPONS);
    emit page->People()->Edited("10");
    page->NameEdit()->setText("Legion");
    page->OnRecruit();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Unit created.");
    EXPECT_EQ(messages.Requests()[0].caption, "Create Unit");
    // The line is compared whole, so it fixes the order of the fields: the new unit abcu1 comes
    // first, then further ids with the city abc1 and the weapon wa9, and at the end the name and
    // the 10 people.
    EXPECT_EQ(OrderLines(27), std::vector<std::string>{"27#abcu1#abcg1#abc1#wa9#0#0#Legion#10"});
    ASSERT_NE(Model().GetUnit("abcu1"), nullptr);
    // The stock is checked in the model and then in the list, because the order must change the
    // city and the page must show the new figure without being reopened.
    EXPECT_EQ(Model().GetCity("abc1")->GetResourceQuantity("wa9"), 30);
    EXPECT_EQ(page->List(CUnitPageLogic::WEAPONS)->GetItemText(0, 1), "30");

    messages.Clear();
    // The first unit has drawn its ids by now, so the blocked army id is the one the next order
    // would receive.
    BlockNextId<CGameArmy>(NewArmyId, Reg().m_Ids.m_Id_Army, Model().m_MapArmy);
    emit page->People()->Edited("10");
    page->OnRecruit();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unit not created."});
    EXPECT_EQ(messages.Requests()[0].caption, "Create Unit");
    // Both orders have a line although the second made nothing, so the line count says nothing
    // about success. The model is asked for the unit instead.
    EXPECT_EQ(OrderLines(27).size(), 2u) << "the refused item stays";
    EXPECT_EQ(Model().GetUnit("abcu2"), nullptr);
}

TEST_F(RecruitPagesTest, CreateShipRecordsTheShipAndTellsOnlyAMadeOne) {
    // The hull and its stock of two go into the world before the page opens.
    world.resources.push_back({.code = "va001", .name = "Galley", .range = 10, .carryingCapacity = 200});
    world.cityResources.push_back({.city = "abc1", .resource = "va001", .stock = 2});
    auto* page = OpenPage<CCityPropertyPageShip>(CCityPropertySheet::kShip);
    ASSERT_NE(page, nullptr);
    Model().GetGovernment("abc")->m_nPopulation = 100000;
    auto create = [page] {
        // Row 0 is the "no hull" entry, so the first real hull is in row 1. An ASSERT that fails
        // here leaves the lambda, not the test around it.
        ASSERT_EQ(page->Hulls()->GetItemText(1, 0), "Galley");
        page->Hulls()->setCurrentItem(page->Hulls()->topLevelItem(1));
        page->OnChooseHull();
        page->OnCreate();
    };
    create();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Ship created.");
    EXPECT_EQ(messages.Requests()[0].caption, "Create Ship");
    EXPECT_EQ(OrderLines(45), std::vector<std::string>{"45#abcs1#abcf1#abc1#0#va001#New Ship#10#0"});
    ASSERT_NE(Model().GetShip("abcs1"), nullptr);
    // One ship uses one hull, 2 - 1 = 1. The hull that is left matters for the second attempt: its
    // refusal then comes from the blocked fleet id and not from an empty stock.
    EXPECT_EQ(Model().GetCity("abc1")->GetResourceQuantity("va001"), 1);

    messages.Clear();
    BlockNextId<CGameFleet>(NewFleetId, Reg().m_Ids.m_Id_Fleet, Model().m_MapFleet);
    create();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Ship not created."});
    EXPECT_EQ(messages.Requests()[0].caption, "Create Ship");
    EXPECT_EQ(OrderLines(45).size(), 2u) << "the refused item stays";
    EXPECT_EQ(Model().GetShip("abcs2"), nullptr);
}

TEST_F(RecruitPagesTest, NoFreePeopleIsToldOncePerActivationNotByPainting) {
    // The window is opened early because the city's people must be changed before the page is
    // activated for the first time.
    Open();
    Model().GetCity("abc1")->m_nPeopleOther = 5000;
    auto* page = OpenPage<CCityPropertyPageUnit>(CCityPropertySheet::kUnit);
    ASSERT_NE(page, nullptr);
    // Waiting events are run before the messages are counted, here and after each later step.
    Deliver();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"There are no people available."});
    EXPECT_EQ(page->People()->High(), 0);
    EXPECT_FALSE(page->RecruitButton()->isEnabled());
    // Both calls force the page to paint. The count of one below shows that painting doesn't
    // repeat the notice.
    page->grab();
    page->repaint();
    Deliver();
    EXPECT_EQ(messages.Texts().size(), 1u);
    // Leaving for another page and coming back is a new activation, so the notice is due a second
    // time.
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
    // The check guards the next step, which deletes whatever stands at index 0. It also shows that
    // the list ignores case, since by character code "Zulu" would come before "aardvark".
    ASSERT_EQ(page->Designs()->itemText(0), "aardvark");
    page->Designs()->setCurrentIndex(0);
    // The answer has to be waiting before OnDeleteDesign asks its question.
    messages.Answer(platform::MbAnswer::Yes);
    page->OnDeleteDesign();
    // The city window goes before the frame, and pending events run before a new frame is opened.
    // The designs read afterwards therefore come from the files and not from the old model.
    delete CityFrame();
    frame.reset();
    Deliver();
    frame = OpenFrame();
    std::vector<std::string> names;
    for (const CGameUnitType* type : Model().m_ListUnitType) names.push_back(type->m_strName);
    // Two designs were saved and one deleted, so exactly Zulu is added to the count taken at the
    // start.
    EXPECT_EQ(names.size(), before + 1);
    EXPECT_EQ(names.front(), "Zulu");
    EXPECT_EQ(std::count(names.begin(), names.end(), "aardvark"), 0);
}

TEST_F(RecruitPagesTest, CreateShipWantsAHullFirst) {
    auto* page = OpenPage<CCityPropertyPageShip>(CCityPropertySheet::kShip);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Hulls()->GetItemText(0, 0), "no hull");
    EXPECT_EQ(page->Weapons()->GetItemText(0, 0), "no weapon");
    // Nothing was chosen in the hull list, so creation stops with a message.
    page->OnCreate();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Don't select shiphull.");
    EXPECT_EQ(messages.Requests()[0].caption, "Create Ship");
    EXPECT_EQ(page->Figure("Weapon"), "no weapon");
    Save(CityFrame(), "city-ship.png");
}

}  // namespace
