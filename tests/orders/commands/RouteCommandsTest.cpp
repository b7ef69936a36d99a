// The cargo-route and trade-route commands on the group-order world, filled
// and started as the city window and the reports do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupOrderWorld.h"
#include "MoveWorld.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameTradeRoute.h"
#include "orders/commands/CCommandCargoRouteDelete.h"
#include "orders/commands/CCommandCargoRouteSet.h"
#include "orders/commands/CCommandTradeRouteAccept.h"
#include "orders/commands/CCommandTradeRouteDelete.h"
#include "orders/commands/CCommandTradeRouteRequest.h"

namespace {

// Drives the cargo-route and trade-route commands from filled parameters to the item in the order
// list, its written line and the route in the model. Set and Request stand in for the windows, and
// Lines shows what a saved order would hold. The tests keep two results apart: what the model
// accepts, and what stays recorded even when the model refuses it. The constructor opens the
// world, and tests that loop over cases open it again so that one case cannot affect the next.
class RouteCommands : public MoveWorldTest {
protected:
    RouteCommands() { Open(GroupOrderWorld()); }

    // Writes the items in list order. A fresh command is made from each item's code, because the
    // command that gave the order is gone by then and the item alone must be enough to write the
    // line.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& item : system.m_OrderList)
            lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
        return lines;
    }
    void Set(const std::string& from, const std::string& to, const std::string& resource, std::uint16_t quantity,
             std::uint16_t route) {
        CCommandCargoRouteSet command;
        command.SetParams(from, to, resource, quantity, route);
        command.StartCommand();
    }
    // A request as the trade dialog makes it; an accept follows between own cities.
    std::string Request(const std::string& cityA, const std::string& cityB, std::uint16_t quantityA,
                        std::uint16_t route, std::uint16_t routeB = 0) {
        CCommandTradeRouteRequest request;
        request.SetParams(cityA, cityB, "xa1", "xa2", quantityA, 3, route);
        request.StartCommand();
        // Route 0 for city B means that no accept is wanted, as for a request to a foreign city.
        // Otherwise the accept is started even after a refused request, with whatever id that
        // request holds.
        if (routeB != 0) {
            CCommandTradeRouteAccept accept;
            accept.SetParams(request.m_strTradeRouteId, routeB);
            accept.StartCommand();
        }
        return request.m_strTradeRouteId;
    }
};

TEST_F(RouteCommands, EachSetGetsItsOwnIdAndADeleteInTheSameTurnRemovesItAtOnce) {
    Set("abc1", "abc2", "xa1", 4, 2);
    Set("abc2", "abc1", "xa2", 1, 1);
    // One item for each Set, in the order given, so front and back below are the first and the
    // second route.
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    const std::string first = system.m_OrderList.front()->m_strParam0;
    const std::string second = system.m_OrderList.back()->m_strParam0;
    EXPECT_NE(first, second);
    EXPECT_EQ(first.substr(0, 3), "abc");
    const CGameCargoRoute* made = model->GetCargoRoute(first);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_strFromCity, "abc1");
    EXPECT_EQ(made->m_strToCity, "abc2");
    EXPECT_EQ(made->m_nQuantity, 4);
    EXPECT_EQ(made->m_nRouteNumber, 2);
    // After the code come the new id, the two cities, the resource, quantity 4 and path route 2.
    EXPECT_EQ(Lines()[0], "121#" + first + "#abc1#abc2#xa1#4#2\n");

    CCommandCargoRouteDelete stop;
    stop.SetCargoRouteId(first);
    stop.StartCommand();
    EXPECT_EQ(model->GetCargoRoute(first), nullptr);
    // The delete takes the route out of the model but leaves its set item in the list. Both lines
    // are written, the 121 ahead of the 122, so the route exists again when a replay reaches its
    // delete.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"121#" + first + "#abc1#abc2#xa1#4#2\n",
                                                 "121#" + second + "#abc2#abc1#xa2#1#1\n", "122#" + first + "\n"}));
}

TEST_F(RouteCommands, ASetThatCannotStandCreatesNothingAndItsItemStays) {
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* resource;
        std::uint16_t quantity, route;
    } cases[] = {
        {"a foreign from-city", "xyz1", "abc2", "xa1", 4, 2}, {"a foreign to-city", "abc1", "xyz1", "xa1", 4, 2},
        {"an unknown city", "abc1", "abc9", "xa1", 4, 2},      {"quantity 0", "abc1", "abc2", "xa1", 0, 2},
        {"an unknown path route", "abc1", "abc2", "xa1", 4, 9},
    };
    for (const auto& c : cases) {
        Open(GroupOrderWorld());
        // The list is emptied after opening, so the single item counted below is the one from this
        // Set.
        system.Clear();
        Set(c.from, c.to, c.resource, c.quantity, c.route);
        ASSERT_EQ(system.m_OrderList.size(), 1u) << c.what;
        // The refused item still carries the id drawn for it, which makes it possible to look for
        // the route that must not exist.
        EXPECT_EQ(model->GetCargoRoute(system.m_OrderList.front()->m_strParam0), nullptr) << c.what;
    }
    // An id that is a cargo route already.
    CGameOrder taken(121);
    taken.m_strParam0 = "abc7";
    taken.m_strParam1 = "abc2";
    taken.m_strParam2 = "abc1";
    taken.m_strParam3 = "xa1";
    taken.m_nValue1 = 1;
    taken.m_nRoute = 1;
    // Apply is called directly because StartCommand would draw an unused id. The item starts from
    // abc2 while the existing route starts from abc1, so an overwrite would show in the next
    // check.
    EXPECT_FALSE(CCommandCargoRouteSet().Apply(&taken));
    EXPECT_EQ(model->GetCargoRoute("abc7")->m_strFromCity, "abc1");
    // Deleting a route the model does not have.
    CCommandCargoRouteDelete stop;
    stop.SetCargoRouteId("abc99");
    stop.StartCommand();
    // One item is left from the last case of the loop and one comes from this delete. The direct
    // Apply above adds none.
    EXPECT_EQ(system.m_OrderList.size(), 2u);
}

