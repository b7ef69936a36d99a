// The order list's logic on the move world with a host that writes the
// working copy and recalculates the turn as the main frame does.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MoveWorld.h"
#include "model/objects/CGameArmy.h"
#include "orders/forms/COrderListLogic.h"

namespace {

// Read in binary so that two order files compare byte for byte, line ends included. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture is itself the host the logic calls back, and it records those calls in order, so a
// test can check both what was asked for and when.
class OrderList : public MoveWorldTest, public IOrderListHost {
protected:
    OrderList() { Open(); }

    // The false keeps the order's saved mark as it was; SaveOrder leaves that argument out, and
    // the order counts as saved afterwards.
    bool WriteWorkingCopy() override {
        calls.push_back("write");
        return system.CreateOrder(OrderPath(), false);
    }
    // The call is recorded before the refusal, so a refused attempt still shows in the list. An
    // empty path stands for a recalculation without an order file.
    bool Recalculate(bool withFile) override {
        calls.push_back(withFile ? "recalculate file" : "recalculate");
        if (refuseRecalculation) return false;
        return model->RecalculateTurn(withFile ? OrderPath() : std::filesystem::path());
    }
    void SaveOrder() override {
        calls.push_back("save");
        system.CreateOrder(reg->m_strGameDir / "Order" / "Saved.txt");
    }
    void Refill() override { ++refills; }

    // Renames an army as the player would.
    void Rename(const std::string& army, const std::string& name) {
        auto item = std::make_unique<CGameOrder>(1);
        item->m_strParam0 = army;
        item->m_strParam1 = name;
        // The system takes ownership, so the returned pointer is the one to use from here on; item
        // is empty after the move.
        CGameOrder* given = system.AppendOrder(std::move(item));
        // Applying changes the model at once, which is why a new name is visible before any
        // recalculation.
        ASSERT_TRUE(COrderSystem::CreateCommand(1)->Apply(given));
    }
    std::string Name(const std::string& army) const { return model->GetArmy(army)->m_strName; }
    // The buttons Delete, Save, Clear All, Recalculate&Quit as "DSCR", '-' when disabled.
    std::string Buttons() const {
        // The empty string in front makes each + append a character; without it the first two
        // would be added as integers.
        return std::string() + (logic.m_bDeleteEnabled ? 'D' : '-') + (logic.m_bSaveEnabled ? 'S' : '-') +
               (logic.m_bClearAllEnabled ? 'C' : '-') + (logic.m_bRecalculateEnabled ? 'R' : '-');
    }
    // Joins the command name with the second text parameter, cell 4: a rename to Gamma reads "Army
    // Change Name Gamma". A command without that parameter ends in a blank, as in "Set New e-Mail
    // ".
    std::vector<std::string> FirstCells() const {
        std::vector<std::string> cells;
        for (const auto& row : logic.Rows()) cells.push_back(row.cells[0] + " " + row.cells[4]);
        return cells;
    }

