// The orders on units and ships of the player: their lines read and written,
// the lines refused, what each records and changes as the player gives it,
// what Apply refuses, and the replay of a saved order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MoveWorld.h"
#include "UnitOrderWorld.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/CListChoice.h"
#include "orders/commands/CCommandArmyOrder.h"
#include "orders/commands/CCommandShipTraining.h"
#include "orders/commands/CCommandUnitAddToCity.h"
#include "orders/commands/CCommandUnitBreakArmy.h"
#include "orders/commands/CCommandUnitChangeName.h"
#include "orders/commands/CCommandUnitDisband.h"
#include "orders/commands/CCommandUnitEstablishCity.h"
#include "orders/commands/CCommandUnitStartBuild.h"
#include "orders/commands/CCommandUnitSupportCity.h"
#include "orders/commands/CCommandUnitTraining.h"
#include "orders/commands/CCommandUnitUpgrade.h"

namespace {

// Gives orders on units and ships through the same commands as the player and compares the order
// lines, the model and the view calls with what is expected. Start runs a command only when it is
// enabled, with the dialogs answered in advance through the prompt. Decode and direct Apply calls
// cover lines and items that no dialog would produce. Time stamps in the lines count from the
// start of the turn, while the model holds the time left, so the two add up to 20. The last tests
// save and replay an order and compare the whole model as text.
class UnitCommands : public MoveWorldTest {
protected:
    UnitCommands() { Open(UnitOrderWorld()); }

    CGameUnit* Unit(const std::string& id) { return model->GetUnit(id); }
    CGameArmy* Army(const std::string& id) { return model->GetArmy(id); }
    CGameCity* City(const std::string& id) { return model->GetCity(id); }
    CGameGovernment* Government() { return model->GetGovernment("abc"); }
    // Returns whether the command was offered, not whether it did anything. A cancelled dialog
    // still gives true, so tests check the order list as well.
    template <class Command, class Object>
    bool Start(Object* object) {
        Command command(object);
        if (!command.IsEnabled()) return false;
        command.StartCommand();
        return true;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& item : system.m_OrderList)
            lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
        return lines;
    }
    // Splits at the first separator only: 21#abcu9#Name gives code 21 and the rest abcu9#Name. The
    // line must come without its final line break and must start with a known code, since the
    // command is used unchecked.
    static std::unique_ptr<CGameOrder> Decode(const std::string& line) {
        const std::size_t hash = line.find('#');
        std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(std::stoul(line.substr(0, hash)));
        return command->DecodeOrderString(line.substr(hash + 1));
    }
    // The army the unit stands in now.
    CGameArmy* ArmyOf(const std::string& unit) { return Army(Unit(unit)->m_strCarrierId); }
    // The training dialog ticks these, in this order.
    void Tick(std::vector<std::string> ids) {
        // The ids are captured by value because the dialog is opened long after Tick has returned.
        // Each call replaces the earlier choice, so the last Tick before a command decides.
        prompt.m_OnTraining = [this, ids](CGameObject&, CListMapObject& ticked) {
            for (const std::string& id : ids) {
                // One helper serves both training dialogs: an id that names no unit is looked up
                // among the ships.
                CGameObject* object = Unit(id);
                if (object == nullptr) object = model->GetShip(id);
                ticked.AddTail(object);
            }
            return true;
        };
    }
    // Describe, with the units, ships, stocks and the nation's counts.
    std::string DescribeAll() const {
        // Starts from the fixture's own description and adds what these orders can also change, so
        // that the replay test notices a difference in any of it.
        std::ostringstream out;
        out << Describe();
        for (const CGameUnit* u : model->m_MapUnit)
            out << "unit " << u->m_strId << " '" << u->m_strName << "' in " << u->m_strCarrierId << " people "
                << u->m_nPeople << " exp " << u->m_nExperience << " items " << u->m_strWeaponCode << "/"
                << u->m_strArmorCode << "/" << u->m_strEquipmentCode << " home " << u->m_strSupportCityId
                << " ready " << u->m_bReady << " training " << u->m_bTraining << " builds " << u->m_strBuildingId
                << "\n";
        for (const CGameShip* s : model->m_MapShip)
            out << "ship " << s->m_strId << " in " << s->m_strFleetId << " capacity " << s->m_nCapacity
                << " training " << s->m_bTraining << "\n";
        for (const CGameFleet* f : model->m_MapFleet)
            out << "fleet " << f->m_strId << " '" << f->m_strName << "' s" << f->m_nSpeed << " ready " << f->m_bReady
                << "\n";
        for (const CGameCity* c : model->m_MapCity) {
            out << "city " << c->m_strId << " '" << c->m_strName << "' money " << c->m_nMoneyWithoutOverhead
                << " limit " << c->GetRecruitLimit() << " stock";
            // Only these four stocks are compared. A test that touches another resource needs its
            // code added here, or a difference would go unnoticed.
            for (const char* code : {"w1", "w2", "a1", "i1"}) out << " " << c->GetResourceQuantity(code);
            out << "\n";
        }
        const CGameGovernment* g = model->GetGovernment("abc");
        out << "nation " << g->m_nPopulation << " in units " << g->m_nPeopleInUnits << " available "
            << g->m_nAvailableMoney << "\n";
        // A replay makes the new groups in another order than the player did.
        std::vector<std::string> lines;
        // The text is cut into lines for sorting. Every line therefore has to name its object, or
        // equal sets of lines could hide values that changed places.
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        std::string sorted;
        for (const std::string& line : lines) sorted += line + "\n";
        return sorted;
    }
};

