// The order list dialog and the account requests on the main frame over the
// move world: the menu handlers, the dialog run through the modal hook, and
// a deletion that must leave the turn as a replay of the remaining lines.

#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "DialogDriving.h"
#include "MoveWorld.h"
#include "OrderFileBuilder.h"
#include "TacticWorld.h"
#include "model/CGameModel.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "orders/COrderSystem.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"

namespace {

namespace fs = std::filesystem;
using platform::MbAnswer;

// Reads in binary mode so that the \r\n line ends reach the comparisons unchanged. A file that
// can't be opened gives an empty string, which fails the comparison instead of throwing.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds to the tactic world the steps these tests share: reading the order as text, moving an army,
// making account requests and running the order list. The helpers reach the model and the order
// through the frame, so a test calls Open() before using them.
class OrderDialog : public TacticWorld {
protected:
    COrderSystem& Order() { return *frame->GetOrderSystem(); }
    CGameModel& Model() { return *frame->GetGameModel(); }
    fs::path OrderFolder() const { return dir / world.game / "Order"; }

    // The lines of the order, in order, without their line ends.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& item : Order().m_OrderList) {
            // Each item is encoded by the command made for its code, and the last character, the
            // line end, is cut off. An empty encoding is kept as an empty string, so an index here
            // stays the same as the item's place in the order; the deletion test uses a row number
            // of the dialog as such an index.
            std::string line = COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get());
            if (!line.empty()) line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // A move of the player's army along the letters, clicked as the point mode takes them.
    void Move(const std::string& id, const std::string& letters) {
        // An ASSERT in this helper leaves only the helper, so after a failure the calling test
        // still runs on.
        CGameArmy* army = Model().GetArmy(id);
        ASSERT_NE(army, nullptr);
        const std::size_t before = Order().m_OrderList.size();
        frame->StartArmyMove(army);
        // The coordinates start at the army and MoveToDirection changes them in place, so every
        // letter goes on from the square before. "EE" sets two points, one and then two steps
        // away.
        short x = army->m_nX, y = army->m_nY;
        for (char letter : letters) {
            MoveToDirection(&x, &y, letter);
            frame->OnCommandMoveSetPoint(x, y);
        }
        // The last click goes to the square where the army stands at that moment. The army is
        // looked up again instead of using the pointer from before the clicks.
        frame->OnCommandMoveSetPoint(Model().GetArmy(id)->m_nX, Model().GetArmy(id)->m_nY);
        Deliver();
        // A path of several points must come out as one new item of the order, not as one for each
        // step.
        ASSERT_EQ(Order().m_OrderList.size(), before + 1) << id;
    }
    // The menu's account requests: a new address and the report of a turn.
    void Request(const std::string& address, std::uint32_t turn) {
        // The answer is queued before the command that asks for it. The address goes first, so the
        // order gets the 101 line and then the 103 line, the sequence the settings.txt texts in
        // the tests rely on.
        dialogs->addresses.push_back(address);
        frame->OnCommand(frame::ID_GAME_CHANGEEMAIL);
        dialogs->turns.push_back(turn);
        frame->OnCommand(frame::ID_GAME_RECEIVEOLDTURN);
    }
    // Runs View Order; act gets the dialog and its list and leaves it open or closes it.
    int ViewOrder(const std::function<void(QDialog&, CListCtrlColumns&)>& act) {
        // Stays -1 if the dialog never ran. Otherwise it is the result right after act: 0 if act
        // left the dialog open, the closing code if act or a button ended it.
        int result = -1;
        CScopedModalHook hook([&](QDialog& dialog) {
            auto* list = dialog.findChild<CListCtrlColumns*>("orders");
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
            // return an int. The null check below then keeps act from running without a list.
            EXPECT_NE(list, nullptr);
            if (list) act(dialog, *list);
            result = dialog.result();
            return result;
        });
        frame->OnCommand(frame::ID_ORDERS_VIEWORDER);
        return result;
    }
    static int RowOf(const CListCtrlColumns& list, const std::string& id) {
        // Column 3 holds an army's id for a move and the address for an e-mail request. The first
        // match wins, and -1 means that no row has the text.
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemText(i, 3).toStdString() == id) return i;
        return -1;
    }
    static void Focus(CListCtrlColumns& list, int row) { list.setCurrentItem(list.topLevelItem(row)); }
};

