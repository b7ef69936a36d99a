/*
 * Answers the frame's dialogs from queues that a test fills beforehand, without opening a window.
 * An ask logs itself, takes the front of its queue, and either writes the value to the caller's
 * variable and returns true, or returns false and leaves the variable as it was. Open and save
 * requests share one queue of files.
 */
#include "FrameScriptedDialogs.h"

namespace {
// An empty queue and a queued nullopt give the same result, so a test can script a Cancel between
// two answers.
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& script) {
    if (script.empty()) return std::nullopt;
    // Copied out first, because pop_front destroys the element that front() refers to.
    std::optional<T> answer = script.front();
    script.pop_front();
    return answer;
}
}  // namespace

bool FrameScriptedDialogs::AskNewGame(CMainFrame&, NewGame& choice) {
    asked.push_back("NewGame");
    // Recorded before the answer overwrites choice, so the list holds what the frame passed in.
    newGameShown.push_back(choice);
    const std::optional<NewGame> answer = Next(newGames);
    if (!answer) return false;
    choice = *answer;
    return true;
}

bool FrameScriptedDialogs::ConfirmGameBase(CMainFrame&) {
    asked.push_back("GameBase");
    // These answers are plain bools, so an exhausted queue looks the same as a scripted false.
    if (gameBaseAnswers.empty()) return false;
    const bool answer = gameBaseAnswers.front();
    gameBaseAnswers.pop_front();
    return answer;
}

bool FrameScriptedDialogs::AskTurn(CMainFrame&, std::uint32_t& turn) {
    asked.push_back("Turn");
    const std::optional<std::uint32_t> answer = Next(turns);
    if (!answer) return false;
    turn = *answer;
    return true;
}

// Caption, value and maximum are ignored: the scripted number reaches result as queued, even above
// the maximum.
bool FrameScriptedDialogs::AskQuantity(CMainFrame&, const std::string&, int, int, int& result) {
    asked.push_back("Quantity");
    const std::optional<int> answer = Next(quantities);
    if (!answer) return false;
    result = *answer;
    return true;
}

// With one queue for both kinds, files must be queued in the order of the asks, whether open or
// save.
bool FrameScriptedDialogs::NextFile(const FileRequest& request, std::filesystem::path& chosen) {
    fileRequests.push_back(request);
    const std::optional<std::filesystem::path> answer = Next(files);
    if (!answer) return false;
    chosen = *answer;
    return true;
}

bool FrameScriptedDialogs::AskOpenFile(CMainFrame&, const FileRequest& request,
                                       std::filesystem::path& chosen) {
    asked.push_back("Open");
    return NextFile(request, chosen);
}

bool FrameScriptedDialogs::AskSaveFile(CMainFrame&, const FileRequest& request,
                                       std::filesystem::path& chosen) {
    asked.push_back("Save");
    return NextFile(request, chosen);
}

void FrameScriptedDialogs::ShowAbout(CMainFrame&) {
    asked.push_back("About");
}

// Counted apart from asked, so lists of expected asks need no entry for it.
void FrameScriptedDialogs::ShowTurnEvents(CMainFrame&) {
    ++turnEventsShown;
}

bool FrameScriptedDialogs::AskAddress(CMainFrame&, std::string& address) {
    asked.push_back("Address");
    addressShown.push_back(address);
    const std::optional<std::string> answer = Next(addresses);
    if (!answer) return false;
    address = *answer;
    return true;
}