TEST_F(UnitCommands, EveryLineIsWrittenAsItWasRead) {
    const char* lines[] = {
        "21#abcu9#Centurion\n",
        "22#abcu9#abcg30#Split#4\n",
        "23#abcu9#3\n",
        "24#abcu1#abcg30#t2#Tower House#0\n",
        "24#abcu1#abcg30#t2##20\n",
        "25#abcu1#abcg30#abc30#Nova#2\n",
        "28#abcu9#abc1#w2#a1#0#12#-1\n",
        "29#abcu9#abc2\n",
        "33#abcu9#8\n",
        "34#abcc40#abcg40#abc1#w1#Swords#5\n",
        "34#abcc40#abcg40#abc1#0#Nothing#5\n",
        "37#abcu9#abcg30\n",
        "37#abcn4#abcn30\n",
        "48#abcs3#abcf30\n",
    };
    for (const std::string line : lines) {
        // The line break at the end is taken off for reading and must be back after writing, since
        // the comparison uses the full line.
        std::unique_ptr<CGameOrder> item = Decode(line.substr(0, line.size() - 1));
        ASSERT_NE(item, nullptr) << line;
        EXPECT_EQ(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()), line);
    }
}

TEST_F(UnitCommands, LinesOutOfRangeOrNamingWhatCannotBeAreRefused) {
    // One name too long for any of the lines below that carry a name. Otherwise those lines follow
    // valid forms, so the length is what refuses them.
    const std::string name26(26, 'n');
    const std::string lines[] = {
        "21#abcu99999#Name", "21#abcu9#" + name26, "21#xyzu1#Name", "21#abcu99#Name",
        "22#abcu9#abcg1#Split#0", "22#abcu9#abcg30#Split#21", "22#abcu9#abcg30#Split#-1",
        "22#abcu9#abcg30#" + name26 + "#0", "22#abcu9#abcg30000#Split#0", "22#abcu9##Split#0",
        "23#abcu9#21", "23#abcu9#-1", "23#xyzu1#0", "23#abcu9#", "23#abcu9#1#2",
        "24#abcu1#abcg30#t9#Name#0", "24#abcc4#abcg30#t2#Name#0", "24#abcu1#abcg1#t2#Name#0",
        "24#abcu1#abcg30#t2#" + name26 + "#0", "24#abcu1#abcg30#t2#Name#21",
        "25#abcu1#abcg30#abc1#Nova#0", "25#abcu1#abcg1#abc30#Nova#0", "25#abcu1#abcg30#abc30#Nova#21",
        "25#abcu1#abcg30#abc30#" + name26 + "#0", "25#xyzu1#abcg30#abc30#Nova#0",
        "28#abcu9#abc1#w2#0#0#0#-1", "28#abcu9#abc1#w2#0#0#-1#-1", "28#abcu9#abc1#w2#0#0#70000#-1",
        "28#abcu9#abc1#w2#0#0#12#", "28#abcu9#abc1#w2#0#0#12", "28#abcu9#xyz1#w2#0#0#12#-1",
        "28#xyzu1#abc1#w2#0#0#12#-1", "28#abcu9#abc1#w2#0#0#2000#-1",
        "29#abcc4#abc2", "29#abcu9#abc222222", "29#abcu9#",
        "33#abcc4#5", "33#abcu9#21", "33#xyzu1#0",
        "34#abcc40#abcg40#abc1#w1#Swords#7", "34#abcc40#abcg40#abc1#w1#Swords#0",
        "34#abcc40#abcg40#abc1#w1#Swords#-1", "34#abcc40#abcg40#abc1#0#Swords#70000",
        "34#abcc4#abcg40#abc1#w1#Swords#1", "34#abcc40#abcg1#abc1#w1#Swords#1",
        "34#abcc40#abcg40#xyz1#w1#Swords#1", "34#abcc40#abcg40#abc1#w1#" + name26 + "#1",
        "34#abcc40#abcg40#abc1#w1#Swords#",
        "37#xyzu1#abcg30", "37#abcu9#abcg30000", "37#abcu9#",
        "48#xyzs1#abcf30", "48#abcs3#", "48#abcs3#abcf30000",
    };
    for (const std::string& line : lines) EXPECT_EQ(Decode(line), nullptr) << line;
    // A city caravan with the empty slot as cargo is read, and then refused.
    std::unique_ptr<CGameOrder> empty = Decode("34#abcc40#abcg40#abc1#0#Nothing#5");
    ASSERT_NE(empty, nullptr);
    // The cargo 0 passes the reader, so Apply is the last place to stop it, and it must do so
    // before making the caravan.
    EXPECT_FALSE(COrderSystem::CreateCommand(34)->Apply(empty.get()));
    EXPECT_EQ(Unit("abcc40"), nullptr);
}