    // Built before calls and refills, so the logic's constructor must not call back into the host;
    // the first callbacks may come from Open.
    COrderListLogic logic{system, *this};
    std::vector<std::string> calls;
    int refills = 0;
    bool refuseRecalculation = false;  // the turn stays as it is
};

TEST_F(OrderList, CellsShowTheItemsFields) {
    struct Case {
        std::uint32_t code;
        std::int16_t time;
        std::uint16_t route;
        std::int32_t value1, value2, step;
        std::string s0, s6;
        COrderListLogic::Cells cells;
    };
    // A time of -1 leaves its cell empty while 0 is printed. Routes 1 and 2 show their names, and
    // both 0 and the unknown 99 show "-". Parameters 0 to 6 fill cells 3 to 9, so "z" lands in
    // cell 9, followed by the two values and the step.
    const Case cases[] = {
        {2, -1, 0, 0, 0, 0, "", "", {"Army Move", "", "-", "", "", "", "", "", "", "", "0", "0", "0"}},
        {12, 7, 99, -5, -1, 21, "abcf1", "z",
         {"Fleet Move", "7", "-", "abcf1", "", "", "", "", "", "z", "-5", "-1", "21"}},
        {121, 0, 2, 3, 4, 0, "abc1", "", {"CargoRoute Set", "0", "Home", "abc1", "", "", "", "", "", "", "3", "4", "0"}},
        {101, -1, 1, 0, 0, 0, "me@x.org", "", {"Set New e-Mail", "", "East", "me@x.org", "", "", "", "", "", "", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        CGameOrder item(c.code);
        item.m_nTime = c.time;
        item.m_nRoute = c.route;
        item.m_nValue1 = c.value1;
        item.m_nValue2 = c.value2;
        item.m_nStep = c.step;
        item.m_strParam0 = c.s0;
        item.m_strParam6 = c.s6;
        EXPECT_EQ(COrderListLogic::CellsOf(item), c.cells) << c.code;
    }
}

TEST_F(OrderList, OpeningListsTheOrderAndWritesTheWorkingCopyWithoutMarkingItSaved) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        system.Clear();
        Rename("abcg1", "Alpha");
        Rename("abcg3", "Gamma");
        // Set after the renames, so that each pass starts from a known mark whatever giving the
        // orders did to it.
        system.m_bSaved = saved;
        COrderListLogic opened(system, *this);
        opened.Open();
        EXPECT_EQ(system.m_bSaved, saved);
        EXPECT_EQ(opened.Rows().size(), 2u);
        // A row points at the system's own order, not at a copy.
        EXPECT_EQ(opened.Rows()[0].item, system.m_OrderList.front().get());
        EXPECT_EQ(opened.m_bSaveEnabled, !saved);
        EXPECT_TRUE(opened.m_bDeleteEnabled && opened.m_bClearAllEnabled);
        EXPECT_FALSE(opened.m_bRecalculateEnabled);

        const std::string copy = ReadText(OrderPath());
        // The reference file is written without the false argument, as a real save is, so the
        // saved mark has to be checked before this line.
        ASSERT_TRUE(system.CreateOrder(reg->m_strGameDir / "Order" / "Check.txt"));
        EXPECT_EQ(copy, ReadText(reg->m_strGameDir / "Order" / "Check.txt"));
    }
}

TEST_F(OrderList, DeletionRewritesTheCopyAndTheLastOneLeavesOnlyRecalculateAndSave) {
    Rename("abcg1", "Alpha");
    Rename("abcg3", "Gamma");
    // Starting from a saved order leaves Save disabled, so the deletion below is what enables it.
    system.m_bSaved = true;
    logic.Open();
    EXPECT_EQ(Buttons(), "D-C-");

    messages.Answer(platform::MbAnswer::Yes);
    EXPECT_EQ(logic.Delete(0), COrderListLogic::Result::Stay);
    EXPECT_EQ(Buttons(), "DSCR");
    EXPECT_TRUE(logic.IsChanged());
    EXPECT_FALSE(system.m_bSaved);
    EXPECT_EQ(FirstCells(), std::vector<std::string>{"Army Change Name Gamma"});
    EXPECT_EQ(Name("abcg1"), "Alpha");  // the model waits for the recalculation
    const std::string copy = ReadText(OrderPath());
    ASSERT_TRUE(system.CreateOrder(reg->m_strGameDir / "Order" / "Check.txt"));
    EXPECT_EQ(copy, ReadText(reg->m_strGameDir / "Order" / "Check.txt"));
    EXPECT_EQ(copy.find("Alpha"), std::string::npos);

    messages.Answer(platform::MbAnswer::Yes);
    logic.Delete(0);
    // With no rows there is nothing to delete or clear, but the model still carries both new names
    // and the saved file is out of date, so the other two buttons stay.
    EXPECT_EQ(Buttons(), "-S-R");
    EXPECT_TRUE(logic.Rows().empty());
    const auto& request = messages.Requests().back();
    EXPECT_EQ(request.text, "Delete this command?");
    EXPECT_EQ(request.caption, "Order");
    EXPECT_EQ(request.buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(request.icon, platform::MbIcon::Warning);
    // One write from opening and one from each deletion; nothing has been recalculated yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"write", "write", "write"}));

    messages.Clear();
    EXPECT_EQ(logic.RecalculateAndQuit(), COrderListLogic::Result::Accept);
    EXPECT_EQ(Buttons(), "-S--");
    EXPECT_FALSE(logic.IsChanged());
    // The replayed copy holds no rename any more, so the army is back to the name it had at the
    // start of the turn.
    EXPECT_EQ(Name("abcg1"), "First");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});

    logic.Save();
    EXPECT_EQ(calls.back(), "save");
    EXPECT_TRUE(system.m_bSaved);
    EXPECT_EQ(Buttons(), "----");
}

TEST_F(OrderList, WithoutARowOrWithNoNothingChanges) {
    Rename("abcg1", "Alpha");
    logic.Open();
    const std::string copy = ReadText(OrderPath());
    calls.clear();
    // Two answers serve three requests: deleting without a row just shows a message with OK, so
    // they go to Delete(0) and ClearAll.
    messages.Answer(platform::MbAnswer::No);
    messages.Answer(platform::MbAnswer::No);
    EXPECT_EQ(logic.Delete(-1), COrderListLogic::Result::Stay);
    EXPECT_EQ(logic.Delete(0), COrderListLogic::Result::Stay);
    EXPECT_EQ(logic.ClearAll(), COrderListLogic::Result::Stay);
    ASSERT_EQ(messages.Requests().size(), 3u);
    const auto& select = messages.Requests()[0];
    EXPECT_EQ(select.text, "Select Command");
    EXPECT_EQ(select.caption, "Order");
    EXPECT_EQ(select.buttons, platform::MbButtons::Ok);
    EXPECT_EQ(select.icon, platform::MbIcon::Warning);
    EXPECT_EQ(messages.Requests()[2].text, "Delete ALL ORDER COMMANDS?");
    EXPECT_EQ(messages.Requests()[2].caption, "Order");
    EXPECT_EQ(messages.Requests()[2].buttons, platform::MbButtons::YesNo);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(logic.Rows().size(), 1u);
    EXPECT_FALSE(logic.IsChanged());
    // Nothing was changed, so closing rejects and leaves the model alone; after a deletion Close
    // recalculates and accepts, as the next test shows.
    EXPECT_EQ(logic.Close(), COrderListLogic::Result::Reject);
    EXPECT_EQ(ReadText(OrderPath()), copy);
    EXPECT_EQ(Name("abcg1"), "Alpha");
}

