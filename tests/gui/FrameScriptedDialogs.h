#pragma once
// The main frame's dialogs answered from a script: each ask takes the next
// answer of its kind (none left: Cancel) and is recorded.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/frame/CFrameDialogs.h"

class FrameScriptedDialogs : public CFrameDialogs {
public:
    std::deque<std::optional<NewGame>> newGames;
    std::deque<bool> gameBaseAnswers;
    std::deque<std::optional<std::uint32_t>> turns;
    std::deque<std::optional<int>> quantities;
    std::deque<std::optional<std::filesystem::path>> files;
    std::deque<std::optional<std::string>> addresses;
    std::vector<std::string> addressShown;  // what the address dialog was filled with

    std::vector<std::string> asked;     // "NewGame", "GameBase", "Turn", "Quantity", "Open", "Save", "About"
    std::vector<NewGame> newGameShown;
    int turnEventsShown = 0;  // the events dialog, which start-up and turn loads open  // what the New Game dialog was filled with
    std::vector<FileRequest> fileRequests;

    bool AskNewGame(CMainFrame& frame, NewGame& choice) override;
    bool ConfirmGameBase(CMainFrame& frame) override;
    bool AskTurn(CMainFrame& frame, std::uint32_t& turn) override;
    bool AskQuantity(CMainFrame& frame, const std::string& caption, int value, int maximum,
                     int& result) override;
    bool AskOpenFile(CMainFrame& frame, const FileRequest& request, std::filesystem::path& chosen) override;
    bool AskSaveFile(CMainFrame& frame, const FileRequest& request, std::filesystem::path& chosen) override;
    void ShowAbout(CMainFrame& frame) override;
    void ShowTurnEvents(CMainFrame& frame) override;
    bool AskAddress(CMainFrame& frame, std::string& address) override;

private:
    bool NextFile(const FileRequest& request, std::filesystem::path& chosen);
};
