// Every order the program records from its popups, dialogs and city pages,
// given as they give it, written to the order file and loaded again on a
// fresh model: every item comes back and the turn is the one the player left.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CityWorld.h"
#include "GroupOrderWorld.h"
#include "MoveWorld.h"
#include "UnitOrderWorld.h"
#include "UnitShipWorld.h"
#include "WholeTurn.h"
#include "model/map/CListMapObject.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/CListChoice.h"
#include "orders/commands/CCommandArmyAddPrisoners.h"
#include "orders/commands/CCommandArmyBattleOrder.h"
#include "orders/commands/CCommandArmyChangeBuildingName.h"
#include "orders/commands/CCommandArmyChangeName.h"
#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandArmyOrder.h"
#include "orders/commands/CCommandBuildingChangeName.h"
#include "orders/commands/CCommandBuildingChangePeople.h"
#include "orders/commands/CCommandBuildingDestroy.h"
#include "orders/commands/CCommandBuildingSetProduction.h"
#include "orders/commands/CCommandBuildingSetScience.h"
#include "orders/commands/CCommandCargoRouteDelete.h"
#include "orders/commands/CCommandCargoRouteSet.h"
#include "orders/commands/CCommandCityChangeName.h"
#include "orders/commands/CCommandCityDestroyResource.h"
#include "orders/commands/CCommandCityEatFood.h"
#include "orders/commands/CCommandCityRemove.h"
#include "orders/commands/CCommandCitySetBuyRequest.h"
#include "orders/commands/CCommandCitySetNaturalScience.h"
#include "orders/commands/CCommandCitySetTrade.h"
#include "orders/commands/CCommandCityStartBuild.h"
#include "orders/commands/CCommandCityTax.h"
#include "orders/commands/CCommandFleetBattleOrder.h"
#include "orders/commands/CCommandFleetChangeName.h"
#include "orders/commands/CCommandFleetMove.h"
#include "orders/commands/CCommandShipBreakFleet.h"
#include "orders/commands/CCommandShipChangeName.h"
#include "orders/commands/CCommandShipCreate.h"
#include "orders/commands/CCommandShipDisband.h"
#include "orders/commands/CCommandShipJoinFleet.h"
#include "orders/commands/CCommandShipSupportCity.h"
#include "orders/commands/CCommandShipTraining.h"
#include "orders/commands/CCommandTradeRouteAccept.h"
#include "orders/commands/CCommandTradeRouteDelete.h"
#include "orders/commands/CCommandTradeRouteRequest.h"
#include "orders/commands/CCommandUnitAddToCity.h"
#include "orders/commands/CCommandUnitBreakArmy.h"
#include "orders/commands/CCommandUnitBuyCaravan.h"
#include "orders/commands/CCommandUnitChangeName.h"
#include "orders/commands/CCommandUnitCreate.h"
#include "orders/commands/CCommandUnitCreateCaravan.h"
#include "orders/commands/CCommandUnitDisband.h"
#include "orders/commands/CCommandUnitEstablishCity.h"
#include "orders/commands/CCommandUnitJoinArmy.h"
#include "orders/commands/CCommandUnitLoadShip.h"
#include "orders/commands/CCommandUnitSetCaravanPrice.h"
#include "orders/commands/CCommandUnitStartBuild.h"
#include "orders/commands/CCommandUnitSupportCity.h"
#include "orders/commands/CCommandUnitTraining.h"
#include "orders/commands/CCommandUnitUnloadCaravan.h"
#include "orders/commands/CCommandUnitUnloadShip.h"
#include "orders/commands/CCommandUnitUpgrade.h"
#include "orders/forms/CDlgBuyResourcesLogic.h"
#include "orders/forms/CDlgDiplomacyLogic.h"
#include "orders/forms/CDlgTrainSpiesLogic.h"
#include "orders/forms/CDlgTreasureCaravanLogic.h"
#include "ui/city/CBuildPageLogic.h"
#include "ui/city/CCargoPageLogic.h"
#include "ui/city/CFoodPageLogic.h"
#include "ui/city/CMoneyPageLogic.h"
#include "ui/city/CSetPriceQuantityLogic.h"
#include "ui/city/CShipPageLogic.h"
#include "ui/city/CTradePageLogic.h"
#include "ui/city/CUnitPageLogic.h"

