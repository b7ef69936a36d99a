#pragma once
// The dialogs the main frame asks through: the game dialogs, the file
// choosers, the quantity dialog and the about box. The frame holds one of
// these; tests hand in their own with scripted answers.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CMainFrame;
class QWidget;

class CFrameDialogs {
public:
    struct NewGame {
        bool createEmpty = false;
        std::string gameName;
        std::string idPlayer;
        std::string password;
    };
    // A file chooser: filters as "Name (*.ext)", the default extension
    // without its point, the folder and the proposed name.
    struct FileRequest {
        std::vector<std::string> filters;
        std::string defaultExt;
        std::filesystem::path folder;
        std::string fileName;
    };

    virtual ~CFrameDialogs() = default;

    // CDlgNewGame filled with choice; true on OK with the dialog's values.
    virtual bool AskNewGame(CMainFrame& frame, NewGame& choice);
    // CDlgGameBaseWarning; true on Continue.
    virtual bool ConfirmGameBase(CMainFrame& frame);
    // CDlgSelectTurn over the frame's stored turns; true on OK.
    virtual bool AskTurn(CMainFrame& frame, std::uint32_t& turn);
    // The quantity dialog with its caption, value and maximum; true on OK.
    virtual bool AskQuantity(CMainFrame& frame, const std::string& caption, int value, int maximum,
                             int& result);
    virtual bool AskOpenFile(CMainFrame& frame, const FileRequest& request, std::filesystem::path& chosen);
    virtual bool AskSaveFile(CMainFrame& frame, const FileRequest& request, std::filesystem::path& chosen);
    virtual void ShowAbout(CMainFrame& frame);
    // CDlgTurnEvents; "Close" stores its check box in the frame's start-up setting.
    virtual void ShowTurnEvents(CMainFrame& frame);
    // CDlgSetAddress filled with address; true on OK with the typed one.
    virtual bool AskAddress(CMainFrame& frame, std::string& address);
};
