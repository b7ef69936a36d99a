// The diplomacy, diplomatic-address and treasure-caravan dialogs without their
// windows on the city world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityWorld.h"
#include "model/objects/CGameGovernment.h"
#include "orders/CGameOrder.h"
#include "orders/forms/CDlgDiplomacyLogic.h"
#include "orders/forms/CDlgDiplomacyMailLogic.h"
#include "orders/forms/CDlgTreasureCaravanLogic.h"

namespace {

// Opens the standard city world for each test and runs the three government dialogs on it as plain
// objects. A test changes governments in the model, calls OnInitDialog and then the handlers, and
// checks three places: the dialog's own rows, the order list in system and the texts in messages.
// Report requests are recorded by host instead of opening a window. A test that needs another
// world calls Open again and then creates a new logic object for it.
class GovernmentDialogs : public CityWorldTest {
protected:
    GovernmentDialogs() { Open(); }

    CGameGovernment& Home() { return *model->GetGovernment("abc"); }
    // Reads one column down all rows, so a single comparison checks both the order of the nations
    // and their stances.
    static std::vector<std::string> Column(const CDlgDiplomacyLogic& logic, int column) {
        std::vector<std::string> cells;
        for (const auto& row : logic.m_Rows) cells.push_back(row.cells[column]);
        return cells;
    }
};

TEST_F(GovernmentDialogs, DiplomacyListsYouFirstAndWarOnYouAsksItOfEveryNation) {
    // Status "1" is what the last column shows as "Default" in Foe's row.
    model->GetGovernment("qqq")->m_strDiplomacyStatus = "1";
    CDlgDiplomacyLogic logic;
    logic.OnInitDialog();
    EXPECT_EQ(Column(logic, 0), (std::vector<std::string>{"You", "Far", "Foe"}));
    EXPECT_EQ(Column(logic, 1), (std::vector<std::string>{"", "Peace", "War"}));
    EXPECT_EQ(Column(logic, 2), (std::vector<std::string>{"", "Peace", "Default"}));
    ASSERT_TRUE(logic.m_bStancesEnabled);
    // The dialog opens with your own nation as the target, and a stance given in that state
    // applies to every other nation.
    EXPECT_EQ(logic.m_pTarget, &Home());

    logic.OnStance('4');
    EXPECT_EQ(Column(logic, 2), (std::vector<std::string>{"", "War", "War"}));
    // War on all nations takes a single order that carries your own id, while the model changes
    // each nation's status at once.
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front()->m_strParam0, "abc");
    EXPECT_EQ(model->GetGovernment("xyz")->m_strDiplomacyStatus, "4");

    // Peace twice toward one nation makes one order.
    logic.OnItemChanged(1);
    logic.OnStance('3');
    logic.OnStance('3');
    EXPECT_EQ(Column(logic, 2), (std::vector<std::string>{"", "Peace", "War"}));
    // The repeated peace adds nothing: the list holds the war order for all and one peace order
    // for the selected nation. The earlier order stays although the later one changes part of its
    // effect.
    EXPECT_EQ(system.m_OrderList.size(), 2u);
    EXPECT_EQ(system.m_OrderList.back()->m_strParam1, "3");
}

TEST_F(GovernmentDialogs, DiplomacyAloneAndItsInfoGoToTheReports) {
    CDlgDiplomacyLogic logic;
    logic.OnInitDialog();
    logic.OnInfo();
    logic.OnItemChanged(2);
    logic.OnInfo();
    const auto& shown = host.DetailsShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].dialog, IGameHost::DetailsDialog::OwnGovernmentReport);
    EXPECT_EQ(shown[1].dialog, IGameHost::DetailsDialog::ForeignGovernmentReport);
    EXPECT_EQ(shown[1].object, model->GetGovernment("qqq"));

    World w = CityWorld();
    // Your own row doesn't depend on this list, so one row remains. With nobody to address, the
    // stances are disabled, and OnStance makes no order even when it is called directly.
    w.governments.clear();
    Open(w);
    CDlgDiplomacyLogic alone;
    alone.OnInitDialog();
    EXPECT_EQ(alone.m_Rows.size(), 1u);
    EXPECT_FALSE(alone.m_bStancesEnabled);
    alone.OnStance('2');
    EXPECT_TRUE(system.m_OrderList.empty());
}

