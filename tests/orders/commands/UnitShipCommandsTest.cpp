// The commands on single ships and units, the creation of ships, units and
// caravans, and the bids for caravans: their order lines both ways, what
// Apply refuses, and the cases that carry the rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitShipWorld.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandShipBreakFleet.h"
#include "orders/commands/CCommandShipChangeName.h"
#include "orders/commands/CCommandShipCreate.h"
#include "orders/commands/CCommandShipDisband.h"
#include "orders/commands/CCommandShipJoinFleet.h"
#include "orders/commands/CCommandShipSupportCity.h"
#include "orders/commands/CCommandUnitBuyCaravan.h"
#include "orders/commands/CCommandUnitCreate.h"
#include "orders/commands/CCommandUnitCreateCaravan.h"
#include "orders/commands/CCommandUnitJoinArmy.h"
#include "orders/commands/CCommandUnitLoadShip.h"
#include "orders/commands/CCommandUnitSetCaravanPrice.h"
#include "orders/commands/CCommandUnitUnloadShip.h"

namespace {

// Runs order commands against a small test world and compares the order line written, the item
// kept in the system's list and the model afterwards. A test queues its answers on prompt before
// it starts a command, because the command takes them while it runs. Decode and Encode go through
// the command that belongs to an order code, so both directions are tested on the same class.
// Where a line ends in a time, it gives the time spent out of 20, so a group with 12 left writes
// 8. Table tests that change the model reopen the world for each case, so that no case builds on
// the one before.
class UnitShipCommands : public UnitShipTest {
protected:
    // These lookups go to the model at each call, so a test sees the state after the latest order.
    // The result is null once the object is gone, which the tests use to check that a ship, fleet
    // or army was removed.
    CGameShip* Ship(const std::string& id) { return model->GetShip(id); }
    CGameUnit* Unit(const std::string& id) { return model->GetUnit(id); }
    CGameFleet* Fleet(const std::string& id) { return model->GetFleet(id); }
    CGameArmy* Army(const std::string& id) { return model->GetArmy(id); }
    CGameCity* City(const std::string& id) { return model->GetCity(id); }
    // Takes the line without its leading code, which is passed separately, and returns null when
    // the command refuses the line. The command is a temporary that dies with this statement,
    // while the caller owns the returned item.
    std::unique_ptr<CGameOrder> Decode(std::uint32_t code, const std::string& line) {
        return COrderSystem::CreateCommand(code)->DecodeOrderString(line);
    }
    // Picks the command by the item's own code. Unlike the input of Decode, the result carries the
    // code in front and a newline at the end, so a round trip has to add both before it compares.
    std::string Encode(const CGameOrder& item) {
        return COrderSystem::CreateCommand(item.m_nCode)->EncodeOrderString(&item);
    }
    // The ship page's Create with a design of the hull "v1"; whether the command
    // reports its item applied.
    bool CreateShip(std::uint16_t crew, std::uint16_t weapons, const std::string& name = "Galley") {
        CGameShip design;
        design.m_strHullCode = "v1";
        // The weapon code follows the count, so that a ship without weapons names none. The case
        // of a code with a zero count is built by hand in the creation test.
        design.m_strWeaponCode = weapons != 0 ? "w1" : "";
        design.m_nWeaponCount = weapons;
        design.m_nCrew = crew;
        design.m_strName = name;
        CCommandShipCreate command(&design);
        // The city has to be set before the start: it supplies the hull, the weapons and the
        // recruits, and its id goes into the order line.
        command.m_pCity = City("abc1");
        // StartCommand can leave an item in the order list even when the model refuses it, so the
        // list cannot tell success from failure and m_bApplied is returned instead.
        command.StartCommand();
        return command.m_bApplied;
    }
    bool CreateUnit(std::uint16_t people, const std::string& armor = "") {
        CGameUnit design;
        design.m_nPeople = people;
        design.m_strArmorCode = armor;
        // The empty name makes the command fall back to "New Unit", which the creation test looks
        // for.
        design.m_strName = "";
        CCommandUnitCreate command(&design);
        command.m_pCity = City("abc1");
        command.StartCommand();
        return command.m_bApplied;
    }
};

// Decoding a line and encoding the item must give the same text again, which also covers the
// special forms: "0" for a missing weapon, the time limit 20, and the caravan prices 0 and 999999,
// the two ends of their range.
TEST_F(UnitShipCommands, EveryLineReadsBackAsItWasWritten) {
    const std::pair<std::uint32_t, std::string> lines[] = {
        {42, "abcs1#abcf9#Armada#0"},
        {44, "abcs1#abcf3#5"},
        {41, "abcs1#Galley"},
        {43, "abcs1#3"},
        {47, "abcs1#abc2"},
        {45, "abcs20#abcf20#abc1#w1#v1#Galley#4#2"},
        {45, "abcs20#abcf20#abc1#0#v1#Galley#5#0"},
        {27, "abcu20#abcg20#abc1#w1#0#0#Pikes#8"},
        {35, "abcc20#abcg20#abc1#xa1#Stone Train#10"},
        {39, "qqqc1#abc2#abcc21#abcg21#10#250"},
        {26, "abcu1#abcg10#0"},
        {26, "abcu1#zzzg99#20"},  // the target army is checked by Apply
        {30, "abcu12#abcs7#0"},
        {38, "abcc6#250"},
        {38, "abcc6#0"},
        {38, "abcc6#999999"},
        {31, "abcu9#abcg22#4#6#0"},
    };
    for (const auto& [code, line] : lines) {
        std::unique_ptr<CGameOrder> item = Decode(code, line);
        // A refused line gives null, so the test has to stop here before the item is dereferenced
        // below.
        ASSERT_NE(item, nullptr) << line;
        EXPECT_EQ(Encode(*item), std::to_string(code) + "#" + line + "\n");
    }
}

// Each line is a well-formed order spoiled in one place, mostly just past a limit: time 21 where
// 20 is accepted, price 1000000 where 999999 is. The 70000 cases matter because crew and people
// are 16-bit: cut down unchecked, 70000 would become 4464 and look like a valid number.
TEST_F(UnitShipCommands, DecodersRefuseBrokenLines) {
    // One character over the longest name: 26 are refused here, and the caravan test shows a name
    // of 26 being cut to 25 when the command itself writes the line.
    const std::string longName(26, 'n');
    const std::pair<std::uint32_t, std::string> lines[] = {
        {42, "abcs1#abcf1#Armada#0"},             // taken fleet id
        {42, "abcs1#abcf123456#Armada#0"},        // long id
        {42, "abcs1#abcf9#" + longName + "#0"},   // long name
        {42, "abcs1#abcf9#Armada#21"},
        {42, "abcs1#abcf9#Armada#-1"},
        {42, "xyzs1#abcf9#Armada#0"},             // not the player's
        {44, "abcs1#abcf3"},
        {41, "abcs123456#Galley"},
        {41, "abcs1#" + longName},
        {43, "abcs99#3"},
        {47, "abcs1#abc2#x"},
        {45, "abcs20#abcf20#abc1#w1#v1#Galley#0#2"},      // crew 0
        {45, "abcs20#abcf20#abc1#w1#v1#Galley#-1#2"},
        {45, "abcs20#abcf20#abc1#w1#v1#Galley#70000#2"},
        {45, "abcs20#abcf20#abc1#w1#v1#Galley#4#-1"},     // weapons below 0
        {45, "abcs20#abcf20#abc1#w1#0#Galley#4#2"},       // hull "0"
        {45, "abcs1#abcf20#abc1#w1#v1#Galley#4#2"},       // taken ship id
        {45, "abcs20#abcf20#xyz1#w1#v1#Galley#4#2"},      // foreign city
        {45, "abcs20#abcf20#abc1#w1#v1#Galley#4#11"},     // more weapons than the stock
        {27, "abcu20#abcg20#abc1#w1#0#0#Pikes#0"},
        {27, "abcu20#abcg20#abc1#w1#0#0#Pikes#-1"},
        {27, "abcu20#abcg20#abc1#w1#0#0#Pikes#70000"},
        {27, "abcu1#abcg20#abc1#w1#0#0#Pikes#8"},         // taken unit id
        {27, "abcu20#abcg1#abc1#w1#0#0#Pikes#8"},         // taken army id
        {27, "abcu20#abcg20#abc1#w1#0#0#" + longName + "#8"},
        {35, "abcc20#abcg20#abc1#xa1#Stone Train#0"},
        {35, "abcc20#abcg20#abc1#xa1#Stone Train#70000"},
        {35, "abcc20#abcg20#xyz1#xa1#Stone Train#10"},
        {39, "qqqc1#abc2#abcc21#abcg21#10#0"},
        {39, "qqqc1#abc2#abcc21#abcg21#10#1000000"},
        {39, "qqqc1#abc2#abcc21#abcg21#51#250"},          // more than the caravan carries
        {39, "qqqc1#abc2#abcc21#abcg21#0#250"},
        {39, "abcc9#abc2#abcc21#abcg21#1#250"},           // aboard a ship
        {39, "abcu1#abc2#abcc21#abcg21#1#250"},           // no caravan
        {26, "abcu1#abcg10#21"},
        {26, "xyzu1#abcg10#0"},
        {26, "abcu1#abcg10#"},
        {30, "abcu12#xyzs1#0"},
        {30, "abcu12#abcs7#-1"},
        {38, "abcc6#1000000"},
        {38, "abcc6#-1"},
        {38, "xyzc2#100"},
        {31, "abcu9#abcg22#16#6#0"},                      // off the map
        {31, "abcu9#abcg22#4#-1#0"},
        {31, "abcu9#abcg1#4#6#0"},                        // taken army id
        {31, "abcu9#abcg22#4#6#21"},
    };
    for (const auto& [code, line] : lines) EXPECT_EQ(Decode(code, line), nullptr) << code << "#" << line;
}

TEST_F(UnitShipCommands, BreakFleetKeepsTheFleetsTimeAndAnEmptyNameIsNoname) {
    // A value other than the full 20 shows that the new fleet takes over the time of the old one.
    // It is also what makes the line end in 8, as 20 - 12.
    Fleet("abcf1")->m_nTimeLeft = 12;
    prompt.AnswerName("");
    CCommandShipBreakFleet command(Ship("abcs3"));
    ASSERT_TRUE(command.IsEnabled());
    EXPECT_TRUE(command.StartCommandFromTree());
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    const CGameOrder& item = *system.m_OrderList.front();
    // The fleet id is chosen by the command, so the expected text takes it from the item instead
    // of fixing it.
    EXPECT_EQ(Encode(item), "42#abcs3#" + item.m_strParam1 + "#Noname Fleet#8\n");
    const CGameFleet* made = Fleet(item.m_strParam1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_strName, "Noname Fleet");
    EXPECT_EQ(made->m_nTimeLeft, 12);
    // The new fleet starts where the old one lies.
    EXPECT_EQ(made->m_nX, 1);
    // The old fleet holds one ship now and cannot be broken again.
    EXPECT_FALSE(CCommandShipBreakFleet(Ship("abcs1")).IsEnabled());
    // This ship is alone in its fleet from the start, so there is nothing to break off.
    EXPECT_FALSE(CCommandShipBreakFleet(Ship("abcs4")).IsEnabled());
    prompt.AnswerName(std::nullopt);
    EXPECT_FALSE(CCommandShipBreakFleet(Ship("abcs1")).StartCommandFromTree());
}

TEST_F(UnitShipCommands, JoinFleetTakesTheSmallerTimeAndTheSlowerSpeed) {
    struct Case {
        std::string ship;
        std::int16_t own, target;
        std::string line;
        std::int16_t speed;  // of the target fleet afterwards
        bool oldFleetGone;
    };
    // In the first case the smaller time is the target's 9, so the line says 20 - 9 = 11. In the
    // second both fleets still have 20 and the line says 0. The speeds 4 and 2 are those of the
    // joining ships, each slower than the fleet they enter.
    const Case cases[] = {
        {"abcs3", 15, 9, "44#abcs3#abcf3#11\n", 4, false},
        {"abcs1", 20, 20, "44#abcs1#abcf3#0\n", 2, false},
    };
    for (const Case& c : cases) {
        Open(UnitShipWorld());
        system.Clear();
        Fleet("abcf1")->m_nTimeLeft = c.own;
        Fleet("abcf3")->m_nTimeLeft = c.target;
        CCommandShipJoinFleet command(Ship(c.ship));
        ASSERT_TRUE(command.IsEnabled());
        prompt.Choose(0);
        command.StartCommand();
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(Fleet("abcf3")->m_nSpeed, c.speed);
        EXPECT_EQ(Fleet("abcf3")->m_nTimeLeft, std::min(c.own, c.target));
        // The fleet left behind is also cut to the smaller time: in the first case it falls from
        // 15 to 9. Without that, its remaining ships would keep time that the meeting of the two
        // fleets has already used.
        EXPECT_EQ(Fleet("abcf1")->m_nTimeLeft, std::min(c.own, c.target));
    }
    // The last ship of a fleet takes the fleet with it.
    Ship("abcs3")->m_nSpeed = 8;
    CCommandShipJoinFleet faster(Ship("abcs3"));
    faster.AddOrderTo(Fleet("abcf3"));
    // The speed stays at 2 although the newcomer makes 8, because abcs1, which joined in the last
    // case, still holds the fleet back.
    EXPECT_EQ(Fleet("abcf3")->m_nSpeed, 2);
    EXPECT_EQ(Fleet("abcf1"), nullptr);
    // The own fleet, or fleets apart, are refused.
    CCommandShipJoinFleet self(Ship("abcs4"));
    self.AddOrderTo(Fleet("abcf3"));
    // One item comes from the last case and one from the ship above; the attempt to join its own
    // fleet added none.
    EXPECT_EQ(system.m_OrderList.size(), 2u);
    // The item is built by hand and given straight to Apply, so the refusal is shown to come from
    // there and not from the choice of fleets that the command offers.
    CGameOrder apart(44);
    apart.m_strParam0 = "abcs4";
    apart.m_strParam1 = "abcf6";
    EXPECT_FALSE(CCommandShipJoinFleet().Apply(&apart));
}

TEST_F(UnitShipCommands, AFasterShipLeavesTheFleetsSpeed) {
    Ship("abcs3")->m_nSpeed = 8;
    CCommandShipJoinFleet command(Ship("abcs3"));
    command.AddOrderTo(Fleet("abcf3"));
    // The target fleet keeps its own 6, since a joining ship can lower the speed but not raise it.
    // The old fleet is left with abcs1 and its speed of 2.
    EXPECT_EQ(Fleet("abcf3")->m_nSpeed, 6);
    EXPECT_EQ(Fleet("abcf1")->m_nSpeed, 2);
}

TEST_F(UnitShipCommands, DisbandingTheLastShipTakesItsFleetAndCrew) {
    CGameGovernment* government = model->GetGovernment("abc");
    // Round figures make the loss of the crew of 5 easy to read: it leaves both the population,
    // 1000 to 995, and the people in units, 100 to 95.
    government->m_nPopulation = 1000;
    government->m_nPeopleInUnits = 100;
    Fleet("abcf3")->m_nTimeLeft = 5;
    prompt.Answer(true);
    CCommandShipDisband command(Ship("abcs4"));
    ASSERT_TRUE(command.IsEnabled());
    command.StartCommand();
    EXPECT_EQ(prompt.Questions(), std::vector<std::string>{"Disband unit?"});
    EXPECT_EQ(Lines(), std::vector<std::string>{"43#abcs4#15\n"});
    EXPECT_EQ(Ship("abcs4"), nullptr);
    EXPECT_EQ(Fleet("abcf3"), nullptr);
    EXPECT_EQ(government->m_nPopulation, 995);
    EXPECT_EQ(government->m_nPeopleInUnits, 95);
}

TEST_F(UnitShipCommands, RenameAndSupportCity) {
    prompt.AnswerName("Galley");
    prompt.AnswerName("");
    for (int i = 0; i < 2; ++i) CCommandShipChangeName(Ship("abcs1")).StartCommand();
    // Two renames leave one line: the second replaces the first for the same ship, and its empty
    // answer turns into the default name.
    EXPECT_EQ(Lines(), std::vector<std::string>{"41#abcs1#Noname Unit\n"});

    City("abc2")->m_nMoneyWithoutOverhead = 2;  // below the support of 3
    CCommandShipSupportCity support(Ship("abcs1"));
    ASSERT_TRUE(support.IsEnabled());
    prompt.Choose(1);
    // Declining the warning must drop the order, so the list below still holds just the rename.
    prompt.Answer(false);
    support.StartCommand();
    EXPECT_EQ(prompt.Questions().back(), "Not enough money to support ship. Continue?.");
    EXPECT_EQ(prompt.Questions()[prompt.Questions().size() - 2],
              "  Select Support City|Support of ship $:3,f:5|info 0");
    EXPECT_EQ(system.m_OrderList.size(), 1u);
    // A foreign city cannot take a ship over.
    CGameOrder foreign(47);
    foreign.m_strParam0 = "abcs1";
    foreign.m_strParam1 = "xyz1";
    EXPECT_FALSE(CCommandShipSupportCity().Apply(&foreign));
}

// Apply changes the former city's figures itself. The test compares them with a full
// recalculation, so a change to the upkeep rules has to reach both places or the two drift apart.
TEST_F(UnitShipCommands, SupportCityTakesTheUpkeepFromTheFormerCity) {
    // What a city pays for what it supports, as its recalculation gives it.
    auto upkeep = [](const CGameCity& city) {
        return std::to_string(city.m_nMoneySupport) + " " + std::to_string(city.m_nFoodSupport) + " " +
               std::to_string(city.m_nMoneyWithoutOverhead) + " " + std::to_string(city.m_nFoodBalance);
    };
    const struct {
        std::uint32_t code;
        const char* object;
    } cases[] = {{29, "abcu12"}, {47, "abcs1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        Open(UnitShipWorld());
        CGameCity* rome = City("abc1");
        const std::string before = upkeep(*rome);
        CGameOrder item(c.code);
        item.m_strParam0 = c.object;
        item.m_strParam1 = "abc2";
        ASSERT_TRUE(COrderSystem::CreateCommand(c.code)->Apply(&item));
        const std::string after = upkeep(*rome);
        // Guards the comparison below: if Apply left the city untouched, the recalculation could
        // agree with it for the wrong reason.
        EXPECT_NE(after, before);
        model->RecalcCity(rome);
        EXPECT_EQ(upkeep(*rome), after);
    }
}

TEST_F(UnitShipCommands, ShipCreationChecksCapacityRecruitsAndPopulation) {
    struct Case {
        std::uint16_t crew, weapons;
        std::int32_t recruitLimit, inUnits;
        bool built;
    };
    // The first four cases test the room in the hull: 5 crew fit without weapons, 6 do not, and
    // with 2 weapons 4 fit but 5 do not. Then a recruit limit of 4 refuses a crew of 5. The last
    // two test the people in units against a population of 1000: 495 + 5 = 500 passes and 496 + 5
    // = 501 is refused.
    const Case cases[] = {
        {5, 0, 100, 0, true},   {6, 0, 100, 0, false}, {4, 2, 100, 0, true},  {5, 2, 100, 0, false},
        {5, 0, 4, 0, false},    {5, 0, 100, 495, true}, {5, 0, 100, 496, false},
    };
    for (const Case& c : cases) {
        Open(UnitShipWorld());
        system.Clear();
        City("abc1")->m_nRecruitLimit = c.recruitLimit;
        model->GetGovernment("abc")->m_nPopulation = 1000;
        model->GetGovernment("abc")->m_nPeopleInUnits = c.inUnits;
        EXPECT_EQ(CreateShip(c.crew, c.weapons, ""), c.built) << "reported";
        ASSERT_EQ(system.m_OrderList.size(), 1u);  // refused or not, the item stays
        const CGameOrder& item = *system.m_OrderList.front();
        const CGameShip* ship = Ship(item.m_strParam0);
        EXPECT_EQ(ship != nullptr, c.built) << c.crew << " " << c.weapons << " " << c.recruitLimit;
        if (ship == nullptr) continue;
        EXPECT_EQ(ship->m_strName, "New Ship");
        EXPECT_EQ(Fleet(item.m_strParam1)->m_strName, "New Ship");
        EXPECT_EQ(City("abc1")->GetResourceQuantity("v1"), 1);
        EXPECT_EQ(City("abc1")->GetResourceQuantity("w1"), 10 - c.weapons);
        // The new ship gets a fleet of its own, so there is no second ship to part from.
        EXPECT_EQ(CCommandShipBreakFleet(const_cast<CGameShip*>(ship)).IsEnabled(), false);
    }
    // A weapon code with no weapons is written as none.
    Open(UnitShipWorld());
    system.Clear();
    CGameShip design;
    design.m_strHullCode = "v1";
    design.m_strWeaponCode = "w1";
    design.m_nCrew = 2;
    CCommandShipCreate command(&design);
    command.m_pCity = City("abc1");
    command.StartCommand();
    const CGameOrder& item = *system.m_OrderList.front();
    EXPECT_EQ(Encode(item), "45#" + item.m_strParam0 + "#" + item.m_strParam1 + "#abc1#0#v1#New Ship#2#0\n");
}

TEST_F(UnitShipCommands, UnitCreationChecksRecruitsAndColonistsArmour) {
    struct Case {
        std::uint16_t people;
        std::string armor;
        std::int32_t recruitLimit, food, money;
        bool built;
    };
    // For 10 people this armour costs 60 food and 20 money, 6 and 2 a head, and being one short of
    // either refuses the unit. The last two cases leave the armour out and test the recruit limit
    // alone: 7 of 7 passes, 8 does not.
    const Case cases[] = {
        {10, "ppppp", 100, 60, 20, true}, {10, "ppppp", 100, 59, 20, false}, {10, "ppppp", 100, 60, 19, false},
        {7, "", 7, 0, 0, true},           {8, "", 7, 0, 0, false},
    };
    for (const Case& c : cases) {
        Open(UnitShipWorld());
        system.Clear();
        CGameCity* rome = City("abc1");
        rome->m_nRecruitLimit = c.recruitLimit;
        rome->m_nFood = c.food;
        rome->m_nMoney = c.money;
        EXPECT_EQ(CreateUnit(c.people, c.armor), c.built) << "reported";
        ASSERT_EQ(system.m_OrderList.size(), 1u);
        const CGameOrder& item = *system.m_OrderList.front();
        const CGameUnit* unit = Unit(item.m_strParam0);
        EXPECT_EQ(unit != nullptr, c.built) << c.people << " " << c.armor;
        if (unit == nullptr) continue;
        EXPECT_EQ(unit->m_strName, "New Unit");
        EXPECT_EQ(Army(item.m_strParam1)->m_strName, "New Unit");
        // A fresh unit is not ready in the turn that creates it.
        EXPECT_EQ(unit->m_bReady, 0);
        if (c.armor.empty())
            EXPECT_EQ(Encode(item), "27#" + item.m_strParam0 + "#" + item.m_strParam1 + "#abc1#0#0#0#New Unit#7\n");
        else
            EXPECT_EQ(rome->m_nFood, 0);
    }
}

TEST_F(UnitShipCommands, ACaravanBelongsToTheTreasury) {
    CGameUnit design;
    design.m_nPeople = 10;
    design.m_strArmorCode = "xa1";
    // One character too many, so the line must show the name cut to 25.
    design.m_strName = std::string(26, 'k');
    CCommandUnitCreateCaravan command(&design);
    command.m_pCity = City("abc1");
    command.StartCommand();
    EXPECT_TRUE(command.m_bApplied);
    const CGameOrder& item = *system.m_OrderList.front();
    EXPECT_EQ(Encode(item),
              "35#" + item.m_strParam0 + "#" + item.m_strParam1 + "#abc1#xa1#" + std::string(25, 'k') + "#10\n");
    ASSERT_NE(Unit(item.m_strParam0), nullptr);
    // The supporter is the government's id "abc" and not the city "abc1" that built the caravan.
    EXPECT_EQ(Unit(item.m_strParam0)->m_strSupportCityId, "abc");
    EXPECT_EQ(City("abc1")->GetResourceQuantity("xa1"), 40);
}

TEST_F(UnitShipCommands, ABidHoldsBackTheBuyersMoneyAndARebidKeepsItsIds) {
    EXPECT_TRUE(CCommandUnitBuyCaravan(Unit("qqqc1")).IsEnabled());
    EXPECT_TRUE(CCommandUnitBuyCaravan(Unit("abcc6")).IsEnabled());
    // Among these, abcc8 carries money, abcc9 is aboard a ship and abcu1 is no caravan.
    for (const char* id : {"xyzc2", "abcc8", "abcc9", "abcu1"})
        EXPECT_FALSE(CCommandUnitBuyCaravan(Unit(id)).IsEnabled()) << id;

    CGameCity* ostia = City("abc2");
    // The three answers are used in this order by the loop below. The second comes from the same
    // buyer and replaces the first bid; the third has another buyer and makes an item of its own.
    prompt.AnswerBuy(BuyCaravanChoice{ostia, 10, 2.5f});
    prompt.AnswerBuy(BuyCaravanChoice{ostia, 4, 2.5f});
    prompt.AnswerBuy(BuyCaravanChoice{model->GetGovernment("abc"), 3, 12.34f});
    for (int i = 0; i < 3; ++i) CCommandUnitBuyCaravan(Unit("qqqc1")).StartCommand();
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    const CGameOrder& first = *system.m_OrderList.front();
    EXPECT_EQ(Encode(first), "39#qqqc1#abc2#" + first.m_strParam2 + "#" + first.m_strParam3 + "#4#250\n");
    EXPECT_EQ(Encode(*system.m_OrderList.back()).substr(0, 14), "39#qqqc1#abc#a");
    EXPECT_NE(first.m_strParam2, system.m_OrderList.back()->m_strParam2);
    // Only the standing bid counts: 4 at 2.50 hold back 10, not the 25 of the bid it replaced. The
    // sum is negative because it is money taken from the buyer.
    EXPECT_EQ(model->GetBuyRequestMoney(ostia), -10);
    EXPECT_EQ(messages.Texts().back(), "The dial requested,the result you'll see the next turn.");

    // Not for sale, and buyers that are not the player's.
    Unit("qqqc1")->m_fPrice = 0;
    CCommandUnitBuyCaravan(Unit("qqqc1")).StartCommand();
    EXPECT_EQ(messages.Texts().back(), "Cargo of caravan don't sell.");
    for (const char* buyer : {"xyz1", "xyz", "qqq"}) {
        CGameOrder bid(39);
        bid.m_strParam0 = "abcc6";
        bid.m_strParam1 = buyer;
        bid.m_strParam2 = "abcc30";
        bid.m_strParam3 = "abcg30";
        bid.m_nValue1 = 1;
        bid.m_nValue2 = 100;
        EXPECT_FALSE(CCommandUnitBuyCaravan().Apply(&bid)) << buyer;
    }
}

TEST_F(UnitShipCommands, ABidOfTenAtTwoFiftyHoldsBackTwentyFive) {
    prompt.AnswerBuy(BuyCaravanChoice{City("abc2"), 10, 2.5f});
    CCommandUnitBuyCaravan(Unit("qqqc1")).StartCommand();
    EXPECT_EQ(model->GetBuyRequestMoney(City("abc2")), -25);
}

TEST_F(UnitShipCommands, JoinArmyAndLoadShip) {
    // The unit's army has more time left than the army it joins, so the smaller 5 counts and the
    // line says 20 - 5 = 15.
    Army("abcg1")->m_nTimeLeft = 12;
    Army("abcg10")->m_nTimeLeft = 5;
    CCommandUnitJoinArmy join(Unit("abcu1"));
    ASSERT_TRUE(join.IsEnabled());
    prompt.Choose(0);
    join.StartCommand();
    EXPECT_EQ(Lines(), std::vector<std::string>{"26#abcu1#abcg10#15\n"});
    EXPECT_EQ(Army("abcg1"), nullptr);  // its only unit left
    EXPECT_EQ(Army("abcg10")->m_nSpeed, 3);
    EXPECT_EQ(Army("abcg10")->m_nTimeLeft, 5);

    system.Clear();
    CCommandUnitLoadShip load(Unit("abcu12"));
    ASSERT_TRUE(load.IsEnabled());
    EXPECT_FALSE(CCommandUnitLoadShip(Unit("abcu9")).IsEnabled());  // aboard already
    Fleet("abcf6")->m_nTimeLeft = 9;
    load.AddOrderTo(Ship("abcs8"));  // 50 free, the unit weighs 60
    // The load of 60 does not fit, so the unit stays in its army. The refused item still remains
    // in the list, which is why two lines are expected below.
    EXPECT_EQ(Unit("abcu12")->m_strCarrierId, "abcg9");
    load.AddOrderTo(Ship("abcs7"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"30#abcu12#abcs8#11\n", "30#abcu12#abcs7#11\n"}));
    EXPECT_EQ(Unit("abcu12")->m_strCarrierId, "abcs7");
    EXPECT_EQ(Unit("abcu12")->m_bReady, 0);
    // The capacity field holds the room still free, so the 60 loaded have been taken off it.
    EXPECT_EQ(Ship("abcs7")->m_nCapacity, 40);
    EXPECT_EQ(Army("abcg9"), nullptr);
}

TEST_F(UnitShipCommands, ACaravanPriceKeepsOneItem) {
    CCommandUnitSetCaravanPrice command(Unit("abcc6"));
    ASSERT_TRUE(command.IsEnabled());
    EXPECT_FALSE(CCommandUnitSetCaravanPrice(Unit("abcc8")).IsEnabled());  // money
    prompt.AnswerPrice(12.34f);
    prompt.AnswerPrice(0.0f);
    prompt.AnswerPrice(std::nullopt);
    // The price 0 replaces the earlier 12.34 in the same item, and the cancelled third prompt
    // changes nothing.
    for (int i = 0; i < 3; ++i) CCommandUnitSetCaravanPrice(Unit("abcc6")).StartCommand();
    EXPECT_EQ(Lines(), std::vector<std::string>{"38#abcc6#0\n"});
    EXPECT_EQ(Unit("abcc6")->m_fPrice, 0.0f);
}

TEST_F(UnitShipCommands, UnloadingLandsOnlyOnTheLandNextToTheFleet) {
    short swX = 1;
    short swY = 10;
    // Moves both coordinates in place, which gives the south-west neighbour of the fleet at 1,10.
    MoveSW(&swX, &swY);
    struct Case {
        int x, y;
        bool accepted;
    };
    CCommandUnitUnloadShip command(Unit("abcu10"));
    ASSERT_TRUE(command.IsEnabled());
    command.StartCommand();
    EXPECT_EQ(views.Calls().back(), "CenterOn 1,10");
    Fleet("abcf4")->m_nTimeLeft = 7;
    const auto [nx, ny] = Next(1, 10, 'N');
    // Refused are the fleet's own place, its northern neighbour and a point farther off. The
    // accepted point comes last because AddOrder below writes it into the line.
    const Case cases[] = {{1, 10, false}, {nx, ny, false}, {4, 10, false}, {swX, swY, true}};
    for (const Case& c : cases) {
        command.SetMapPoint(c.x, c.y, false);
        EXPECT_EQ(command.OnMapPoint(), c.accepted) << c.x << "," << c.y;
    }
    command.AddOrder(1);
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    const CGameOrder& item = *system.m_OrderList.front();
    EXPECT_EQ(Encode(item), "31#abcu10#" + item.m_strParam1 + "#" + std::to_string(swX) + "#" + std::to_string(swY) +
                                "#13\n");
    EXPECT_EQ(item.m_strParam1.substr(0, 4), "abcg");
    const CGameArmy* landed = Army(item.m_strParam1);
    ASSERT_NE(landed, nullptr);
    // The landed army inherits the fleet's 7, so the line above ends in 20 - 7 = 13.
    EXPECT_EQ(landed->m_nTimeLeft, 7);
    EXPECT_EQ(Unit("abcu10")->m_strCarrierId, item.m_strParam1);

    // A port with only sea around offers nothing; a spy lands as a spy group.
    EXPECT_FALSE(CCommandUnitUnloadShip(Unit("abcu11")).IsEnabled());
    EXPECT_TRUE(CCommandUnitUnloadShip(Unit("abcu9")).IsEnabled() == false);  // abcf1 lies in open sea
    // Moves the fleet next to the land at 4,6, which makes unloading possible.
    Fleet("abcf1")->m_nX = 3;
    CCommandUnitUnloadShip spy(Unit("abcn9"));
    ASSERT_TRUE(spy.IsEnabled());
    spy.SetMapPoint(4, 6, false);
    ASSERT_TRUE(spy.OnMapPoint());
    // The group's id has the letter n where an ordinary army has g, as abcg above.
    EXPECT_EQ(spy.m_strArmyId.substr(0, 4), "abcn");
    // Leaving the mode records nothing.
    spy.AddOrder(0);
    EXPECT_EQ(system.m_OrderList.size(), 1u);
}

TEST_F(UnitShipCommands, TheOrderReplaysToTheSameTurn) {
    // A replay puts the city's defenders off the map, unlike the turn read:
    // start from a replayed turn.
    ASSERT_TRUE(system.CreateOrder(OrderPath()));
    ASSERT_TRUE(model->RecalculateTurn(OrderPath()));
    prompt.AnswerName("Armada");
    CCommandShipBreakFleet(Ship("abcs3")).StartCommand();
    prompt.AnswerName("Galley");
    CCommandShipChangeName(Ship("abcs1")).StartCommand();
    prompt.Answer(true);
    CCommandShipDisband(Ship("abcs8")).StartCommand();
    // Without a target fleet nothing is recorded, so this call does not count among the 13 items
    // below.
    CCommandShipJoinFleet(Ship("abcs5")).AddOrderTo(nullptr);
    prompt.Choose(0);
    CCommandShipJoinFleet(Ship("abcs1")).StartCommand();
    prompt.AnswerBuy(BuyCaravanChoice{City("abc2"), 10, 2.5f});
    CCommandUnitBuyCaravan(Unit("qqqc1")).StartCommand();
    prompt.Choose(0);
    CCommandUnitJoinArmy(Unit("abcu1")).StartCommand();
    CCommandUnitLoadShip(Unit("abcu12")).AddOrderTo(Ship("abcs7"));
    prompt.AnswerPrice(4.5f);
    CCommandUnitSetCaravanPrice(Unit("abcc6")).StartCommand();
    short x = 1;
    short y = 10;
    MoveSW(&x, &y);
    CCommandUnitUnloadShip unload(Unit("abcu10"));
    unload.SetMapPoint(x, y, false);
    ASSERT_TRUE(unload.OnMapPoint());
    unload.AddOrder(1);
    // The replay's last pass comes last here too, so that new groups keep their order.
    prompt.Choose(1);
    prompt.Answer(true);  // when the city's money is short
    CCommandShipSupportCity(Ship("abcs4")).StartCommand();
    CreateShip(4, 2);
    CreateUnit(8);
    CGameUnit design;
    design.m_nPeople = 10;
    design.m_strArmorCode = "xa1";
    CCommandUnitCreateCaravan caravan(&design);
    caravan.m_pCity = City("abc1");
    caravan.StartCommand();
    // One item for each command started above, apart from the join without a fleet. The count
    // shows that none was dropped or merged before the replay is compared.
    EXPECT_EQ(system.m_OrderList.size(), 13u) << ::testing::PrintToString(Lines());
    ExpectReplayKeepsAll();
}

}  // namespace
