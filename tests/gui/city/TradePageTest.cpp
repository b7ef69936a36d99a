// The Trade page in the city window: its refusals, the price and quantity
// window, and the request and acceptance of trade routes.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "CityWindowWorld.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameTradeRoute.h"
#include "orders/COrderSystem.h"
#include "ui/ModalRun.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CCityPropertyPageTrade.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CDlgSetPriceQuantity.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/frame/CMainFrame.h"

namespace {

// Drives the Trade page through its handlers. The helpers put paths and requests straight into the
// model, so a test can set up a situation without issuing orders.
class TradePageTest : public CityWindowWorld {
protected:
    // The window is opened anew in each test, and a null result means the city or its page could
    // not be shown.
    CCityPropertyPageTrade* OpenTrade() {
        Open();
        if (!OpenCity("abc1", CCityPropertySheet::kTrade)) return nullptr;
        return static_cast<CCityPropertyPageTrade*>(Sheet()->GetPage(CCityPropertySheet::kTrade));
    }
    // The path is tied to its cities by coordinates: no city id is stored, just the start and
    // finish taken from the two cities. Both ids must exist in the model, as they are used
    // unchecked.
    void AddPath(std::uint16_t number, const char* name, const char* from, const char* to) {
        const CGameCity* a = Model().GetCity(from);
        const CGameCity* b = Model().GetCity(to);
        auto route = std::make_unique<CGameRoute>();
        route->m_nNumber = number;
        route->m_strName = name;
        route->m_nStartX = a->m_nX, route->m_nStartY = a->m_nY;
        route->m_nFinishX = b->m_nX, route->m_nFinishY = b->m_nY;
        route->m_strPath = "S";
        Model().m_MapRoute.AddRoute(std::move(route));
    }
    // Both sides trade the same resource, so the quantities, 5 from the first city and 3 from the
    // second, are what tells the sides apart in the list.
    void AddRequest(const char* id, const char* a, const char* b) {
        auto route = std::make_unique<CGameTradeRoute>();
        route->m_strId = id;
        route->m_nState = CGameTradeRoute::STATE_REQUEST;
        route->m_strCityA = a, route->m_strResourceA = "wa9", route->m_nQuantityA = 5;
        route->m_strCityB = b, route->m_strResourceB = "wa9", route->m_nQuantityB = 3;
        Model().m_MapTradeRoute.Put(id, std::move(route));
    }
    // This moves the current row and nothing more; a test that needs the page's click handling
    // calls OnClickResources afterwards.
    void Focus(CListCtrlColumns* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }
};

TEST_F(TradePageTest, RefusalsUnderCityTrade) {
    CCityPropertyPageTrade* page = OpenTrade();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Buyers()->itemText(0), "Your Government");
    EXPECT_EQ(page->Buyers()->itemText(1), "Ostia");
    // All four handlers run with nothing selected. The texts are compared in the order of the
    // calls, so each one has to refuse with its own message.
    page->OnBuyRequest();
    page->OnSetSell();
    page->OnAccept();
    page->OnStop();
    ASSERT_EQ(messages.Requests().size(), 4u);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Select resource for buy.", "Select resource for selling.",
                                                          "Select trade route.", "Select trade route."}));
    for (const auto& request : messages.Requests()) EXPECT_EQ(request.caption, "City Trade");
    // Food has no offer.
    messages.Clear();
    // With a row selected the first refusal is passed, and the next one, the lack of an offer, can
    // be seen.
    Focus(page->Resources(), 0);
    page->OnClickResources();
    page->OnBuyRequest();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Set price and quantity of selling resource."});

    std::error_code error;
    std::filesystem::create_directories("/work/shots", error);
    if (!error) CityFrame()->grab().save("/work/shots/city-trade.png");
}

TEST_F(TradePageTest, SetSellOpensThePriceWindowWithTheOffer) {
    CCityPropertyPageTrade* page = OpenTrade();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Resources()->GetItemText(1, 0), "Iron");
    EXPECT_EQ(page->Resources()->GetItemText(1, 5), "  2.50");
    Focus(page->Resources(), 1);
    std::string caption, cost;
    // The hook is given the dialog in place of a user and its return value becomes the dialog's
    // result. Values are copied out inside it, because the dialog belongs to the call that opened
    // it.
    CScopedModalHook hook([&](QDialog& dialog) {
        auto& window = static_cast<CDlgSetPriceQuantity&>(dialog);
        caption = window.windowTitle().toStdString();
        window.Quantity()->SetText("0");
        // SetText just fills the field; the signal is what makes the window work out the cost
        // again, here 0 x 2.50.
        emit window.Quantity()->Edited("0");
        cost = window.Cost()->text().toStdString();
        return int(QDialog::Rejected);
    });
    page->OnSetSell();
    EXPECT_EQ(caption, "  Set Price and Quantity");
    EXPECT_EQ(cost, "  0.00");
    EXPECT_TRUE(messages.Empty()) << "cancelled";
}