TEST_F(GovernmentDialogs, OnlyAPlainAddressBecomesAMail) {
    // An address passes with one @ and plain text around it. Refused are a missing or second @, a
    // space, a line break and the characters ? & % ; , < and >. A line break matters because in a
    // mail it would begin another header line, as the Bcc case shows.
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"far@example.org", true},       {"", false},
        {"far@example.org?cc=x", false}, {"a@b@c", false},
        {"far example@x.org", false},    {"far@example.org\r\nBcc: y", false},
        {"nobody", false},               {"a%40b@c", false},
        {"x@y.org;z@w.org", false},      {"<x@y.org>", false},
        {"x@y.org,z", false},            {"x&y@z.org", false},
    };
    CDlgDiplomacyMailLogic logic;
    logic.OnInitDialog();
    ASSERT_EQ(logic.m_Rows.size(), 3u);
    EXPECT_EQ(logic.m_Rows[0].cells[2], "far@example.org");
    for (const auto& c : cases) {
        messages.Clear();
        // The address is changed on the government behind the row, without another OnInitDialog.
        // MailAddress therefore has to read the government itself and not the cell text filled
        // earlier.
        logic.m_Rows[0].government->m_strEMail = c.address;
        EXPECT_EQ(logic.MailAddress(0).has_value(), c.opened) << c.address;
        // A missing address and an unusable one get different messages, and a good address gets
        // none.
        const char* expected = *c.address == 0 ? "This nation has no e-mail address."
                                               : "This e-mail address can't be opened.";
        EXPECT_EQ(messages.Texts(), c.opened ? std::vector<std::string>{} : std::vector<std::string>{expected})
            << c.address;
    }
    messages.Clear();
    // No selected row is answered with no address and no message.
    EXPECT_FALSE(logic.MailAddress(-1).has_value());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GovernmentDialogs, TheTreasureCaravanStopsAt10000AndNeverExceedsTheTreasury) {
    // The maximum is the available money held between 0 and 10000. The treasury figure itself is
    // shown as it is, even at -50.
    const struct {
        std::int32_t money, maximum;
    } limits[] = {{25000, 10000}, {900, 900}, {-50, 0}};
    for (const auto& limit : limits) {
        Home().m_nAvailableMoney = limit.money;
        CDlgTreasureCaravanLogic logic;
        logic.OnInitDialog();
        EXPECT_EQ(logic.m_nTreasure, limit.money);
        EXPECT_EQ(logic.m_nMaximum, limit.maximum);
        logic.OnAmountEdited(20000);
        EXPECT_EQ(logic.m_nAmount, limit.maximum);
    }

    Home().m_nMoney = 30000;
    // The available money is worked out from m_nMoney, so it must be recalculated before it is
    // read.
    model->RecalcGovernment(&Home());
    const std::int32_t treasure = Home().m_nAvailableMoney;
    // More than 20000 is needed so that over 10000 is left after the first caravan. Only then does
    // the maximum stay at 10000 below.
    ASSERT_GT(treasure, 20000);
    CDlgTreasureCaravanLogic logic;
    logic.OnInitDialog();
    // A successful creation keeps the dialog open and takes the amount off the treasury shown, so
    // another caravan can follow.
    EXPECT_EQ(logic.OnCreate(std::string("Gold"), 10000), CDlgTreasureCaravanLogic::Outcome::Stay);
    EXPECT_EQ(logic.m_nTreasure, treasure - 10000);
    EXPECT_EQ(logic.m_nMaximum, 10000);
    EXPECT_EQ(logic.OnCreate(std::string("Gold"), 10001), CDlgTreasureCaravanLogic::Outcome::Stay);
    EXPECT_EQ(logic.OnCreate(std::string("Go#ld"), 5), CDlgTreasureCaravanLogic::Outcome::Stay);
    // Amount 0 closes the dialog without an order or a message. Of the four calls only the first
    // one makes an order.
    EXPECT_EQ(logic.OnCreate(std::string("Gold"), 0), CDlgTreasureCaravanLogic::Outcome::Close);
    EXPECT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Treasure caravan created in capital",
                                                          "Your treasure less this caravan.",
                                                          "A name can't hold '#', line breaks or characters outside "
                                                          "Windows-1252."}));
    EXPECT_EQ(messages.Requests().front().caption, "Treasure Caravan");
}

}  // namespace