TEST_F(OrderDialog, AccountRequestsJoinTheOrderWithoutBecomingTheCommand) {
    // The turn is set before Open(), which brings up the world with it.
    world.turn = 5;
    Open();
    Model().SetMyEMail("old@example.org");
    // An opened world already has moves in its order. Their number is taken here so that the later
    // comparison can skip them without assuming how many there are.
    const std::size_t routeMoves = Order().m_OrderList.size();
    dialogs->addresses = {std::nullopt, std::string("old@example.org"), std::string("a@example.org"),
                          std::string("b@example.org")};
    for (int i = 0; i < 4; ++i) frame->OnCommand(frame::ID_GAME_CHANGEEMAIL);
    EXPECT_EQ(dialogs->addressShown, (std::vector<std::string>{"old@example.org", "old@example.org",
                                                               "old@example.org", "a@example.org"}));
    // Again a cancel and an answer, and only the answer gives a line, 103#1.
    dialogs->turns = {std::nullopt, 1u};
    frame->OnCommand(frame::ID_GAME_RECEIVEOLDTURN);
    frame->OnCommand(frame::ID_GAME_RECEIVEOLDTURN);
    EXPECT_EQ(frame->m_pCurrentCommand, nullptr);
    EXPECT_EQ(Model().GetMyEMail(), "b@example.org");
    const std::vector<std::string> lines = Lines();
    // The second address does not replace the first one: both 101 lines stay, in the order they
    // were made.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(routeMoves), lines.end()),
              (std::vector<std::string>{"101#a@example.org", "101#b@example.org", "103#1"}));
    EXPECT_FALSE(Order().m_bSaved);

    dialogs->files.push_back(OrderFolder() / "Order5.txt");
    frame->OnCommand(frame::ID_GAME_SAVEORDER);
    // Saving the order to the chosen file also writes settings.txt beside it, and that is where
    // the account requests go.
    EXPECT_EQ(ReadText(OrderFolder() / "settings.txt"),
              "secret12\r\nxxx\r\nbegin\r\n101#a@example.org\r\n101#b@example.org\r\n103#1\r\n");
    EXPECT_TRUE(messages.Empty());
}

TEST_F(OrderDialog, TheRealAddressDialogOpensWithThePresentAddress) {
    Open();
    // The program's own dialogs, used here in place of the scripted ones that answer for the other
    // tests.
    CFrameDialogs real;
    std::string shown;
    CScopedModalHook hook([&shown](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>("address");
        EXPECT_NE(field, nullptr);
        // The cast gives this return the same type as result(); a lambda with one return of the
        // enum and one of int would not compile.
        if (!field) return int(QDialog::Rejected);
        shown = field->text().toStdString();
        TypeInto(field, "x");
        ::Click(dialog, "ok");
        return dialog.result();
    });
    std::string address = "me@example.org";
    EXPECT_TRUE(real.AskAddress(*frame, address));
    EXPECT_EQ(shown, "me@example.org");
    // The x lands behind the old address, so the field opens with its text unselected and the
    // cursor at the end.
    EXPECT_EQ(address, "me@example.orgx");
}