namespace {

// The city world with a stock of iron larger than one order line carries, not yet offered.
World RichCityWorld() {
    World w = CityWorld();
    w.cityResources[0].stock = 12000;
    // Offers of abc1 go whatever their resource, so the sale of recording 56 starts from a city
    // that offers nothing yet.
    std::erase_if(w.cityTrades, [](const rec::CityTrade& offer) { return offer.city == "abc1"; });
    return w;
}

// The unit and ship world whose hulls take a crew of four.
World ShipyardWorld() {
    World w = UnitShipWorld();
    for (rec::Resource& resource : w.resources)
        if (resource.code == "v1") resource.range = 4;
    return w;
}

// The move world with the two caravans of abcg6 standing in Rome.
World CaravansInTheCityWorld() {
    World w = MoveWorld();
    for (rec::Army& army : w.armies)
        if (army.id == "abcg6") army.y = 4;
    return w;
}

// Plays each order in three stages: a world is opened, a recording gives the order through the
// program's own command, page or dialog classes, and ExpectTheFileGivesTheLiveTurn saves it and
// compares the reloaded turn with the live one. A failed ASSERT in a helper or a recording leaves
// only the function it stands in, so the test still goes on to the comparison, which then reports
// a missing order.
class RecordedOrders : public CityWorldTest {
protected:
    // The world is a function and not a finished World, so it is built when its place in the loop
    // comes. record must run after that world is open, because it looks up its objects by id in
    // the current model.
    struct Recording {
        std::uint32_t code;
        World (*world)();
        std::function<void(ScriptedPrompt&)> record;  // as its popup, dialog or page gives it
    };

    // For commands that are complete when StartCommand returns: the command is a local and ends
    // with this function, so its order must be recorded by then. Answers to its questions have to
    // be scripted before the call.
    template <class Command, class Object>
    void Start(Object* object) {
        Command command(object);
        ASSERT_TRUE(command.IsEnabled()) << object->GetId();
        command.StartCommand();
    }
    // A move through the point mode: a click on each cell along the letters,
    // then on the group's own cell, which ends it and records the move.
    template <class Command, class Group>
    void Walk(Group* group, const std::string& letters) {
        // The command has to live through all the clicks, so it stays a local here and does not go
        // through Start. For "ET" there are two steps and then the closing click, whose callback
        // makes AddOrder record the move.
        Command command(group);
        ASSERT_TRUE(command.IsEnabled()) << group->GetId();
        views.m_OnEndPointMode = [&command] { command.AddOrder(0); };
        command.StartCommand();
        for (char letter : letters) ASSERT_TRUE(Step(command, group->m_nX, group->m_nY, letter)) << letter;
        Click(command, group->m_nX, group->m_nY);
        // The callback holds a reference to the local command, so it is taken out before the
        // command ends.
        views.m_OnEndPointMode = nullptr;
    }
    // The training dialog ticks these.
    void Tick(ScriptedPrompt& p, std::vector<std::string> ids) {
        // The ids are copied into the callback, because it runs during a later Start, when this
        // function has returned.
        p.m_OnTraining = [this, ids](CGameObject&, CListMapObject& ticked) {
            for (const std::string& id : ids) {
                CGameObject* object = model->GetUnit(id);
                // A unit is looked for first, then a ship: abcu7 is found at once, while abcs3
                // gives null as a unit and is then taken from the ships. One helper thus serves
                // both training commands.
                if (object == nullptr) object = model->GetShip(id);
                ticked.AddTail(object);
            }
            return true;
        };
    }
    // The trade page's "Set Sell" and "Buy request" with the window's start values taken at OK.
    void Sell(CGameCity* city, const std::string& code) {
        // SellStart gives the values the price window opens with, and Settle turns them into what
        // OK hands back. Resource, price and quantity must be set before StartCommand.
        const CTradePageLogic::Offer offer = CTradePageLogic::SellStart(*city, code);
        CCommandCitySetTrade command(city);
        command.m_pResource = model->GetResource(code);
        Settle(offer, command.m_fPrice, command.m_nQuantity);
        command.StartCommand();
    }
    // The page is refreshed first, as the buyer is read from it through CurrentBuyer.
    // BuyRequestStart returns a text, which is empty when it has no objection. The command belongs
    // to the buyer; the seller is a field of it.
    void BuyRequest(CGameCity* seller, const std::string& code) {
        CTradePageLogic page;
        page.Refresh(*seller);
        CTradePageLogic::Offer offer;
        ASSERT_EQ(page.BuyRequestStart(*seller, code, &offer), "");
        CCommandCitySetBuyRequest command(CTradePageLogic::BuyerObject(*page.CurrentBuyer()));
        command.m_pSeller = seller;
        command.m_pResource = model->GetResource(code);
        Settle(offer, command.m_fPrice, command.m_nQuantity);
        command.StartCommand();
    }
    // Puts the start values through the window's own Init and then through the page's Settle,
    // which gets both by pointer and may change them in place. The class name is needed there,
    // since a plain Settle would mean this function.
    static void Settle(const CTradePageLogic::Offer& offer, float& price, std::int32_t& quantity) {
        CSetPriceQuantityLogic window;
        window.Init(offer.price, offer.quantity, offer.money, offer.available);
        price = window.m_fPrice;
        quantity = window.m_nQuantity;
        CTradePageLogic::Settle(&price, &quantity);
    }