TEST_F(UnitCommands, AddToCityStampsTheLaterOfArrivalAndFounding) {
    struct Case {
        std::int16_t armyLeft, cityLeft;
        const char* line;
    };
    // The stamp is 20 less the smaller time left. With 12 and 20 it is 8, the army's arrival; with
    // 12 and 5 it is 15, the city's founding; with 20 on both sides it is 0.
    const Case cases[] = {{12, 20, "33#abcu9#8\n"}, {12, 5, "33#abcu9#15\n"}, {20, 20, "33#abcu9#0\n"}};
    for (const Case& c : cases) {
        // The unit is gone after joining the city, so each case needs a fresh world. The prompt is
        // not reset, which the count of questions further down relies on.
        Open(UnitOrderWorld());
        system.Clear();
        Army("abcg9")->m_nTimeLeft = c.armyLeft;
        City("abc1")->m_nTimeLeft = c.cityLeft;
        const std::int32_t people = City("abc1")->m_nPopulation;
        prompt.Answer(true);
        EXPECT_TRUE(Start<CCommandUnitAddToCity>(Unit("abcu9")));
        // The single line carries the stamp of the case, which shows that the time was taken from
        // the state set just above.
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(Unit("abcu9"), nullptr);
        EXPECT_EQ(City("abc1")->m_nPopulation, people + 10);
        EXPECT_EQ(City("abc1")->GetResourceQuantity("w1"), 16);  // the swords come back
        // The army stays because abcu10 is still in it, and its speed is that of the unit left
        // behind.
        EXPECT_EQ(Army("abcg9")->m_nSpeed, 2);
    }
    // The last unit takes its army with it.
    prompt.Answer(true);
    EXPECT_TRUE(Start<CCommandUnitAddToCity>(Unit("abcu10")));
    EXPECT_EQ(Army("abcg9"), nullptr);
    // No is nothing; caravans, spies in spy groups, units aboard ships and outside cities are not offered.
    EXPECT_EQ(prompt.Questions(), std::vector<std::string>(4, "Add unit to city?"));
    for (const char* id : {"abcc4", "abcn2", "abcu11", "abcu1", "abcu8"}) {
        CCommandUnitAddToCity command(Unit(id));
        // Of the five only abcu8 may join. The check after the loop then takes away its readiness
        // to show that this matters too.
        EXPECT_EQ(command.IsEnabled(), std::string(id) == "abcu8") << id;
    }
    Unit("abcu8")->m_bReady = 0;
    EXPECT_FALSE(CCommandUnitAddToCity(Unit("abcu8")).IsEnabled());
}

TEST_F(UnitCommands, BreakArmySplitsOffANewArmyThatKeepsTimeMissionAndBattleOrder) {
    // One unit and a spy: nothing to break.
    EXPECT_FALSE(CCommandUnitBreakArmy(Unit("abcu1")).IsEnabled());
    EXPECT_FALSE(CCommandUnitBreakArmy(Unit("abcn4")).IsEnabled());
    CGameArmy* legion = Army("abcg9");
    legion->m_nTimeLeft = 16;
    legion->m_strMission = "d";
    legion->m_strBattleOrder = "c";
    // No value means that the dialog was cancelled, which records nothing. An empty name, further
    // down, counts as an answer and becomes Noname Army.
    prompt.AnswerName(std::nullopt);
    EXPECT_TRUE(Start<CCommandUnitBreakArmy>(Unit("abcu9")));
    EXPECT_TRUE(system.m_OrderList.empty());
    prompt.AnswerName("");
    EXPECT_TRUE(Start<CCommandUnitBreakArmy>(Unit("abcu9")));
    ASSERT_EQ(Lines().size(), 1u);
    // The new army's id is drawn by the command, so it is read back from the unit instead of being
    // written into the test.
    const std::string newId = ArmyOf("abcu9")->m_strId;
    // The stamp is 4 because 16 of the 20 are left. The new army keeps those 16 and gains no time
    // by splitting off.
    EXPECT_EQ(Lines()[0], "22#abcu9#" + newId + "#Noname Army#4\n");
    const CGameArmy* made = Army(newId);
    EXPECT_EQ(made->m_strName, "Noname Army");
    EXPECT_EQ(made->m_nTimeLeft, 16);
    EXPECT_EQ(made->m_strMission, "d");
    EXPECT_EQ(made->m_strBattleOrder, "c");
    // Speed is worked out again for both armies: the unit that left makes 3 alone, and the one
    // that stayed makes 2.
    EXPECT_EQ(made->m_nSpeed, 3);
    EXPECT_EQ(legion->m_nSpeed, 2);
    // The order counts: the unit leaves its old place, the new army is shown, and only then can
    // the unit be shown in it.
    EXPECT_EQ(views.Calls(), (std::vector<std::string>{"DeleteObject abcu9", "AddObject " + newId,
                                                       "AddObject abcu9", "InvalidateTactic", "PostRefresh"}));
    // Both armies hold one unit now; the tree's start posts no refresh.
    EXPECT_FALSE(CCommandUnitBreakArmy(Unit("abcu10")).IsEnabled());
    CGameUnit* guard = Unit("abcu8");
    // Puts a second unit into abcg9 by hand, because a break is only offered while another unit
    // stays behind.
    guard->m_strCarrierId = "abcg9";
    // Drops the calls of the first break, so the count of PostRefresh below belongs to the tree's
    // start alone.
    views.Clear();
    prompt.AnswerName("Rear");
    CCommandUnitBreakArmy tree(guard);
    ASSERT_TRUE(tree.IsEnabled());
    EXPECT_TRUE(tree.StartCommandFromTree());
    EXPECT_EQ(ArmyOf("abcu8")->m_strName, "Rear");
    EXPECT_EQ(std::count(views.Calls().begin(), views.Calls().end(), "PostRefresh"), 0);
    prompt.AnswerName(std::nullopt);
    EXPECT_FALSE(CCommandUnitBreakArmy(Unit("abcu10")).StartCommandFromTree());
}

