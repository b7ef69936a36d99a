#pragma once
// The player's order: the order list (the lines of the next order file, in the
// order they were given), the loaded list (items read from a file and not yet
// applied), the saved flag, the order file and its replay, and the factory of
// command objects by order code.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

using OrderList = std::list<std::unique_ptr<CGameOrder>>;

class COrderSystem {
public:
    COrderSystem() = default;
    COrderSystem(const COrderSystem&) = delete;
    COrderSystem& operator=(const COrderSystem&) = delete;
    ~COrderSystem() { Clear(); }

    // Both lists emptied, the order marked saved.
    void Clear();
    // Deletes the item when it is in the order list (the order becomes unsaved);
    // anything else is left alone. True when it removed the item.
    bool RemoveOrder(CGameOrder* order);

    // The matching item of the order list with the greatest time stamp; the
    // earliest of equal ones; null when none matches. Strings match exactly.
    CGameOrder* FindOrder(std::uint32_t code) const;
    CGameOrder* FindOrder(std::uint32_t code, const std::string& s1) const;
    CGameOrder* FindOrder(std::uint32_t code, const std::string& s1, const std::string& s2) const;
    CGameOrder* FindOrder(std::uint32_t code, const std::string& s1, const std::string& s2,
                          const std::string& s3) const;
    // The last matching item of the order list, the one a replay applies last.
    CGameOrder* FindLastOrder(std::uint32_t code, const std::string& s1) const;

    // Appends an item the player gave to the order list and marks the order unsaved.
    CGameOrder* AppendOrder(std::unique_ptr<CGameOrder> order);
    // Appends an item to the loaded list, to be applied by the replay.
    CGameOrder* AppendLoaded(std::unique_ptr<CGameOrder> order);

    // The account requests (codes 101 to 103) are written to settings.txt and
    // never into an order file, so a replay of an order file would drop them:
    // a caller copies them before the replay and gives them back after it.
    using Requests = std::vector<std::unique_ptr<CGameOrder>>;
    static bool IsAccountRequest(std::uint32_t code);
    Requests CopyAccountRequests() const;
    // Appended to the order list and applied again, since the turn was rolled
    // back under them; the order is unsaved when there was one.
    void GiveBackAccountRequests(Requests requests);

    // Writes the order file at path and settings.txt in the game's Order folder.
    // True only when both were written; only then is the order marked saved.
    bool CreateOrder(const std::filesystem::path& path);
    // The same files; markSaved false leaves the saved flag alone, for a
    // working copy that must not make an unsaved order look saved.
    bool CreateOrder(const std::filesystem::path& path, bool markSaved);
    // Reads and checks the whole file, then replaces the order with it and
    // replays it. False, with the order untouched, when the file is refused.
    bool ReadOrder(const std::filesystem::path& path);
    // The checks of ReadOrder that need no model (the file opens, has its
    // header, every line has a '#', a code other than 0 and a command class),
    // with their messages, so that a caller can refuse a file before it rolls
    // the turn back.
    static bool CheckOrderFile(const std::filesystem::path& path);

    void ApplyOrders();
    void ApplyMoveOrders();

    // A new command without subject for the code; null (with a message) for a
    // code without class.
    static std::unique_ptr<CCommand> CreateCommand(std::uint32_t code);
    static std::string GetCommandName(std::uint32_t code);

    // Tests put their own commands in front of the table: a factory that
    // returns null for a code leaves it to the table. Returns the previous one.
    using CommandFactory = std::function<std::unique_ptr<CCommand>(std::uint32_t code)>;
    static CommandFactory InstallCommandFactory(CommandFactory factory);

    bool m_bSaved = true;
    OrderList m_OrderList;
    OrderList m_LoadedList;

private:
    // Applies each selected item of the loaded list once: a success moves it to
    // the order list; a failure stays (keepFailures) or is deleted and named.
    void ReplayPass(const std::function<bool(const CGameOrder&)>& selected, bool keepFailures);
    // Moves that walked part of their path go to the order list with that part.
    void KeepWalkedMoves();
    std::pair<std::uint32_t, std::string> DescribeLoaded(const CGameOrder& item) const;

    std::map<const CGameOrder*, std::uint32_t> m_LoadedLines;      // line numbers of the loaded items
    std::vector<std::pair<std::uint32_t, std::string>> m_Dropped;  // line number (0: none), title
};

// The process-wide order system of the registry; null when none is installed.
COrderSystem* TheOrderSystem();