    std::vector<Recording> Recordings();

    // Saves the order, opens the turn on a fresh model and loads the file into
    // it, as Load Order does: the same turn and the same items come back.
    void ExpectTheFileGivesTheLiveTurn(std::uint32_t code) {
        ASSERT_TRUE(system.CreateOrder(OrderPath()));
        // The windows recompute the economy before they show it, as the load does at its end.
        model->RecalcMyCities();
        model->RecalcGovernment(model->GetGovernment(GetIDPlayer()));
        model->RecalcResearch();
        // Taken as text now, because the live model is destroyed a few lines below.
        const std::string live = DescribeWholeTurn(*model, system);
        // Guards against an empty success, as two turns without the order could agree as well. The
        // # closes the number, so a search for "order 5#" does not match "order 51#".
        ASSERT_NE(live.find("order " + std::to_string(code) + "#"), std::string::npos) << "nothing recorded";
        messages.Clear();
        auto fresh = std::make_unique<CGameModel>();
        // The registry is pointed at the new model before the assignment below destroys the old
        // one, so it holds no dead pointer in between. Object pointers taken from the old model
        // are invalid from there on.
        reg->m_pGameModel = fresh.get();
        model = std::move(fresh);
        ASSERT_TRUE(model->InitGameBase());
        ASSERT_TRUE(model->InitTurnBase());
        ASSERT_TRUE(model->RecalculateTurn(OrderPath()));
        // The list must hold exactly this one text; a further message during the load fails the
        // test even if the turns agree.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
        EXPECT_EQ(DescribeWholeTurn(*model, system), live);
    }
};

std::vector<RecordedOrders::Recording> RecordedOrders::Recordings() {
    // These lookups hold only this and read model when they are called. Recordings() can therefore
    // run before a world is open, and each recording finds the objects of the model opened for it.
    // The recordings copy the lookups with [=], so they stay usable after this function returns.
    auto army = [this](const char* id) { return model->GetArmy(id); };
    auto fleet = [this](const char* id) { return model->GetFleet(id); };
    auto unit = [this](const char* id) { return model->GetUnit(id); };
    auto ship = [this](const char* id) { return model->GetShip(id); };
    auto city = [this](const char* id) { return model->GetCity(id); };
    auto building = [this](const char* id) { return model->GetBuilding(id); };
    // Each entry gives the order code, the world it needs and the steps that give the order. The
    // code must be the one the command records, because the comparison searches the turn's
    // description for it.
    return {
        {1, GroupOrderWorld, [=, this](ScriptedPrompt& p) {
             // The answer is scripted before Start, since the command ends within that call. The
             // same holds for the other recordings that set up p.
             p.AnswerName("Legion");
             Start<CCommandArmyChangeName>(army("abcg1"));
         }},
        {2, MoveWorld, [=, this](ScriptedPrompt&) { Walk<CCommandArmyMove>(army("abcg1"), "ET"); }},
        {3, GroupOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerLetter("c");
             Start<CCommandArmyBattleOrder>(army("abcg3"));
         }},
        {4, GroupOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerLetter("k");
             Start<CCommandArmyOrder>(army("abcn1"));
         }},
        {5, GroupOrderWorld, [=, this](ScriptedPrompt& p) {
             p.Answer(true);
             Start<CCommandArmyAddPrisoners>(army("abcg7"));
         }},
        {6, GroupOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Old Mill");
             Start<CCommandArmyChangeBuildingName>(army("abcg2"));
         }},
        {11, GroupOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Armada");
             Start<CCommandFleetChangeName>(fleet("abcf1"));
         }},
        {12, MoveWorld, [=, this](ScriptedPrompt&) { Walk<CCommandFleetMove>(fleet("abcf1"), "E"); }},
        {13, GroupOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerLetter("e");
             Start<CCommandFleetBattleOrder>(fleet("abcf1"));
         }},
        {21, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Centurions");
             Start<CCommandUnitChangeName>(unit("abcu9"));
         }},
        {22, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Vanguard");
             Start<CCommandUnitBreakArmy>(unit("abcu9"));
         }},
        {23, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             p.Answer(true);
             Start<CCommandUnitDisband>(unit("abcu11"));
         }},
        {24, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             // One question has two results: the name goes back through the reference, the chosen
             // entry as the return value. front() needs at least one entry, so abcu1 must have
             // something to build.
             p.m_OnNoneCityBuilding = [](const CListChoice& list, CGameCity&, std::string& name) {
                 name = "Watch";
                 return list.Entries().front().m_pObject;
             };
             Start<CCommandUnitStartBuild>(unit("abcu1"));
         }},
        {25, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Nova");
             Start<CCommandUnitEstablishCity>(unit("abcu1"));
         }},
        {26, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.Choose(0);
             Start<CCommandUnitJoinArmy>(unit("abcu1"));
         }},
        {27, UnitShipWorld, [=, this](ScriptedPrompt&) {
             // The Recruit Unit page: its first design, eight people.
             CUnitPageLogic page;
             // The page is used in a fixed order: types, then the unit, then its people.
             // RecruitCheck returns its objection as text, so an empty string lets the recruiting
             // go on. The command then works on the unit the page owns, so the page has to outlive
             // it.
             page.FillTypes(*city("abc1"));
             page.Fill(*city("abc1"));
             page.SetPeople(8);
             ASSERT_EQ(page.RecruitCheck(*city("abc1")), "");
             CCommandUnitCreate command(page.m_pUnit.get());
             command.m_pCity = city("abc1");
             command.StartCommand();
         }},
        {28, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             // The answer is given by changing the third argument in place; the present unit is
             // const. It asks for six people, weapon w2 and an empty armour code.
             p.m_OnUpgrade = [](const CGameUnit&, CGameCity&, CGameUnit& upgraded) {
                 upgraded.m_nPeople = 6;
                 upgraded.m_strWeaponCode = "w2";
                 upgraded.m_strArmorCode.clear();
                 return true;
             };
             Start<CCommandUnitUpgrade>(unit("abcu9"));
         }},
        {29, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             p.Choose(1);
             p.Answer(true);
             Start<CCommandUnitSupportCity>(unit("abcu5"));
         }},
        {30, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerShip(ship("abcs7"));
             Start<CCommandUnitLoadShip>(unit("abcu12"));
         }},
        {31, UnitShipWorld, [=, this](ScriptedPrompt&) {
             // MoveSW changes x and y in place, from (1, 10) to the neighbouring cell in the
             // south-west, where the unit is to land.
             short x = 1, y = 10;
             MoveSW(&x, &y);
             CCommandUnitUnloadShip command(unit("abcu10"));
             ASSERT_TRUE(command.IsEnabled());
             // The point mode is played by hand here, which is why Start is not enough: after
             // StartCommand the cell is given, OnMapPoint must accept it, and then AddOrder
             // records the unloading.
             command.StartCommand();
             command.SetMapPoint(x, y, false);
             ASSERT_TRUE(command.OnMapPoint());
             command.AddOrder(1);
         }},
        {32, CaravansInTheCityWorld, [=, this](ScriptedPrompt&) { Start<CCommandUnitUnloadCaravan>(unit("abcc6")); }},
        {33, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             p.Answer(true);
             Start<CCommandUnitAddToCity>(unit("abcu10"));
         }},
        {35, UnitShipWorld, [=, this](ScriptedPrompt&) {
             // The Cargo page: the first resource, all of its stock.
             CGameUnit caravan;
             // Refresh and Choose both work on the caravan, which the command later takes by
             // pointer, so it is declared first and outlives both.
             CCargoPageLogic page;
             page.Refresh(*city("abc1"), &caravan);
             ASSERT_TRUE(page.Choose(*city("abc1"), 0, &caravan));
             // The load is carried in the unit's people count, which is passed as 16 bits; a
             // quantity above 65535 would be cut by the cast.
             caravan.SetPeople(static_cast<std::uint16_t>(page.m_nQuantity));
             caravan.m_strName = "Train";
             CCommandUnitCreateCaravan command(&caravan);
             command.m_pCity = city("abc1");
             command.StartCommand();
         }},
        {37, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             // The command is started on an army; which of the units train comes from the ticks.
             Tick(p, {"abcu7"});
             Start<CCommandUnitTraining>(army("abcg7"));
         }},
        {38, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerPrice(4.5f);
             Start<CCommandUnitSetCaravanPrice>(unit("abcc6"));
         }},
        {39, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerBuy(BuyCaravanChoice{city("abc2"), 10, 2.5f});
             Start<CCommandUnitBuyCaravan>(unit("qqqc1"));
         }},
        {41, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Galley");
             Start<CCommandShipChangeName>(ship("abcs1"));
         }},
        {42, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Armada");
             Start<CCommandShipBreakFleet>(ship("abcs3"));
         }},
        {43, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.Answer(true);
             Start<CCommandShipDisband>(ship("abcs8"));
         }},
        {44, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.Choose(0);
             Start<CCommandShipJoinFleet>(ship("abcs1"));
         }},
        {45, ShipyardWorld, [=, this](ScriptedPrompt&) {
             // The Ship page: a hull of the stock with a full crew.
             CShipPageLogic page;
             // Fill comes before ChooseHull, and both checks return a text that is empty when
             // nothing stands in the way. ShipyardWorld sets the range of v1 to 4, the crew this
             // recording relies on.
             page.Fill(*city("abc1"));
             ASSERT_EQ(page.ChooseHull(*city("abc1"), "v1"), "");
             ASSERT_EQ(page.CreateCheck(*city("abc1")), "");
             CCommandShipCreate command(page.m_pShip.get());
             command.m_pCity = city("abc1");
             command.StartCommand();
         }},
        {47, UnitShipWorld, [=, this](ScriptedPrompt& p) {
             p.Choose(1);
             p.Answer(true);
             Start<CCommandShipSupportCity>(ship("abcs4"));
         }},
        {48, UnitOrderWorld, [=, this](ScriptedPrompt& p) {
             Tick(p, {"abcs3"});
             Start<CCommandShipTraining>(fleet("abcf3"));
         }},
        {51, CityWorld, [=, this](ScriptedPrompt&) {
             // The Money page: the tax typed, "Set".
             CMoneyPageLogic page;
             // TaxFinished takes text, as the input field delivers it. Only the tax is typed, but
             // SetRates needs both rates, so the kingdom share is sent as the page holds it.
             page.Fill(city("abc1"));
             page.TaxFinished("20");
             ASSERT_TRUE(page.WantsOrder(*city("abc1")));
             CCommandCityTax command(city("abc1"));
             command.SetRates(page.m_nTax, page.m_nKingdomShare);
             command.StartCommand();
         }},
        {52, CityWorld, [=, this](ScriptedPrompt&) {
             // The Food page: the ration typed, "Set".
             CFoodPageLogic page;
             // The same course as on the Money page with a single value: the command takes the
             // ration from the page after it has read the text "4", not from the text itself.
             page.Fill(city("abc2"));
             page.RationFinished("4");
             ASSERT_TRUE(page.WantsOrder(*city("abc2")));
             CCommandCityEatFood command(city("abc2"));
             command.SetRation(page.m_nRation);
             command.StartCommand();
         }},
        {53, CityWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Roma");
             // This command is run through OnMapPoint and not StartCommand, so Start cannot be
             // used. The object is a temporary that ends with the statement, so the order must be
             // recorded by then.
             CCommandCityChangeName(city("abc1")).OnMapPoint();
         }},
        {54, CityWorld, [=, this](ScriptedPrompt& p) {
             p.Choose(1);
             Start<CCommandCitySetNaturalScience>(city("abc1"));
         }},
        {55, CityWorld, [=, this](ScriptedPrompt&) {
             // The Build page: a type chosen, its proposal of people.
             CBuildPageLogic page;
             // The type is selected after Fill, and people and name are then taken as the page
             // holds them. A result other than Check::Build stops the recording before a command
             // exists.
             page.Fill(model.get(), city("abc1"));
             page.SelectType(model.get(), city("abc1"), "xa1");
             ASSERT_EQ(page.CheckBuild(model.get(), city("abc1")), CBuildPageLogic::Check::Build);
             CCommandCityStartBuild command(city("abc1"));
             command.SetParams(model->GetBuildingType(page.m_strType), page.m_nPeople, page.m_strName);
             command.StartCommand();
         }},
        {56, RichCityWorld, [=, this](ScriptedPrompt&) { Sell(city("abc1"), "wa9"); }},
        {57, CityWorld, [=, this](ScriptedPrompt&) { BuyRequest(city("abc1"), "wa9"); }},
        {57, CityWorld, [=, this](ScriptedPrompt&) {
             // The buy-resources dialog: Carthage's iron for Ostia.
             CDlgBuyResourcesLogic dialog;
             // The second way to give order 57. Seller and buyer are set before Fill, and a row is
             // clicked before the request. OnBuyRequest gives the order itself, so no command is
             // built here.
             dialog.m_pSeller = city("xyz1");
             dialog.m_pBuyer = city("abc2");
             dialog.Fill();
             dialog.OnGoodsClick(0);
             dialog.OnBuyRequest();
         }},
        {58, CityWorld, [=, this](ScriptedPrompt& p) {
             // The amount comes from the prompt, but the resource has to be set on the command
             // before StartCommand.
             p.AnswerNumber(25);
             CCommandCityDestroyResource command(city("abc1"));
             command.SetResource(model->GetResource("wa9"));
             command.StartCommand();
         }},
        {59, CityWorld, [=, this](ScriptedPrompt&) { CCommandCityRemove(city("abc2")).StartCommand(); }},
        {71, CityWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Granary");
             Start<CCommandBuildingChangeName>(building("abc101"));
         }},
        {72, CityWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerNumber(20);
             Start<CCommandBuildingChangePeople>(building("abc101"));
         }},
        {73, CityWorld, [=, this](ScriptedPrompt& p) {
             p.Answer(true);
             Start<CCommandBuildingDestroy>(building("abc105"));
         }},
        {74, CityWorld, [=, this](ScriptedPrompt& p) {
             p.Choose(0);
             Start<CCommandBuildingSetProduction>(building("abc106"));
         }},
        {75, CityWorld, [=, this](ScriptedPrompt& p) {
             // The science is given by its code as text, not by its place in a list as in
             // recording 74.
             p.AnswerText("sn000");
             Start<CCommandBuildingSetScience>(building("abc103"));
         }},
        {81, CityWorld, [=, this](ScriptedPrompt&) {
             CDlgDiplomacyLogic dialog;
             // The dialog is filled, then an entry is selected, then the stance is set for it. The
             // stance is the character '4', not the number 4.
             dialog.OnInitDialog();
             dialog.OnItemChanged(0);
             dialog.OnStance('4');
         }},
        {83, CityWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Latium");
             // The command is made from its code by the order system, without naming its class;
             // recording 84 does the same.
             COrderSystem::CreateCommand(83)->StartCommand();
         }},
        {84, CityWorld, [=, this](ScriptedPrompt& p) {
             p.AnswerName("Numa");
             COrderSystem::CreateCommand(84)->StartCommand();
         }},
        {85, CityWorld, [=, this](ScriptedPrompt&) {
             CDlgTreasureCaravanLogic dialog;
             dialog.OnInitDialog();
             dialog.OnCreate(std::string("Gold"), 250);
         }},
        {86, GroupOrderWorld, [=, this](ScriptedPrompt&) {
             CDlgTrainSpiesLogic dialog;
             dialog.OnInitDialog();
             // Train returns whether it worked, so a refusal is reported here, before the search
             // for the order fails.
             ASSERT_TRUE(dialog.Train(0, std::string("Shadow")));
         }},
        {111, GroupOrderWorld, [=, this](ScriptedPrompt&) {
             // The route commands are built without an object, so what they need goes in through
             // SetParams or an id before StartCommand.
             CCommandTradeRouteRequest request;
             request.SetParams("abc2", "xyz1", "xa2", "xa1", 2, 2, 3);
             request.StartCommand();
         }},
        {112, GroupOrderWorld, [=, this](ScriptedPrompt&) {
             CCommandTradeRouteAccept accept;
             accept.SetParams("xyz4", 1);
             accept.StartCommand();
         }},
        {113, GroupOrderWorld, [=, this](ScriptedPrompt&) {
             CCommandTradeRouteDelete stop;
             stop.SetTradeRouteId("abc5");
             stop.StartCommand();
         }},
        {121, GroupOrderWorld, [=, this](ScriptedPrompt&) {
             CCommandCargoRouteSet set;
             set.SetParams("abc2", "abc1", "xa2", 3, 1);
             set.StartCommand();
         }},
        {122, GroupOrderWorld, [=, this](ScriptedPrompt&) {
             CCommandCargoRouteDelete stop;
             stop.SetCargoRouteId("abc7");
             stop.StartCommand();
         }},
    };
}

TEST_F(RecordedOrders, EveryOrderComesBackFromTheFileAndGivesTheLiveTurn) {
    for (const Recording& recording : Recordings()) {
        // Puts the order code into the failure messages, as the recordings share one test.
        SCOPED_TRACE(testing::Message() << "code " << recording.code);
        // The order system is shared by the recordings, so orders left by the one before must go
        // first.
        system.Clear();
        Open(recording.world());
        // A loaded order puts the cities' defenders off the map, as a turn read
        // does not: the player's turn is one that an order was loaded into.
        ASSERT_TRUE(system.CreateOrder(OrderPath()));
        ASSERT_TRUE(model->RecalculateTurn(OrderPath()));
        // A new prompt for each recording, so no answer is left over from the one before. It must
        // live until record returns.
        ScriptedPrompt dialogs;
        recording.record(dialogs);
        ExpectTheFileGivesTheLiveTurn(recording.code);
    }
}

}  // namespace