TEST_F(UnitCommands, ARenameKeepsOneItemWithTheLatestName) {
    prompt.AnswerName("Old Guard");
    prompt.AnswerName("Older Guard");
    prompt.AnswerName("");
    prompt.AnswerName("Noname Unit");  // unchanged: nothing
    // Each run takes the next queued name. The third, an empty one, becomes Noname Unit, so the
    // fourth finds nothing to change.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Start<CCommandUnitChangeName>(Unit("abcu9")));
    EXPECT_EQ(Lines(), std::vector<std::string>{"21#abcu9#Noname Unit\n"});
    EXPECT_EQ(Unit("abcu9")->m_strName, "Noname Unit");
    EXPECT_FALSE(CCommandUnitChangeName(Unit("xyzu1")).IsEnabled());
    CGameOrder foreign(21);
    foreign.m_strParam0 = "xyzu1";
    foreign.m_strParam1 = "Mine";
    // The command is not offered for a foreign unit, but an item could still name one, so Apply
    // has to refuse by itself.
    EXPECT_FALSE(CCommandUnitChangeName().Apply(&foreign));
}

TEST_F(UnitCommands, DisbandFreesThePeopleAndGivesTheLoadBackToTheShip) {
    CGameGovernment* nation = Government();
    const std::int32_t population = nation->m_nPopulation;
    const std::int32_t inUnits = nation->m_nPeopleInUnits;
    // Different times left for the army and the fleet show which one a stamp comes from.
    Army("abcg9")->m_nTimeLeft = 11;
    model->GetFleet("abcf3")->m_nTimeLeft = 8;
    CGameShip* hawk = model->GetShip("abcs3");
    // Measured now, because the unit no longer exists when the ship's capacity is checked. The
    // next line makes sure that the check is not about zero.
    const std::int64_t load = Unit("abcu11")->GetTotalWeight();
    ASSERT_GT(load, 0);
    for (int i = 0; i < 3; ++i) prompt.Answer(true);
    EXPECT_TRUE(Start<CCommandUnitDisband>(Unit("abcu10")));
    EXPECT_EQ(Army("abcg9")->m_nSpeed, 3);
    EXPECT_TRUE(Start<CCommandUnitDisband>(Unit("abcu9")));
    // An army without units does not stay: the first disband only changed its speed, the second
    // removes it.
    EXPECT_EQ(Army("abcg9"), nullptr);
    EXPECT_TRUE(Start<CCommandUnitDisband>(Unit("abcu11")));
    EXPECT_EQ(hawk->m_nCapacity, 20 + load);
    // The stamps are 20 - 11 = 9 for the two units on land and 20 - 8 = 12 for the one aboard,
    // which takes the time of its fleet.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"23#abcu10#9\n", "23#abcu9#9\n", "23#abcu11#12\n"}));
    // Ten people each from abcu10 and abcu9 and five from abcu11. Disbanding takes them out of the
    // nation's population, unlike joining a city.
    EXPECT_EQ(nation->m_nPopulation, population - 25);
    EXPECT_EQ(nation->m_nPeopleInUnits, inUnits - 25);
    prompt.Answer(false);
    // The command was offered, so Start gives true, but the answer No adds no fourth line.
    EXPECT_TRUE(Start<CCommandUnitDisband>(Unit("abcu1")));
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_FALSE(CCommandUnitDisband(Unit("xyzu1")).IsEnabled());
}

