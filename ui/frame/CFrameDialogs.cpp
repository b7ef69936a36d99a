/*
 * Runs the frame's dialogs modally and turns each outcome into a bool plus an output parameter.
 * Starting values go into a dialog before it runs, and results are copied out only after it was
 * accepted, so a cancel leaves the caller's variable as it was. Both file choosers share one
 * helper and differ just in the accept mode. The about box and the turn events return nothing, as
 * the frame waits for no answer from them.
 */
#include "ui/frame/CFrameDialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/frame/CAboutDlg.h"
#include "ui/frame/CMainFrame.h"
#include "ui/orderdialogs/CDlgQuantity.h"
#include "ui/reports/CDlgTurnEvents.h"

#include "ui/gamedialogs/CDlgGameBaseWarning.h"
#include "ui/gamedialogs/CDlgNewGame.h"
#include "ui/gamedialogs/CDlgSelectTurn.h"
#include "ui/gamedialogs/CDlgSetAddress.h"

namespace {

bool AskFile(CMainFrame& frame, const CFrameDialogs::FileRequest& request, QFileDialog::AcceptMode mode,
             std::filesystem::path& chosen) {
    QStringList filters;
    for (const std::string& filter : request.filters) filters << ToQString(filter);
    QFileDialog dialog(&frame, QString(), ToQString(request.folder.string()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also take a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // Qt adds this suffix to a typed name that has none: with "txt", "turn5" comes back as
    // "turn5.txt".
    dialog.setDefaultSuffix(ToQString(request.defaultExt));
    // A proposed name with a star, such as "*.txt", is a pattern and not a file, so it is not
    // preselected; nor is an empty one.
    if (!request.fileName.empty() && request.fileName.find('*') == std::string::npos)
        dialog.selectFile(ToQString(request.fileName));
    if (RunModal(dialog) != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;
    chosen = std::filesystem::path(files.front().toStdString());
    return true;
}

}  // namespace

bool CFrameDialogs::AskNewGame(CMainFrame& frame, NewGame& choice) {
    CDlgNewGame dialog(&frame);
    dialog.m_bCreateEmpty = choice.createEmpty;
    dialog.m_strGameName = choice.gameName;
    dialog.m_strIDPlayer = choice.idPlayer;
    dialog.m_strPassword = choice.password;
    if (dialog.DoModal() != QDialog::Accepted) return false;
    // Filled by position, so the values must follow the field order of NewGame. Swapping two of
    // the strings would still compile.
    choice = {dialog.m_bCreateEmpty, dialog.m_strGameName, dialog.m_strIDPlayer, dialog.m_strPassword};
    return true;
}

bool CFrameDialogs::ConfirmGameBase(CMainFrame& frame) {
    CDlgGameBaseWarning dialog(&frame);
    return dialog.DoModal() == QDialog::Accepted;
}

bool CFrameDialogs::AskTurn(CMainFrame& frame, std::uint32_t& turn) {
    // The dialog starts from the frame's own turn numbers; the incoming value of turn is not
    // looked at.
    CDlgSelectTurn dialog(frame.GetTurnNumber(), frame.m_nStartTurn, frame.m_nLastTurn, &frame);
    if (dialog.DoModal() != QDialog::Accepted) return false;
    turn = dialog.m_nTurn;
    return true;
}

// The start value and the answer are separate parameters, while inside the dialog m_nQuantity
// carries both.
bool CFrameDialogs::AskQuantity(CMainFrame& frame, const std::string& caption, int value, int maximum,
                                int& result) {
    CDlgQuantity dialog(&frame);
    dialog.m_Logic.m_strCaption = caption;
    dialog.m_Logic.m_nQuantity = value;
    dialog.m_Logic.m_nMaximum = maximum;
    if (dialog.DoModal() != QDialog::Accepted) return false;
    result = dialog.m_Logic.m_nQuantity;
    return true;
}

bool CFrameDialogs::AskOpenFile(CMainFrame& frame, const FileRequest& request,
                                std::filesystem::path& chosen) {
    return AskFile(frame, request, QFileDialog::AcceptOpen, chosen);
}

bool CFrameDialogs::AskSaveFile(CMainFrame& frame, const FileRequest& request,
                                std::filesystem::path& chosen) {
    return AskFile(frame, request, QFileDialog::AcceptSave, chosen);
}

void CFrameDialogs::ShowAbout(CMainFrame& frame) {
    CAboutDlg dialog(&frame);
    RunModal(dialog);
}

void CFrameDialogs::ShowTurnEvents(CMainFrame& frame) {
    CDlgTurnEvents(frame.m_bStartupEvents, &frame).DoModal();
}

bool CFrameDialogs::AskAddress(CMainFrame& frame, std::string& address) {
    CDlgSetAddress dialog(&frame);
    dialog.m_strAddress = address;
    if (dialog.DoModal() != QDialog::Accepted) return false;
    address = dialog.m_strAddress;
    return true;
}