TEST_F(OrderDialog, ViewOrderShowsTheRowsAndEscWithoutADeletionLeavesEverything) {
    Open();
    Move("abcg1", "EE");
    dialogs->addresses.push_back(std::string("me@example.org"));
    frame->OnCommand(frame::ID_GAME_CHANGEEMAIL);
    // The turn and the lines are recorded before the dialog and compared afterwards. The messages
    // are cleared too, so that the final check speaks for the dialog alone.
    const std::string before = DescribeTurn(Model(), Order());
    const std::vector<std::string> lines = Lines();
    messages.Clear();

    std::vector<std::string> commands;
    const int result = ViewOrder([&](QDialog& dialog, CListCtrlColumns& list) {
        EXPECT_EQ(dialog.windowTitle(), "  Order");
        // These ASSERTs are allowed because act returns nothing. One that fails leaves only act,
        // and the checks after ViewOrder still run.
        ASSERT_EQ(list.columnCount(), 13);
        EXPECT_EQ(list.headerItem()->text(12), "LParam3");
        // The written width at the list's font, wider where a command's title needs it.
        EXPECT_GE(list.header()->sectionSize(0), CDialogUnits(list.header()->font()).ScaleX(75));
        // The list is taken as its base view because sizeHintForColumn is public there but
        // protected in Qt's tree view.
        for (int column = 0; column < list.columnCount(); ++column)
            EXPECT_GE(list.header()->sectionSize(column),
                      static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column))
                << column;
        for (int i = 0; i < list.GetItemCount(); ++i) commands.push_back(list.GetItemText(i, 0).toStdString());
        const int row = RowOf(list, "abcg1");
        ASSERT_GE(row, 0);
        EXPECT_EQ(list.GetItemText(row, 2), "-");
        EXPECT_EQ(list.GetItemText(list.GetItemCount() - 1, 3), "me@example.org");
        auto* recalculate = dialog.findChild<QPushButton*>("recalculate");
        ASSERT_NE(recalculate, nullptr);
        // A double ampersand is how Qt writes a plain one; a single one would mark the next letter
        // as a shortcut. The button reads Recalculate&Quit.
        EXPECT_EQ(recalculate->text(), "Recalculate&&Quit");
        // With nothing deleted there is nothing to recalculate, so this button stays off while
        // Save is available.
        EXPECT_FALSE(recalculate->isEnabled());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("save")->isEnabled());
        dialog.reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // One row for each line of the order, the moves that came with the turn included.
    EXPECT_EQ(commands.size(), lines.size());
    EXPECT_EQ(commands.back(), "Set New e-Mail");
    EXPECT_EQ(DescribeTurn(Model(), Order()), before);
    EXPECT_EQ(Lines(), lines);
    // Order.txt exists after the dialog has run, but that doesn't count as saving: the order is
    // still marked as unsaved.
    EXPECT_FALSE(Order().m_bSaved);
    EXPECT_TRUE(messages.Empty());
    EXPECT_TRUE(fs::exists(OrderFolder() / "Order.txt"));
}

TEST_F(OrderDialog, EscAfterADeletionRecalculatesAndAccepts) {
    Open();
    Move("abcg1", "EE");
    Move("abcg3", "W");
    // One Yes is enough: it answers the deletion question, and "Order loaded." only informs.
    messages.Answer(MbAnswer::Yes);
    const int result = ViewOrder([&](QDialog& dialog, CListCtrlColumns& list) {
        // The delete button works on the current row, so the row has to be focused before the
        // click.
        Focus(list, RowOf(list, "abcg1"));
        ::Click(dialog, "delete");
        EXPECT_EQ(RowOf(list, "abcg1"), -1);
        EXPECT_TRUE(dialog.findChild<QPushButton*>("recalculate")->isEnabled());
        dialog.reject();
    });
    // The same reject() that gave Rejected in the test above ends as Accepted once a row is gone,
    // and "Order loaded." shows that the remaining order was replayed.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Delete this command?", "Order loaded."}));
    // abcg1 is back on its starting square (6, 6), as its only move was deleted. abcg3 started at
    // x = 9 and must not be there, because its move was replayed.
    EXPECT_EQ(Model().GetArmy("abcg1")->m_nX, 6);
    EXPECT_EQ(Model().GetArmy("abcg1")->m_nY, 6);
    EXPECT_NE(Model().GetArmy("abcg3")->m_nX, 9);
    EXPECT_FALSE(Order().m_bSaved);
    EXPECT_NE(frame->GetViewInfo()->GetSheet(), nullptr);
}