TEST_F(UnitCommands, EstablishCityLeavesTheOtherUnitsInAnArmyOfTheNewId) {
    const std::int32_t inUnits = Government()->m_nPeopleInUnits;
    Army("abcg1")->m_nTimeLeft = 18;
    prompt.AnswerName("");
    EXPECT_TRUE(Start<CCommandUnitEstablishCity>(Unit("abcu1")));
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    const CGameOrder& item = *system.m_OrderList.front();
    // The second id is the army for those left behind and the third is the new city. With 18 of 20
    // left the stamp is 2.
    EXPECT_EQ(Lines()[0], "25#abcu1#" + item.m_strParam1 + "#" + item.m_strParam2 + "#Noname City#2\n");
    const CGameCity* city = City(item.m_strParam2);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->m_strName, "Noname City");
    EXPECT_EQ(city->m_nPopulation, 10);
    // The city takes over the time left of the army that founded it.
    EXPECT_EQ(city->m_nTimeLeft, 18);
    // The old army is gone as a whole. The spy that travelled with the founder now stands in the
    // new army named in the line.
    EXPECT_EQ(Army("abcg1"), nullptr);
    EXPECT_EQ(ArmyOf("abcn4")->m_strId, item.m_strParam1);
    // The ten founders now count as the city's people and no longer as people in units.
    EXPECT_EQ(Government()->m_nPeopleInUnits, inUnits - 10);
    // No site for a city next to one, nor for caravans and spies.
    EXPECT_FALSE(CCommandUnitEstablishCity(Unit("abcu3")).IsEnabled());
    EXPECT_FALSE(CCommandUnitEstablishCity(Unit("abcc6")).IsEnabled());
    EXPECT_FALSE(CCommandUnitEstablishCity(Unit("abcn4")).IsEnabled());
}

TEST_F(UnitCommands, StartBuildPaysANewBuildingAndContinuesAnOldOneForNothing) {
    CGameCity* rome = City("abc1");
    const std::int32_t money = rome->m_nMoneyWithoutOverhead;
    // The building costs 30, so the world must give the city at least that much, or the test would
    // end up in the refusal further down.
    ASSERT_GE(money, 30);
    // Ten people at productivity 2 give the 20 shown in the dialog's question.
    Unit("abcu1")->m_nProductivity = 2;
    // Plays a dialog that takes the first building offered and types a name. For an empty list it
    // returns null, as if nothing was chosen.
    prompt.m_OnNoneCityBuilding = [](const CListChoice& list, CGameCity&, std::string& name) {
        name = "Watch";
        return list.Entries().empty() ? nullptr : list.Entries().front().m_pObject;
    };
    EXPECT_TRUE(Start<CCommandUnitStartBuild>(Unit("abcu1")));
    ASSERT_EQ(Lines().size(), 1u);
    const std::string armyId = ArmyOf("abcu1")->m_strId;
    EXPECT_EQ(Lines()[0], "24#abcu1#" + armyId + "#t2#Watch#0\n");
    EXPECT_EQ(prompt.Questions().back(), "  Select building for build|Produtivity of your unit 20");
    const CGameBuilding* tower = model->GetMapBuildingByType(6, 6, "t2");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->m_bFinished, 0);
    EXPECT_EQ(tower->m_strName, "Watch");
    // The unit remembers what it builds, and the building is unfinished until later, so this link
    // ties the two together.
    EXPECT_EQ(Unit("abcu1")->m_strBuildingId, tower->m_strId);
    EXPECT_EQ(rome->GetResourceQuantity("i1"), 40);
    // The city that supports the unit pays at once, 30 in money besides the timber, although the
    // building is not finished.
    EXPECT_EQ(rome->m_nMoneyWithoutOverhead, money - 30);
    EXPECT_EQ(Unit("abcu1")->m_bReady, 0);
    EXPECT_EQ(ArmyOf("abcu1")->m_bReady, 0);
    EXPECT_NE(Army("abcg1"), nullptr);  // the spy stays

    // The mill at (6, 8) goes on without money or timber, named from the edit box.
    model->GetBuilding("abc51")->m_bFinished = 0;
    prompt.m_OnNoneCityBuilding = [this](const CListChoice&, CGameCity&, std::string&) {
        return model->GetBuilding("abc51");
    };
    EXPECT_TRUE(Start<CCommandUnitStartBuild>(Unit("abcu2")));
    // The dialog left the name untouched, so the empty edit box overwrites the mill's name even
    // when building continues.
    EXPECT_EQ(model->GetBuilding("abc51")->m_strName, "");
    EXPECT_EQ(model->GetBuilding("abc51")->m_strBuilderId, "abcu2");
    EXPECT_EQ(Army("abcg2"), nullptr);
    // Still 40 as after the tower, so going on with the mill took no timber.
    EXPECT_EQ(rome->GetResourceQuantity("i1"), 40);

    // A city that cannot pay: the message and no order.
    prompt.m_OnNoneCityBuilding = [](const CListChoice& list, CGameCity&, std::string&) {
        return list.Entries().back().m_pObject;
    };
    // One less than the 30 the tower cost, so the smallest possible shortage is enough to refuse.
    rome->m_nMoneyWithoutOverhead = 29;
    EXPECT_TRUE(Start<CCommandUnitStartBuild>(Unit("abcu3")));
    EXPECT_EQ(messages.Texts().back(),
              "Support City of this Unit havn't resouces or money for start build selected building.");
    EXPECT_EQ(Lines().size(), 2u);
    // Names a city that does not exist, which must end in the error message and not in a use of a
    // null city.
    Unit("abcu3")->m_strSupportCityId = "abc9";
    EXPECT_TRUE(Start<CCommandUnitStartBuild>(Unit("abcu3")));
    EXPECT_EQ(messages.Texts().back(), "Error,CCommandUnitStartBuild::StartCommand().");
}