TEST_F(TradePageTest, SetSellRecordsTheOfferAndQuantityZeroRemovesIt) {
    CCityPropertyPageTrade* page = OpenTrade();
    ASSERT_NE(page, nullptr);
    const CGameCity& rome = *Model().GetCity("abc1");
    // A null price or quantity leaves that field as the window opened it.
    struct Case {
        const char* price;
        const char* quantity;
        const char* line;
        const char* sale;
        const char* shown;
    };
    // The cases build on each other. The first keeps the offered 10 and sets price 3, written in
    // hundredths as 300. The second starts from that offer and enters quantity 0, which clears the
    // price too, so the line ends in 0#0.
    const Case cases[] = {
        {"3", nullptr, "56#abc1#wa9#10#300", "10", "  3.00"},
        {nullptr, "0", "56#abc1#wa9#0#0", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Focus(page->Resources(), 1);
        // The hook lives for one pass and answers the single window opened in it.
        CScopedModalHook hook([&](QDialog& dialog) {
            auto& window = static_cast<CDlgSetPriceQuantity&>(dialog);
            for (auto [edit, text] : {std::pair{window.Price(), c.price}, std::pair{window.Quantity(), c.quantity}})
                if (text) {
                    // The text and the signal go together, as with typing; the price is entered
                    // before the quantity.
                    edit->SetText(text);
                    emit edit->Edited(text);
                }
            return int(QDialog::Accepted);
        });
        page->OnSetSell();
        // The second pass still expects one line: a new offer for the same city and resource takes
        // the place of the earlier one.
        EXPECT_EQ(OrderLines(56), std::vector<std::string>{c.line}) << "one item per city and resource";
        ASSERT_EQ(page->Resources()->GetItemText(1, 0), "Iron");
        EXPECT_EQ(page->Resources()->GetItemText(1, 4), c.sale);
        EXPECT_EQ(page->Resources()->GetItemText(1, 5), c.shown);
    }
    const CityTrade* offer = rome.GetTrade("wa9");
    // An entry left behind with quantity 0 counts as removed, just like no entry.
    EXPECT_TRUE(offer == nullptr || offer->m_nQuantity == 0) << "the offer is gone";
    EXPECT_TRUE(messages.Empty());
}

TEST_F(TradePageTest, BuyRequestRecordsTheDealAndRefusesABuyerWithoutMoney) {
    CCityPropertyPageTrade* page = OpenTrade();
    ASSERT_NE(page, nullptr);
    Focus(page->Resources(), 1);
    page->OnClickResources();
    page->Buyers()->setCurrentIndex(1);
    // The handler is called with the same index the box was given, so that the page's buyer and
    // the text shown agree.
    page->OnBuyer(1);  // Ostia buys Rome's iron
    ASSERT_EQ(page->Buyers()->currentText(), "Ostia");
    int opened = 0;
    // The window is accepted as it opened, so the order carries the seller's own figures. The
    // counter later tells whether a second window appeared.
    CScopedModalHook hook([&](QDialog&) {
        ++opened;
        return int(QDialog::Accepted);
    });
    page->OnBuyRequest();
    EXPECT_TRUE(messages.Empty());
    const std::vector<std::string> lines = OrderLines(57);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with start 0 is a test for the beginning of the line: buyer abc2, seller abc1,
    // resource wa9. The field after these is left open.
    EXPECT_EQ(lines[0].rfind("57#abc2#abc1#wa9#", 0), 0u) << lines[0];
    // The last seven characters are "#10#250": 10 pieces at 2.50, the price in hundredths.
    EXPECT_EQ(lines[0].substr(lines[0].size() - 7), "#10#250") << lines[0];
    ASSERT_EQ(page->Requests()->GetItemCount(), 1);
    EXPECT_EQ(page->Requests()->GetItemText(0, 0), "Ostia");
    EXPECT_EQ(page->Requests()->GetItemText(0, 2), "10");

    // Ostia without money: no window, no order.
    messages.Clear();
    Model().GetCity("abc2")->m_nMoney = 0;
    // The buyer is chosen again so that the page works with the changed money.
    page->OnBuyer(1);
    page->OnBuyRequest();
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, "Not enough money for deal.");
    EXPECT_EQ(messages.Requests()[0].caption, "City Trade");
    // The count is still one, so the refusal came before a window was opened.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(OrderLines(57).size(), 1u);
}