TEST_F(OrderDialog, ClearAllThenSaveOrderWritesOnlyTheRouteMoves) {
    Open();
    // Taken before the test adds anything, so it holds just the moves that came with the turn. The
    // check for empty matters: with no such moves the test couldn't show that Clear All keeps
    // them.
    const std::vector<std::string> routeMoves = Lines();
    ASSERT_FALSE(routeMoves.empty());
    Move("abcg1", "EE");
    Request("me@example.org", 1);
    messages.Answer(MbAnswer::Yes);
    // Nothing here closes the dialog; the Accepted result comes from Clear All itself after the
    // Yes.
    const int result = ViewOrder([](QDialog& dialog, CListCtrlColumns&) { ::Click(dialog, "clearAll"); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Delete ALL ORDER COMMANDS?"});

    dialogs->files.push_back(OrderFolder() / "Order1.txt");
    frame->OnCommand(frame::ID_GAME_SAVEORDER);
    // An order file is the password, the turn number, begin, the lines and end, each closed by
    // \r\n.
    std::string expected = "secret12\r\n1\r\nbegin\r\n";
    for (const std::string& line : routeMoves) expected += line + "\r\n";
    EXPECT_EQ(ReadText(OrderFolder() / "Order1.txt"), expected + "end\r\n");
    // The requests were cleared with the moves, so settings.txt is back to its three header lines.
    EXPECT_EQ(ReadText(OrderFolder() / "settings.txt"), "secret12\r\nxxx\r\nbegin\r\n");
}

TEST_F(OrderDialog, ADeletionLeavesTheTurnAsAReplayOfTheRemainingLines) {
    Open();
    Move("abcg1", "EE");
    Move("abcg3", "WW");
    Request("me@example.org", 1);
    // Holds the whole order for now. The deleted line is known only inside the dialog and is taken
    // out afterwards.
    std::vector<std::string> remaining = Lines();
    messages.Clear();

    std::string deleted;
    messages.Answer(MbAnswer::Yes);
    const int result = ViewOrder([&](QDialog& dialog, CListCtrlColumns& list) {
        const int row = RowOf(list, "abcg3");
        ASSERT_GE(row, 0);
        // Rows and order items run in the same sequence, so the row number finds the line. It has
        // to be read before the click, since the item is gone afterwards.
        deleted = Lines()[static_cast<std::size_t>(row)];
        Focus(list, row);
        ::Click(dialog, "delete");
        ::Click(dialog, "recalculate");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Delete this command?", "Order loaded."}));
    // rfind with position 0 tests for a prefix. It makes sure that the line taken out of the
    // expected ones is really the move of abcg3, before anything is built on it.
    ASSERT_EQ(deleted.rfind("2#abcg3#", 0), 0u) << deleted;
    std::erase(remaining, deleted);
    EXPECT_EQ(Model().GetArmy("abcg3")->m_nX, 9);
    EXPECT_NE(Model().GetArmy("abcg1")->m_nX, 6);
    // Only the number of lines is compared, since a replay may put the moves in another sequence.
    // Their effect is compared through DescribeTurn below.
    EXPECT_EQ(Lines().size(), remaining.size());
    // Recorded before the second replay, which works on the same model and would overwrite the
    // state it has to be compared with.
    const std::string live = DescribeTurn(Model(), Order());
    EXPECT_EQ(Model().GetMyEMail(), "me@example.org");
    EXPECT_FALSE(Order().m_bSaved);
    dialogs->files.push_back(OrderFolder() / "Order1.txt");
    frame->OnCommand(frame::ID_GAME_SAVEORDER);
    EXPECT_EQ(ReadText(OrderFolder() / "settings.txt"),
              "secret12\r\nxxx\r\nbegin\r\n101#me@example.org\r\n103#1\r\n");

    // The same turn from a file of the remaining lines.
    OrderFileBuilder file;
    file.Password("secret12").Turn(1);
    for (const std::string& line : remaining) file.Line(line);
    ASSERT_TRUE(file.Write(OrderFolder() / "Remaining.txt"));
    messages.Clear();
    // The model is reloaded directly here and not through a menu command, so the test itself calls
    // PrepareReload before the recalculation.
    frame->PrepareReload();
    ASSERT_TRUE(Model().RecalculateTurn(OrderFolder() / "Remaining.txt"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
    // The core of the test: deleting in the dialog and loading a file that never had the line must
    // lead to the same turn.
    EXPECT_EQ(DescribeTurn(Model(), Order()), live);
    EXPECT_EQ(Model().GetMyEMail(), "me@example.org");
}

TEST_F(OrderDialog, LoadOrderKeepsTheAccountRequestsAlreadyMade) {
    Open();
    Move("abcg1", "EE");
    Request("me@example.org", 1);
    dialogs->files.push_back(OrderFolder() / "Order1.txt");
    frame->OnCommand(frame::ID_GAME_SAVEORDER);
    const std::string settings = "secret12\r\nxxx\r\nbegin\r\n101#me@example.org\r\n103#1\r\n";
    ASSERT_EQ(ReadText(OrderFolder() / "settings.txt"), settings);
    // The replay orders the moves by their time; the requests come last as they were.
    std::vector<std::string> lines = Lines();
    // Both lists are sorted except for their last two entries. This hides a changed sequence among
    // the moves but still shows a request that got lost, changed or moved away from the end.
    std::sort(lines.begin(), lines.end() - 2);
    const std::string before = DescribeTurn(Model(), Order());
    messages.Clear();

    dialogs->files.push_back(OrderFolder() / "Order1.txt");
    frame->OnCommand(frame::ID_GAME_LOADORDER);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
    std::vector<std::string> loaded = Lines();
    // Must stop the test on a difference, because the step back by two from the end needs at least
    // two lines.
    ASSERT_EQ(loaded.size(), lines.size());
    std::sort(loaded.begin(), loaded.end() - 2);
    EXPECT_EQ(loaded, lines);
    EXPECT_EQ(DescribeTurn(Model(), Order()), before);
    EXPECT_EQ(Model().GetMyEMail(), "me@example.org");
    EXPECT_TRUE(Order().m_bSaved) << "the saved file and settings.txt hold the whole order";

    // View Order writes its working copy, and settings.txt with it.
    ViewOrder([](QDialog& dialog, CListCtrlColumns&) { dialog.reject(); });
    // The text is the same as after the save: the requests are written again, neither doubled nor
    // dropped by the load.
    EXPECT_EQ(ReadText(OrderFolder() / "settings.txt"), settings);

    // A request made after the save is kept too, and is still to be saved.
    dialogs->addresses.push_back(std::string("later@example.org"));
    frame->OnCommand(frame::ID_GAME_CHANGEEMAIL);
    messages.Clear();
    messages.Answer(MbAnswer::Yes);  // the unsaved order may go
    dialogs->files.push_back(OrderFolder() / "Order1.txt");
    frame->OnCommand(frame::ID_GAME_LOADORDER);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"You have not saved order. Continue?", "Order loaded."}));
    // Order1.txt was saved before this request, so the line can't come from the file: the load
    // carried it over from the order it replaced.
    EXPECT_EQ(Lines().back(), "101#later@example.org");
    EXPECT_EQ(Model().GetMyEMail(), "later@example.org");
    // Unlike after the first load, the order counts as unsaved, because the later request is in no
    // saved file yet.
    EXPECT_FALSE(Order().m_bSaved);
}

}  // namespace