TEST_F(UnitCommands, SupportCityAsksWhenTheCityCannotPay) {
    CGameUnit* veterans = Unit("abcu9");
    // Ten people at 5 each cost 50, and the 49 set on the next line leave the city one short. That
    // is what brings up the second question.
    veterans->m_nSupport = 5;
    City("abc2")->m_nMoneyWithoutOverhead = 49;
    // First No, then Yes. Both runs ask the same two questions, which also shows that the No
    // changed nothing in between.
    for (bool yes : {false, true}) {
        prompt.Choose(1);  // Ostia
        prompt.Answer(yes);
        EXPECT_TRUE(Start<CCommandUnitSupportCity>(veterans));
    }
    EXPECT_EQ(prompt.Questions(),
              (std::vector<std::string>{"  Select Support City|Support of unit $:50,f:10|info 0",
                                        "Not enough money to support unit. Continue?.",
                                        "  Select Support City|Support of unit $:50,f:10|info 0",
                                        "Not enough money to support unit. Continue?."}));
    // Two runs but only one line, the one from the Yes.
    EXPECT_EQ(Lines(), std::vector<std::string>{"29#abcu9#abc2\n"});
    EXPECT_EQ(veterans->m_strSupportCityId, "abc2");
    // A city founded this turn may be chosen, but its item changes nothing.
    City("abc2")->m_bEstablished = 0;
    CGameOrder founded(29);
    founded.m_strParam0 = "abcu10";
    founded.m_strParam1 = "abc2";
    EXPECT_FALSE(COrderSystem::CreateCommand(29)->Apply(&founded));
    EXPECT_EQ(Unit("abcu10")->m_strSupportCityId, "abc1");
    EXPECT_FALSE(CCommandUnitSupportCity(Unit("abcu10")).IsEnabled());  // one established city left
    EXPECT_FALSE(CCommandUnitSupportCity(Unit("abcc4")).IsEnabled());
}

TEST_F(UnitCommands, TrainingOrdersFollowTheTickOrderAndStopWhenTheMoneyRunsOut) {
    // The spy is ticked before the unit, so its item must come first in the list.
    Tick({"abcn4", "abcu1"});
    EXPECT_TRUE(Start<CCommandUnitTraining>(Army("abcg1")));
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    const std::string spyGroup = system.m_OrderList.front()->m_strParam1;
    // Spies and other units do not train in the same group. The letter after the nation's three
    // characters tells them apart: n for a spy group, g for an army.
    EXPECT_EQ(spyGroup[3], 'n');
    EXPECT_EQ(system.m_OrderList.back()->m_strParam1[3], 'g');
    EXPECT_EQ(Lines()[0], "37#abcn4#" + spyGroup + "\n");
    // Both members left for groups of their own, so nothing is left of the old army.
    EXPECT_EQ(Army("abcg1"), nullptr);
    const CGameArmy* group = ArmyOf("abcu1");
    EXPECT_EQ(group->m_nTimeLeft, 0);
    EXPECT_EQ(group->m_bReady, 0);
    EXPECT_EQ(group->m_nX, 6);
    // The two trainings together take 210 from the 900 at the nation's disposal.
    EXPECT_EQ(Government()->m_nAvailableMoney, 900 - 200 - 10);
    EXPECT_FALSE(CCommandUnitTraining(Army(group->m_strId)).IsEnabled());

    // Two crews of 60 against 100: the second item is kept but changes nothing.
    Government()->m_nMoney = 290;
    model->RecalcGovernment(Government());
    EXPECT_EQ(Government()->m_nAvailableMoney, 80);
    Government()->m_nMoney = 310;
    model->RecalcGovernment(Government());
    ASSERT_EQ(Government()->m_nAvailableMoney, 100);
    Tick({"abcs4", "abcs3"});
    EXPECT_TRUE(Start<CCommandShipTraining>(model->GetFleet("abcf3")));
    ASSERT_EQ(system.m_OrderList.size(), 4u);
    EXPECT_EQ(model->GetShip("abcs4")->m_bTraining, 1);
    // The first crew takes 60 of the 100, and the 40 left do not pay for the second. The order of
    // ticking decides who is trained, and the ship left out stays in its fleet.
    EXPECT_EQ(model->GetShip("abcs3")->m_bTraining, 0);
    EXPECT_EQ(model->GetShip("abcs3")->m_strFleetId, "abcf3");
    EXPECT_EQ(Government()->m_nAvailableMoney, 40);
    EXPECT_EQ(views.Calls().back(), "PostRefresh");
    // A moved fleet, unarmed ships, and any group without a capital offer nothing.
    model->GetFleet("abcf3")->m_nTimeLeft = 19;
    EXPECT_FALSE(CCommandShipTraining(model->GetFleet("abcf3")).IsEnabled());
    EXPECT_FALSE(CCommandShipTraining(model->GetFleet("abcf1")).IsEnabled());
    // Checked as offered first, so the refusal after the capital is cleared can only come from
    // that change.
    EXPECT_TRUE(CCommandUnitTraining(Army("abcg9")).IsEnabled());
    Government()->m_strCapitalId.clear();
    EXPECT_FALSE(CCommandUnitTraining(Army("abcg9")).IsEnabled());
    EXPECT_EQ(prompt.Questions(), std::vector<std::string>(2, "  Training experience"));
}