TEST_F(TradePageTest, AcceptOpensOnlyForARequestToThisCity) {
    CCityPropertyPageTrade* page = OpenTrade();
    ASSERT_NE(page, nullptr);
    // The first request goes from xyz1 to Rome, the second from Rome to xyz1; Rome can accept just
    // the first.
    AddRequest("xyz1", "xyz1", "abc1");
    AddRequest("abc1", "abc1", "xyz1");
    // The requests were put into the model behind the page's back, and activation makes it read
    // them.
    page->OnSetActive();
    ASSERT_EQ(page->Routes()->GetItemCount(), 2);
    int toUs = -1, fromUs = -1;
    // A row shows the goods of the viewed city first. In the request to Rome that is side B with 3
    // iron; in Rome's own request it is side A with 5.
    for (int row = 0; row < 2; ++row)
        (page->Routes()->GetItemText(row, 2) == "Iron" && page->Routes()->GetItemText(row, 3) == "3" ? toUs : fromUs) =
            row;
    // Both rows must have been found, since -1 would be passed on as a row number.
    ASSERT_GE(toUs, 0);
    ASSERT_GE(fromUs, 0);
    Focus(page->Routes(), fromUs);
    page->OnAccept();
    EXPECT_EQ(page->AcceptDialog(), nullptr);
    Focus(page->Routes(), toUs);
    page->OnAccept();
    // QPointer turns null when the dialog is destroyed, so the test can look at it later without a
    // dangling pointer.
    QPointer<CDlgRouteAccept> accept = page->AcceptDialog();
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->windowTitle(), "  Trade Route Accept in Rome");
    accept->OnAccept();
    // Without a path the acceptance is refused and the dialog stays open.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select caravan route."});
    AddPath(3, "Road", "xyz1", "abc1");
    // The old dialog is closed and its events are run first, so that the next OnAccept starts with
    // a new one that finds the path added above.
    accept->close();
    Deliver();
    page->OnAccept();
    accept = page->AcceptDialog();
    ASSERT_NE(accept, nullptr);
    accept->OnAccept();
    Deliver();
    // An acceptance that succeeds destroys its dialog, and order 112 is what it leaves behind.
    EXPECT_TRUE(accept.isNull());
    EXPECT_NE(frame->GetOrderSystem()->FindOrder(112), nullptr);
}