TEST_F(RouteCommands, ARequestBetweenOwnCitiesIsAcceptedAtOnceWithBothRoutes) {
    const std::string id = Request("abc1", "abc2", 5, 1, 2);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"111#" + id + "#abc1#abc2#xa1#xa2#5#3#1\n", "112#" + id + "#2\n"}));
    const CGameTradeRoute* route = model->GetTradeRoute(id);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->m_nState, CGameTradeRoute::STATE_SET_ACCEPT);
    // Side A keeps route 1 from the request, and side B gets route 2 from the accept.
    EXPECT_EQ(route->m_nRouteNumberA, 1);
    EXPECT_EQ(route->m_nRouteNumberB, 2);
    // A request to a foreign city waits in state 1; a second gets another id.
    const std::string foreign = Request("abc1", "xyz1", 5, 1);
    EXPECT_NE(foreign, id);
    EXPECT_EQ(model->GetTradeRoute(foreign)->m_nState, CGameTradeRoute::STATE_REQUEST);
}

TEST_F(RouteCommands, ARefusedRequestNamesNoRouteAndItsAcceptRecordsNothing) {
    const struct {
        const char* what;
        const char* cityA;
        std::uint16_t quantityA, route;
    } cases[] = {{"a foreign city A", "xyz1", 5, 1}, {"quantity 0", "abc1", 0, 1}, {"an unknown route", "abc1", 5, 9}};
    for (const auto& c : cases) {
        Open(GroupOrderWorld());
        system.Clear();
        // Route 2 for city B makes Request start an accept as well, so the count of one below also
        // proves that this accept left no item.
        EXPECT_EQ(Request(c.cityA, "abc2", c.quantityA, c.route, 2), "") << c.what;
        ASSERT_EQ(system.m_OrderList.size(), 1u) << c.what;  // the request stays, no accept follows
        EXPECT_EQ(system.m_OrderList.front()->m_nCode, 111u);
        EXPECT_EQ(model->GetTradeRoute(system.m_OrderList.front()->m_strParam0), nullptr);
    }
}

TEST_F(RouteCommands, AnAcceptOfARouteNoLongerRequestedIsRecordedAndChangesNothing) {
    // Moves abc5 out of the requested state by hand, so that an accept for it comes too late.
    model->GetTradeRoute("abc5")->m_nState = CGameTradeRoute::STATE_SET_ACCEPT;
    for (const char* id : {"abc5", "xyz4"}) {
        // A copy, not a reference: the pointer leads to the live route, and a reference would
        // compare the route with itself after the accept.
        const CGameTradeRoute before = *model->GetTradeRoute(id);
        CCommandTradeRouteAccept accept;
        accept.SetParams(id, 7);
        accept.StartCommand();
        const CGameTradeRoute& after = *model->GetTradeRoute(id);
        EXPECT_EQ(after.m_nState, before.m_nState) << id;
        EXPECT_EQ(after.m_nRouteNumberA, before.m_nRouteNumberA) << id;
        EXPECT_EQ(after.m_nRouteNumberB, before.m_nRouteNumberB) << id;
    }
    EXPECT_EQ(Lines(), (std::vector<std::string>{"112#abc5#7\n", "112#xyz4#7\n"}));
    CCommandTradeRouteDelete stop;
    stop.SetTradeRouteId("xyz4");
    stop.StartCommand();
    EXPECT_EQ(model->GetTradeRoute("xyz4"), nullptr);
    EXPECT_EQ(Lines().back(), "113#xyz4\n");
}

TEST_F(RouteCommands, AFullIdTableRecordsNothingAfterItsMessage) {
    // Draws ids until none is left, since an empty id is how the generator reports a full table.
    while (!NewCargoRouteId().empty()) {
    }
    while (!NewTradeRouteId().empty()) {
    }
    // Drawing the tables empty can leave messages too. Clearing them here makes the two texts
    // below come from the commands alone.
    messages.Clear();
    Set("abc1", "abc2", "xa1", 4, 2);
    EXPECT_EQ(Request("abc1", "abc2", 5, 1, 2), "");
    EXPECT_TRUE(system.m_OrderList.empty());
    // One message from the set and one from the request. The accept that Request starts afterwards
    // adds neither an item nor a third text.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error in MAX_CARGOROUTE_ID", "Error in MAX_TRADEROUTE_ID"}));
}

}  // namespace