TEST_F(UnitCommands, TrainingAllShipsEmptiesTheFleet) {
    Tick({"abcs3", "abcs4"});
    CGameShip* barge = model->GetShip("abcs5");
    // The barge needs an attack value to be offered for training, since unarmed ships are left
    // out.
    barge->m_nAttack = 1;
    Tick({"abcs3", "abcs4", "abcs5"});
    EXPECT_TRUE(Start<CCommandShipTraining>(model->GetFleet("abcf3")));
    EXPECT_EQ(model->GetFleet("abcf3"), nullptr);
    for (const char* id : {"abcs3", "abcs4", "abcs5"}) {
        // The ship's own record leads to its new fleet, whose id was drawn by the command. Each
        // ship gets a fleet named after itself.
        const CGameFleet* own = model->GetFleet(model->GetShip(id)->m_strFleetId);
        ASSERT_NE(own, nullptr) << id;
        EXPECT_EQ(own->m_strName, model->GetShip(id)->m_strName);
        EXPECT_EQ(own->m_nTimeLeft, 0);
    }
    // Its ships' lines are refused on replay: the new fleets have no time left.
    CGameOrder again(48);
    again.m_strParam0 = "abcs3";
    again.m_strParam1 = "abcf40";
    EXPECT_FALSE(COrderSystem::CreateCommand(48)->Apply(&again));
}