TEST_F(OrderList, RecalculateKeepsTheAccountRequestsAndClearAllDropsThem) {
    Rename("abcg1", "Alpha");
    auto email = std::make_unique<CGameOrder>(101);
    email->m_strParam0 = "new@example.org";
    COrderSystem::CreateCommand(101)->Apply(system.AppendOrder(std::move(email)));
    auto old = std::make_unique<CGameOrder>(103);
    old->m_nValue1 = 1;
    // Appended without being applied, unlike the e-mail request before it.
    system.AppendOrder(std::move(old));
    Rename("abcg3", "Gamma");
    logic.Open();
    messages.Answer(platform::MbAnswer::Yes);
    // The rows are Alpha, the e-mail, the old report and Gamma, so index 3 removes the second
    // rename.
    logic.Delete(3);

    EXPECT_EQ(logic.Close(), COrderListLogic::Result::Accept);
    EXPECT_EQ(FirstCells(), (std::vector<std::string>{"Army Change Name Alpha", "Set New e-Mail ",
                                                      "Get Old Report "}));
    EXPECT_EQ(model->GetMyEMail(), "new@example.org");
    // Closing after a deletion replays the shortened copy: Gamma's army returns to "Third", while
    // Alpha and both account requests survive.
    EXPECT_EQ(Name("abcg3"), "Third");
    EXPECT_FALSE(system.m_bSaved);

    messages.Answer(platform::MbAnswer::Yes);
    EXPECT_EQ(logic.ClearAll(), COrderListLogic::Result::Accept);
    // Only the automatic moves of the groups on standing routes are left.
    EXPECT_FALSE(logic.Rows().empty());
    for (const auto& row : logic.Rows())
        EXPECT_TRUE(row.cells[0] == "Army Move" || row.cells[0] == "Fleet Move") << row.cells[0];
    // Clearing drops the e-mail request from the list and its effect from the model as well.
    EXPECT_EQ(model->GetMyEMail(), "");
    EXPECT_EQ(Name("abcg1"), "First");
    // Recalculated without a file, so the commands just cleared cannot come back from the working
    // copy.
    EXPECT_EQ(calls.back(), "recalculate");
}

TEST_F(OrderList, AWorkingCopyThatCannotBeWrittenIsNeverReplayed) {
    Rename("abcg1", "Alpha");
    Rename("abcg3", "Gamma");
    logic.Open();
    messages.Answer(platform::MbAnswer::Yes);
    logic.Delete(0);
    // Removed after the deletion has written its copy, so the write that fails is the one
    // RecalculateAndQuit makes.
    std::filesystem::remove_all(reg->m_strGameDir / "Order");
    messages.Clear();
    EXPECT_EQ(logic.RecalculateAndQuit(), COrderListLogic::Result::Accept);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"COrderSystem::CreateOrder() - Error"});
    // The failed write is the last call, so no recalculation followed. The model keeps the name
    // Alpha although its command is gone, and the list keeps the one remaining order.
    EXPECT_EQ(calls.back(), "write");
    EXPECT_EQ(Name("abcg1"), "Alpha");
    EXPECT_EQ(system.m_OrderList.size(), 1u);
}

TEST_F(OrderList, ARecalculationThatLeavesTheTurnKeepsTheRequestsOnce) {
    auto email = std::make_unique<CGameOrder>(101);
    email->m_strParam0 = "new@example.org";
    system.AppendOrder(std::move(email));
    Rename("abcg1", "Alpha");
    logic.Open();
    // Set after opening, so the working copy is written normally and the recalculation alone is
    // refused.
    refuseRecalculation = true;
    EXPECT_EQ(logic.RecalculateAndQuit(), COrderListLogic::Result::Accept);
    // The list was never rebuilt, so the e-mail request is still in it at its old place. Putting
    // the kept requests back regardless would list it twice.
    EXPECT_EQ(FirstCells(), (std::vector<std::string>{"Set New e-Mail ", "Army Change Name Alpha"}));
}

}  // namespace
