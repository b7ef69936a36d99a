#pragma once
// Brings the program up and down: the main frame, the open game and the three
// views at start-up, and their deletion at exit.

#include <filesystem>
#include <memory>

#include "ui/frame/CFrameDialogs.h"

class CMainFrame;

class CMainApp {
public:
    CMainApp();
    ~CMainApp();
    CMainApp(const CMainApp&) = delete;
    CMainApp& operator=(const CMainApp&) = delete;

    // The start-up sequence in the program folder exeDir; false ends the
    // program before the event loop. dialogs: null for the real ones.
    bool InitInstance(const std::filesystem::path& exeDir, std::unique_ptr<CFrameDialogs> dialogs = nullptr);
    // Deletes what start-up made; safe after a start-up that ended early.
    int ExitInstance();

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }

private:
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