TEST_F(UnitCommands, UpgradeTakesTheDialogsValuesAndTheStockRule) {
    CGameUnit* veterans = Unit("abcu9");
    // Plays the dialog, which works on a copy: the changes go into upgraded, and the unit itself
    // is changed only when the order is applied.
    prompt.m_OnUpgrade = [](const CGameUnit&, CGameCity&, CGameUnit& upgraded) {
        upgraded.m_nPeople = 6;
        upgraded.m_strWeaponCode = "w2";
        upgraded.m_strArmorCode.clear();
        return true;
    };
    const std::int32_t inUnits = Government()->m_nPeopleInUnits;
    EXPECT_TRUE(Start<CCommandUnitUpgrade>(veterans));
    // An empty slot is written as 0, here for the cleared armour and the missing equipment.
    EXPECT_EQ(Lines(), std::vector<std::string>{"28#abcu9#abc1#w2#0#0#6#-1\n"});
    EXPECT_EQ(veterans->m_nPeople, 6);
    EXPECT_EQ(veterans->m_strWeaponCode, "w2");
    // The ten old swords go back into the stock, while the six spears use up all that the city
    // had.
    EXPECT_EQ(City("abc1")->GetResourceQuantity("w1"), 16);
    EXPECT_EQ(City("abc1")->GetResourceQuantity("w2"), 0);
    // Going from ten people to six takes four out of the units.
    EXPECT_EQ(Government()->m_nPeopleInUnits, inUnits - 4);
    // The upgrade costs the whole army its time, not just the unit, so the unit cannot be upgraded
    // again this turn.
    EXPECT_EQ(Army("abcg9")->m_nTimeLeft, 0);
    EXPECT_EQ(Army("abcg9")->m_bReady, 0);
    EXPECT_FALSE(CCommandUnitUpgrade(veterans).IsEnabled());

    // More spears than Rome holds, or the unit outside the city: refused.
    struct Case {
        const char* unit;
        const char* weapon;
        std::int32_t people;
    };
    // In turn: a spear when none is left, 17 swords against a stock of 16, a unit outside the
    // city, and 300 people without any item, refused for their number alone.
    const Case refused[] = {{"abcu10", "w2", 1}, {"abcu10", "w1", 17}, {"abcu1", "0", 10}, {"abcu10", "0", 300}};
    for (const Case& c : refused) {
        CGameOrder item(28);
        item.m_strParam0 = c.unit;
        item.m_strParam1 = "abc1";
        item.m_strParam2 = c.weapon;
        item.m_strParam3 = item.m_strParam4 = "0";
        item.m_nValue1 = c.people;
        // These items skip the dialog, so the stock and the place are checked by Apply itself, as
        // a replay needs.
        EXPECT_FALSE(COrderSystem::CreateCommand(28)->Apply(&item)) << c.unit << " " << c.weapon;
    }
    EXPECT_EQ(Unit("abcu10")->m_nPeople, 10);
    // Cancel records nothing.
    prompt.m_OnUpgrade = nullptr;
    EXPECT_TRUE(Start<CCommandUnitUpgrade>(Unit("abcu10")));
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(UnitCommands, TheReplayOfTheSavedOrderGivesTheLiveTurn) {
    // A roll-back shows the city's defenders on the map: the guards leave their post first.
    prompt.AnswerLetter("a");
    EXPECT_TRUE(Start<CCommandArmyOrder>(Army("abcg8")));
    prompt.AnswerName("Centurions");
    EXPECT_TRUE(Start<CCommandUnitChangeName>(Unit("abcu9")));
    prompt.AnswerName("Vanguard");
    // Has to come before abcu10 joins the city, since a unit left alone in its army could not
    // break off.
    EXPECT_TRUE(Start<CCommandUnitBreakArmy>(Unit("abcu9")));
    prompt.Answer(true);
    EXPECT_TRUE(Start<CCommandUnitAddToCity>(Unit("abcu10")));
    prompt.Answer(true);
    EXPECT_TRUE(Start<CCommandUnitDisband>(Unit("abcu11")));
    prompt.AnswerName("Nova");
    EXPECT_TRUE(Start<CCommandUnitEstablishCity>(Unit("abcu1")));
    prompt.m_OnNoneCityBuilding = [](const CListChoice& list, CGameCity&, std::string& name) {
        name = "Post";
        // Takes the first entry without checking for an empty list, so the world must offer abcu2
        // a building here.
        return list.Entries().front().m_pObject;
    };
    EXPECT_TRUE(Start<CCommandUnitStartBuild>(Unit("abcu2")));
    prompt.Choose(1);
    EXPECT_TRUE(Start<CCommandUnitSupportCity>(Unit("abcu5")));
    Tick({"abcs3"});
    EXPECT_TRUE(Start<CCommandShipTraining>(model->GetFleet("abcf3")));
    prompt.m_OnUpgrade = [](const CGameUnit&, CGameCity&, CGameUnit& upgraded) {
        upgraded.m_nPeople = 8;
        upgraded.m_strArmorCode = "a1";
        return true;
    };
    EXPECT_TRUE(Start<CCommandUnitUpgrade>(Unit("abcu8")));
    Tick({"abcu7"});
    EXPECT_TRUE(Start<CCommandUnitTraining>(Army("abcg7")));
    // This item is built by hand, with both ids drawn as a command would, because no dialog for it
    // is run here. It is added to the list first and then applied, in the order the other commands
    // leave behind.
    auto caravan = std::make_unique<CGameOrder>(34);
    caravan->m_strParam0 = NewCaravanId();
    caravan->m_strParam1 = NewArmyId();
    caravan->m_strParam2 = "abc1";
    caravan->m_strParam3 = "w1";
    caravan->m_strParam4 = "Swords";
    caravan->m_nValue1 = 4;
    // The list takes over the item, so from here on only the returned pointer may be used.
    CGameOrder* item = system.AppendOrder(std::move(caravan));
    ASSERT_TRUE(COrderSystem::CreateCommand(34)->Apply(item));
    // Eleven orders through the commands and the caravan added by hand. None of them shares an
    // item with another.
    ASSERT_EQ(system.m_OrderList.size(), 12u);

    ASSERT_TRUE(system.CreateOrder(OrderPath()));
    // Taken after saving and before RecalculateTurn, which rolls the model back. Any later and the
    // text would describe the replay and compare it with itself.
    const std::string live = DescribeAll();
    messages.Clear();
    ASSERT_TRUE(model->RecalculateTurn(OrderPath()));
    EXPECT_EQ(DescribeAll(), live);
    // No second message: an item that could not be applied would be reported here, even if the
    // model happened to look the same.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Order loaded."}));
}

}  // namespace

namespace {

// Covers an order in which a later item makes an earlier one pointless. The unit first breaks off
// and then trains, which moves it again into a new group. On replay the training line alone has to
// bring it there, and the break has to be reported and dropped.
TEST_F(UnitCommands, AUnitTrainedAfterItsBreakEndsWhereItDidAndTheBreakIsDropped) {
    prompt.AnswerName("Vanguard");
    EXPECT_TRUE(Start<CCommandUnitBreakArmy>(Unit("abcu9")));
    Tick({"abcu9"});
    EXPECT_TRUE(Start<CCommandUnitTraining>(ArmyOf("abcu9")));
    // The id is kept as a string, because the replay rebuilds the armies and pointers from before
    // it must not be used.
    const std::string group = ArmyOf("abcu9")->m_strId;
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    ASSERT_TRUE(system.CreateOrder(OrderPath()));
    messages.Clear();
    ASSERT_TRUE(model->RecalculateTurn(OrderPath()));
    // The group's id stands in the training line, so the replay makes the group under the same id
    // and does not draw a new one.
    EXPECT_EQ(ArmyOf("abcu9")->m_strId, group);
    EXPECT_EQ(ArmyOf("abcu10")->m_strId, "abcg9");
    // The list went from two items to one, so saving again would no longer write the break.
    EXPECT_EQ(Lines(), std::vector<std::string>{"37#abcu9#" + group + "\n"});
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Order loaded.",
                                    "1 order(s) could not be applied and were removed:\nBreak Army, line 4"}));
}

}  // namespace