TEST_F(TradePageTest, AForeignPartnerGetsARequestAnOwnCityAlsoTheAcceptance) {
    CCityPropertyPageTrade* page = OpenTrade();
    ASSERT_NE(page, nullptr);
    AddPath(4, "From Carthage", "xyz1", "abc1");
    AddPath(5, "From Ostia", "abc2", "abc1");
    page->OnNew();
    QPointer<CDlgRouteTrade> trade = page->TradeDialog();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->Partners()->itemText(0), "Carthage(Far)");
    EXPECT_EQ(trade->Partners()->itemText(1), "Ostia(your city)");
    // The first partner, Carthage, is foreign, so the second route and the default button are
    // locked.
    EXPECT_FALSE(trade->Route2()->isEnabled());
    EXPECT_FALSE(trade->DefaultButton()->isEnabled());
    // The choice and the quantities are set in the logic directly, without going through the
    // fields of the dialog.
    trade->Logic().m_nIncoming = 1;
    trade->Logic().m_nQuantityIn = trade->Logic().m_nQuantityOut = 2;
    trade->OnCreate();
    Deliver();
    EXPECT_TRUE(trade.isNull());
    EXPECT_NE(frame->GetOrderSystem()->FindOrder(111), nullptr);
    // A foreign partner has yet to answer, so order 112 must be absent. This also makes the check
    // at the end meaningful: the 112 found there can only come from the second trade.
    EXPECT_EQ(frame->GetOrderSystem()->FindOrder(112), nullptr);

    page->OnNew();
    trade = page->TradeDialog();
    ASSERT_NE(trade, nullptr);
    // With Ostia, an own city, Rome may settle both directions, so the second route and the
    // default button open up.
    trade->OnPartner(1);
    EXPECT_TRUE(trade->Route2()->isEnabled());
    ASSERT_TRUE(trade->DefaultButton()->isEnabled());
    trade->OnDefault();
    // The default appears as an entry made of an underscore and the path's name. The button then
    // locks, as there is nothing more to set.
    EXPECT_EQ(trade->Route2()->itemText(0), "_From Ostia");
    EXPECT_FALSE(trade->DefaultButton()->isEnabled());
    trade->Logic().m_nIncoming = 1;
    trade->Logic().m_nQuantityIn = trade->Logic().m_nQuantityOut = 2;
    trade->OnCreate();
    Deliver();
    EXPECT_TRUE(trade.isNull());
    // Order 111 was already there from the first trade, so the acceptance is what shows that an
    // own city is dealt with in one go.
    EXPECT_NE(frame->GetOrderSystem()->FindOrder(112), nullptr);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(TradePageTest, EachRouteRowNamesWhereItsCaravansGoFromAndTo) {
    CCityPropertyPageTrade* page = OpenTrade();
    ASSERT_NE(page, nullptr);
    page->OnNew();
    QPointer<CDlgRouteTrade> trade = page->TradeDialog();
    ASSERT_NE(trade, nullptr);
    trade->OnPartner(1);  // Ostia
    // The texts on the line of each "Route for caravan", top to bottom and left to right.
    QList<QLabel*> labels = trade->findChildren<QLabel*>();
    // findChildren doesn't sort by place, so the labels are ordered by y and then by x. The inner
    // loop below relies on this to read each line from left to right.
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
        return std::pair(a->geometry().y(), a->geometry().x()) < std::pair(b->geometry().y(), b->geometry().x());
    });
    std::vector<std::vector<QString>> rows;
    for (const QLabel* title : labels) {
        if (title->text() != "Route for caravan") continue;
        rows.emplace_back();
        // Labels belong to a line if their y is exactly that of the title.
        for (const QLabel* label : labels)
            if (label->geometry().y() == title->geometry().y()) rows.back().push_back(label->text());
    }
    // The upper line is the caravans coming in to the viewed city, the lower one those going out.
    EXPECT_EQ(rows, (std::vector<std::vector<QString>>{{"Route for caravan", "from Ostia", "to Rome"},
                                                       {"Route for caravan", "from Rome", "to Ostia"}}));
}

}  // namespace

namespace {

TEST(SetPriceQuantityDialogTest, TypingAndArrowsKeepTheCostWithinTheMoney) {
    // The dialog is used alone, without a frame or a city: the limits come from Init, here 50
    // money and 10 pieces.
    CDlgSetPriceQuantity dialog;
    dialog.Init(7.5f, 6, 50.0f, 10, "Iron");
    EXPECT_EQ(dialog.Cost()->text(), " 45.00");
    auto type = [](CUpDown* edit, const char* text) {
        edit->SetText(text);
        emit edit->Edited(text);
    };
    // Up is +1 in this signal, whereas StepQuantity takes -1 for up. The step is refused because 7
    // x 7.5 = 52.50 is over the money.
    emit dialog.Quantity()->Stepped(0, 1);  // up
    EXPECT_EQ(dialog.Quantity()->Text(), "6");
    type(dialog.Price(), "9");
    // 50 / 6 = 8.333 is cut to 8.33, and 6 x 8.33 = 49.98 stays within the money; rounding up to
    // 8.34 would cost 50.04.
    EXPECT_EQ(dialog.Price()->Text(), "8.33");
    EXPECT_EQ(dialog.Cost()->text(), " 49.98");
    // A price that stands is left as typed, so that the entry can go on.
    type(dialog.Price(), "7.");
    EXPECT_EQ(dialog.Price()->Text(), "7.");
    // The unfinished "7." already counts as 7, so the cost is 6 x 7 = 42.
    EXPECT_EQ(dialog.Cost()->text(), " 42.00");
    emit dialog.Price()->Stepped(0, 1);
    // A step replaces the typed text by the formatted price, one hundredth above 7.00.
    EXPECT_EQ(dialog.Price()->Text(), "7.01");
    type(dialog.Quantity(), "30");
    // Both limits apply to the 30: 10 are available, but the money pays for 7, costing 49.07.
    EXPECT_EQ(dialog.Quantity()->Text(), "7");  // 50 / 7.01
}

}  // namespace
