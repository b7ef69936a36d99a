/*
 * Runs the logic behind the cargo page and the route dialogs on model objects alone, without a
 * window. A test stocks cities and adds paths, calls Refresh or Init to build the lists, changes a
 * choice or quantity and then reads the lists or the message from Check. The lists are snapshots:
 * after a change to the model they have to be filled again, although a deleted path is noticed by
 * Check itself. An empty text from Check means the order can be given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityStockWorld.h"
#include "model/objects/CGameUnit.h"
#include "ui/city/CCargoPageLogic.h"
#include "ui/city/CRouteAcceptLogic.h"
#include "ui/city/CRouteCargoLogic.h"
#include "ui/city/CRouteTradeLogic.h"

namespace {

// CityStockWorld supplies the cities rome, ostia and carthage, the model and the helpers Stock,
// Path, Trade and City.
class CargoRouteLogicTest : public CityStockWorld {};

// Keeps only the shown texts, so a whole list with its order can be compared at once.
std::vector<std::string> Texts(const std::vector<Choice>& choices) {
    std::vector<std::string> texts;
    for (const Choice& c : choices) texts.push_back(c.text);
    return texts;
}

TEST_F(CargoRouteLogicTest, ResourcesOfferFoodFirstThenTheCarriedDepartments) {
    rome.m_nFood = 40;
    // The 12 does not reach the food row's name or add a row. The carried goods follow in the
    // order they were stocked, and xi001 is left out.
    rome.m_nFoodBuildings = 12;
    Stock(rome, "xi001", 9);
    Stock(rome, "wa001", 3, 1);
    Stock(rome, "ia001", 8);
    std::vector<std::string> rows;
    for (const auto& row : CCargoPageLogic::ResourceRows(rome)) rows.push_back(row.code + ":" + row.name);
    EXPECT_EQ(rows, (std::vector<std::string>{"ppppp:Food", "wa001:Sword", "ia001:Timber"}));
    // Without food and carried stock nothing is offered and nothing is selected.
    CCargoPageLogic empty;
    CGameUnit caravan;
    // Ostia has neither food nor stock here, so the list is empty and CanCreate must refuse
    // without reading a row.
    empty.Refresh(ostia, &caravan);
    EXPECT_FALSE(empty.HasSelection());
    EXPECT_FALSE(empty.CanCreate(ostia));
}

TEST_F(CargoRouteLogicTest, QuantityIsHeldAtTheStockAndTheLoadOfACaravan) {
    Stock(rome, "ia001", 70000);
    Stock(rome, "wa001", 3);
    CCargoPageLogic cargo;
    CGameUnit caravan;
    cargo.Refresh(rome, &caravan);
    EXPECT_EQ(cargo.m_strCode, "ia001");
    // The load is held at the largest unsigned 16-bit value; 70000 - 65536 = 4464 is what plain
    // truncation would leave.
    EXPECT_EQ(cargo.m_nQuantity, 65535);  // not its low 16 bits (4464)
    cargo.SetQuantity(99999);
    EXPECT_EQ(cargo.m_nQuantity, 65535);
    EXPECT_EQ(cargo.CargoText(&caravan), "Timber");
    EXPECT_EQ(caravan.m_nPeople, 65535);
    // Rome has no food row here, so ia001 is row 0 and wa001, with a stock of 3, is row 1. From
    // now on 3 is the upper limit.
    ASSERT_TRUE(cargo.Choose(rome, 1, &caravan));
    // Both ends are held: -5 becomes 0 and 20 becomes 3.
    cargo.SetQuantity(-5);
    EXPECT_EQ(cargo.m_nQuantity, 0);
    cargo.SetQuantity(20);
    EXPECT_EQ(cargo.m_nQuantity, 3);
    // A city founded this turn makes no caravan.
    rome.m_bEstablished = 0;
    EXPECT_FALSE(cargo.CanCreate(rome));
}

TEST_F(CargoRouteLogicTest, AWholeStockCaravanMovesTheSelectionToTheFirstRow) {
    rome.m_nFood = 10;
    Stock(rome, "wa001", 3);
    CCargoPageLogic cargo;
    CGameUnit caravan;
    cargo.Refresh(rome, &caravan);
    ASSERT_TRUE(cargo.Choose(rome, 1, &caravan));
    EXPECT_EQ(cargo.m_nQuantity, 3);
    // The caravan took all the swords.
    rome.DecreaseResource(3, "wa001");
    // The chosen code is no longer in stock, so Refresh falls back to row 0 and takes its full
    // stock of 10, not the old quantity 3.
    cargo.Refresh(rome, &caravan);
    EXPECT_EQ(cargo.m_strCode, "ppppp");
    EXPECT_EQ(cargo.m_nQuantity, 10);
    EXPECT_EQ(cargo.m_Rows.size(), 1u);
}

TEST_F(CargoRouteLogicTest, CargoRouteRowsNameWhatIsMissing) {
    Path(3, "Coast", rome, ostia);
    CGameCargoRoute& kept = Put<CGameCargoRoute>(model.m_MapCargoRoute, "abc1");
    kept.m_strId = "abc1", kept.m_strFromCity = "abc1", kept.m_strToCity = "abc2";
    kept.m_strResource = "wa001", kept.m_nQuantity = 4, kept.m_nRouteNumber = 3;
    CGameCargoRoute& broken = Put<CGameCargoRoute>(model.m_MapCargoRoute, "abc2");
    // City abc9, resource qq001 and path 9 do not exist. The row is still listed, with a text in
    // each cell that cannot be filled. It belongs to Rome because Rome is its destination, so both
    // ends of a route count.
    broken.m_strId = "abc2", broken.m_strFromCity = "abc9", broken.m_strToCity = "abc1";
    broken.m_strResource = "qq001", broken.m_nQuantity = 1, broken.m_nRouteNumber = 9;
    const auto rows = CCargoPageLogic::RouteRows(rome);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "abc1");
    EXPECT_EQ(std::vector<std::string>(rows[0].cells, rows[0].cells + 5),
              (std::vector<std::string>{"Rome", "Ostia", "Sword", "4", "Coast"}));
    EXPECT_EQ(std::vector<std::string>(rows[1].cells, rows[1].cells + 5),
              (std::vector<std::string>{"City not found!", "Rome", "Error!", "1", "No route path!"}));
    // Carthage is at neither end of the two routes.
    EXPECT_TRUE(CCargoPageLogic::RouteRows(carthage).empty());
}

TEST_F(CargoRouteLogicTest, ACargoRouteQuantityIsShownWithoutSign) {
    const struct {
        std::uint16_t quantity;
        const char* shown;
    } cases[] = {{32767, "32767"}, {32768, "32768"}, {65535, "65535"}};
    // The values lie around the sign bit of 16 bits. Read as signed, 32768 would show as -32768
    // and 65535 as -1.
    for (const auto& c : cases) {
        // The same key is used in each round, so the route is replaced and the list stays at one
        // row.
        CGameCargoRoute& route = Put<CGameCargoRoute>(model.m_MapCargoRoute, "abc1");
        route.m_strId = "abc1", route.m_strFromCity = "abc1", route.m_strToCity = "abc2";
        route.m_strResource = "wa001", route.m_nQuantity = c.quantity;
        const auto rows = CCargoPageLogic::RouteRows(rome);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].cells[3], c.shown);
    }
}

TEST_F(CargoRouteLogicTest, CargoRouteChoicesFilterPathsByTheirEnds) {
    // The lower-case name tests the sorting, since by plain byte order antium would come after
    // Ostia. Its own x keeps it apart from cities that a path is matched to by coordinates.
    City("abc3", "antium").m_nX = 1;
    Path(1, "There", rome, ostia);
    Path(2, "Back", ostia, rome);
    Path(4, "Again", rome, ostia);
    Stock(rome, "xi001", 2);
    Stock(rome, "aa001", 2);
    CRouteCargoLogic cargo;
    cargo.Init(rome);
    EXPECT_EQ(cargo.Caption(), "  Set cargo route from Rome");
    EXPECT_EQ(Texts(cargo.m_Resources), (std::vector<std::string>{"Food", "Shield"}));
    // Sorted without regard to case; foreign cities are no destination.
    EXPECT_EQ(Texts(cargo.m_Destinations), (std::vector<std::string>{"antium", "Ostia"}));
    EXPECT_TRUE(cargo.m_Routes.empty());
    // Index 1 is Ostia in the sorted list. Paths 1 and 4 lead there from Rome, while path 2 runs
    // the other way and is left out.
    ASSERT_TRUE(cargo.SelectDestination(1));
    EXPECT_EQ(Texts(cargo.m_Routes), (std::vector<std::string>{"There", "Again"}));
    EXPECT_EQ(cargo.Check(), CRouteCargoLogic::kIncomplete);  // opens with quantity 0
    // The quantity wraps within 1 to 9999: below the range it becomes 9999, above it 1.
    cargo.QuantityFinished(0);
    EXPECT_EQ(cargo.m_nQuantity, 9999);
    cargo.QuantityFinished(10000);
    EXPECT_EQ(cargo.m_nQuantity, 1);
    EXPECT_EQ(cargo.Check(), "");
    // The first fitting path is chosen without a further step.
    EXPECT_EQ(cargo.RouteNumber(), 1);
    // A path deleted elsewhere is not used.
    model.m_MapRoute.DeleteRoute(model.GetRoute(1));
    // The list still holds the path, but Check looks its number up in the model and finds nothing.
    EXPECT_EQ(cargo.Check(), CRouteCargoLogic::kIncomplete);
    // A combo box without a choice has index -1, which is refused.
    EXPECT_FALSE(cargo.SelectDestination(-1));
}

TEST_F(CargoRouteLogicTest, TradeRequestPartnersAndTheWayBack) {
    // The owner is read from the first three characters of the id. Both qqq cities share an
    // unknown one and ***1 has no player, so none of the three becomes a partner.
    City("qqq1", "Lost");  // its owner is not in the model
    City("qqq2", "Gone");
    City("***1", "Ruin");
    // Route 1 leads from the partner to Rome, and route 2 is the way back. This path is therefore
    // a first route for Ostia.
    CGameRoute& there = Path(5, "West", ostia, rome);
    CRouteTradeLogic trade;
    rome.m_nFoodBalance = -3;
    rome.m_nMoneyWithoutOverhead = 70;
    Stock(rome, "wa001", 3);
    trade.Init(rome);
    EXPECT_EQ(trade.Caption(), "  Trade route request from Rome");
    EXPECT_TRUE(trade.m_bWrongOwner);  // told once for both cities
    EXPECT_EQ(Texts(trade.m_Partners), (std::vector<std::string>{"Carthage(Far)", "Ostia(your city)"}));
    // Outgoing goods carry what Rome has to give: for food the balance, which may be negative, for
    // swords the stock and for money the sum without overhead.
    EXPECT_EQ(Texts(trade.m_Outgoing), (std::vector<std::string>{"Food(-3)", "Sword(3)", "Money(70)"}));
    EXPECT_EQ(Texts(trade.m_Incoming).front(), "Food");
    EXPECT_EQ(Texts(trade.m_Incoming).back(), "Money");
    // A foreign partner: route 2 and Default are off, route 1 alone is needed.
    EXPECT_FALSE(trade.Route2Enabled());
    EXPECT_FALSE(trade.DefaultEnabled());
    trade.m_nQuantityIn = trade.m_nQuantityOut = 4;
    // Quantities are set, but no path leads from Carthage to Rome yet.
    EXPECT_EQ(trade.Check(), CRouteTradeLogic::kIncomplete);
    Path(6, "North", carthage, rome);
    // The routes were listed by Init, so the new path is seen only after they are filled again.
    trade.FillRoutes();
    EXPECT_EQ(trade.Check(), CRouteTradeLogic::kSameResources);  // food for food
    // Both sides stood on index 0, Food. Index 1 is a different resource, which is all the check
    // still needed.
    trade.m_nIncoming = 1;
    EXPECT_EQ(trade.Check(), "");
    EXPECT_EQ(trade.Route2(), 0);
    // An own partner with a way there and none back: Default makes it.
    ASSERT_TRUE(trade.SelectPartner(1));
    EXPECT_TRUE(trade.Route2Enabled());
    EXPECT_TRUE(trade.DefaultEnabled());
    // The resources are made to differ again, so only the way back keeps the request incomplete.
    trade.m_nIncoming = 1;
    EXPECT_EQ(trade.Check(), CRouteTradeLogic::kIncomplete);
    // Default adds the reverse of the chosen first route, named by GetReverseName, and selects it.
    // With a way back in place it is switched off, and a second call returns false.
    ASSERT_TRUE(trade.MakeDefault());
    ASSERT_EQ(trade.m_Routes2.size(), 1u);
    EXPECT_EQ(trade.m_Routes2[0].text, there.GetReverseName());
    EXPECT_FALSE(trade.DefaultEnabled());
    EXPECT_EQ(trade.Route1(), 5);
    // The new path's number is given out by the model, so only a number other than 0 is asked for.
    EXPECT_NE(trade.Route2(), 0);
    EXPECT_EQ(trade.Check(), "");
    EXPECT_FALSE(trade.SelectPartner(7));
    EXPECT_FALSE(trade.MakeDefault());
}

TEST_F(CargoRouteLogicTest, AcceptNamesThePartnerOrTellsItIsGone) {
    Path(8, "Home road", carthage, rome);
    Trade("xyz1", carthage, rome, 1);
    // The second offer is the same except for its partner, xyz7, which is not in the model.
    Trade("xyz2", carthage, rome, 1).m_strCityA = "xyz7";
    CRouteAcceptLogic accept;
    accept.Init(rome, "xyz1");
    EXPECT_EQ(accept.Caption(), "  Trade Route Accept in Rome");
    EXPECT_EQ(accept.m_strPartnerName, "Carthage");
    EXPECT_EQ(accept.m_strResourceOut + " " + accept.m_strQuantityOut, "Timber 7");
    EXPECT_EQ(accept.m_strResourceIn + " " + accept.m_strQuantityIn, "Sword 5");
    EXPECT_EQ(accept.RouteNumber(), 8);
    EXPECT_EQ(accept.Check(), "");
    // The same object is used again. The path found for xyz1 must be gone from the list, since
    // without a partner city no path can be matched and Check has to report that there is no
    // route.
    accept.Init(rome, "xyz2");
    EXPECT_EQ(accept.m_strPartnerName, CRouteAcceptLogic::kNoPartner);
    EXPECT_TRUE(accept.m_Routes.empty());
    EXPECT_EQ(accept.Check(), CRouteAcceptLogic::kNoRoute);
}

}  // namespace
