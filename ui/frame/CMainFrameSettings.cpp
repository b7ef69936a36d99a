// The settings file teloni.ini and the folders of the open game.
#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/AsciiCase.h"
#include "platform/IniProfile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Secret.h"
#include "ui/frame/CMainFrame.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSettings[] = "Settings";
constexpr char kDefaultGame[] = "Template";
constexpr char kNoPassword[] = "no password";

// Changes the letters a to z alone, whatever the locale; other bytes, including those of accented
// letters, stay as they are. "Template" becomes "TEMPLATE".
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The folder of that name in parent whatever its letter case; parent / name when there is none.
fs::path FolderNoCase(const fs::path& parent, const std::string& name) {
    // Game names are kept in upper case while the folder on disk may be spelled otherwise. A match
    // must also be a folder, so a plain file of that name is passed over; the error_code overload
    // turns a failed test into false instead of an exception.
    fs::path found;
    std::error_code error;
    if (platform::FindNoCase(parent, name, found) && fs::is_directory(found, error)) return found;
    return parent / name;
}

}  // namespace

// The game folder must be set first because the turn folder is searched inside it. Turn 12 gives
// "Turn12". Both depend on the name and turn in the registry, so this has to run again after
// either changes.
void CMainFrame::UpdatePaths() {
    CRegistry& reg = Reg();
    reg.m_strGameDir = FolderNoCase(reg.m_strExeDir, reg.m_strGameName);
    reg.m_strTurnDir = FolderNoCase(reg.m_strGameDir, "Turn" + std::to_string(reg.m_nTurnNumber));
}

// Reads the program-wide switches. A missing key leaves events and both tips on and the grid off.
// The game name is taken as stored; ReadGameSettings reads it again, checks it and raises it to
// upper case.
void CMainFrame::ReadSettings() {
    const fs::path& ini = m_strIniPath;
    Reg().m_strGameName = platform::GetProfileString(ini, kSettings, "LastGameName", kDefaultGame);
    m_bStartupEvents = platform::GetProfileInt(ini, kSettings, "StartupEvents", 1);
    m_bStartupGrid = platform::GetProfileInt(ini, kSettings, "StartupGrid", 0);
    m_bStartupTip = platform::GetProfileInt(ini, kSettings, "StartupTip", 1);
    m_bStartupTipPoint = platform::GetProfileInt(ini, kSettings, "StartupTipPoint", 1);
}

// Loads one game's values and returns true when a usable password was found. The section is taken
// by value because it may have to be replaced together with a rejected name.
bool CMainFrame::ReadGameSettings(std::string section) {
    CRegistry& reg = Reg();
    const fs::path& ini = m_strIniPath;
    std::string name = platform::GetProfileString(ini, kSettings, "LastGameName", kDefaultGame);
    // The name becomes a folder of the program folder: it must stay one.
    if (!platform::IsSafePathComponent(name, CGameModel::kMaxGameNameLength)) {
        platform::ShowMessage("Wrong game name \"" + name + "\" in teloni.ini.");
        // The section follows the name to the default when the two were the same, so the keys read
        // below belong to the game that is used. This comparison must come before name is
        // overwritten.
        if (platform::EqualsNoCase(section, name)) section = kDefaultGame;
        name = kDefaultGame;
    }
    reg.m_strGameName = Upper(name);
    reg.m_nTurnNumber = static_cast<std::uint32_t>(platform::GetProfileInt(ini, section, "TurnNumber", 0));
    m_nStartTurn = static_cast<std::uint32_t>(platform::GetProfileInt(ini, section, "StartTurn", 0));
    m_nLastTurn = static_cast<std::uint32_t>(platform::GetProfileInt(ini, section, "LastTurn", 0));
    reg.m_strIDPlayer = platform::GetProfileString(ini, section, "IDPlayer", "000");
    const std::string stored = platform::GetProfileString(ini, section, "Password", "");
    std::string plain;
    std::string error;
    if (!platform::UnprotectSecret(stored, plain, &error)) {
        platform::ShowMessage("The stored password cannot be read: " + error);
        // Clearing the text makes an unreadable password take the same path as a missing one: the
        // placeholder is stored and the result is false.
        plain.clear();
    }
    if (plain.empty()) {
        reg.m_strPassword = kNoPassword;
        return false;
    }
    reg.m_strPassword = plain;
    return true;
}

namespace {
// The settings file holds the password: it is the user's alone.
void Write(const fs::path& ini, const std::string& section, const char* key, const std::string& value) {
    // The octal mode 0600 gives reading and writing to the owner and nothing to group or others.
    platform::WriteProfileString(ini, section, key, value, nullptr, 0600);
}
std::string Number(std::uint32_t value) {
    return std::to_string(value);
}
}  // namespace

// Program-wide values go to the Settings section, and the player's id and password to a section
// named after the game, so several games can share one file. Turn numbers are left to
// WriteSettings.
void CMainFrame::WriteGameKeys() {
    const CRegistry& reg = Reg();
    const fs::path& ini = m_strIniPath;
    const std::string& game = reg.m_strGameName;
    auto write = [&ini](const std::string& section, const char* key, const std::string& value) {
        Write(ini, section, key, value);
    };
    auto number = [](int value) { return Number(static_cast<std::uint32_t>(value)); };

    write(kSettings, "LastGameName", game);
    write(kSettings, "StartupEvents", number(m_bStartupEvents));
    write(kSettings, "StartupGrid", number(m_bStartupGrid));
    write(kSettings, "StartupTip", number(m_bStartupTip));
    write(kSettings, "StartupTipPoint", number(m_bStartupTipPoint));
    write(game, "IDPlayer", reg.m_strIDPlayer);
    std::string stored;
    std::string error;
    // The password is written in its protected form. When protection fails the key is not touched,
    // so an earlier stored value remains, and the plain text does not reach the file.
    if (platform::ProtectSecret(reg.m_strPassword, stored, &error))
        write(game, "Password", stored);
    else
        platform::ShowMessage("The password cannot be stored protected: " + error);
}

// Saves the game keys and then the turn range. With StartTurn 0 and turn 5, start and last both
// become 5. If the player later goes back to turn 3, TurnNumber becomes 3 while LastTurn stays 5.
void CMainFrame::WriteSettings() {
    WriteGameKeys();
    const CRegistry& reg = Reg();
    const fs::path& ini = m_strIniPath;
    const std::string& game = reg.m_strGameName;
    auto write = [&ini](const std::string& section, const char* key, const std::string& value) {
        Write(ini, section, key, value);
    };
    auto number = Number;
    const std::uint32_t turn = reg.m_nTurnNumber;
    // Zero stands for a start turn not yet recorded. LastTurn is set here too and reaches the file
    // through the test below, which holds for equal values.
    if (m_nStartTurn == 0) {
        m_nStartTurn = m_nLastTurn = turn;
        write(game, "StartTurn", number(m_nStartTurn));
    }
    // LastTurn moves forward or stays. The comparison is signed, so a stored 4294967295 counts as
    // -1 and gives way to turn 0 or later.
    if (static_cast<std::int32_t>(m_nLastTurn) <= static_cast<std::int32_t>(turn)) {
        m_nLastTurn = turn;
        write(game, "LastTurn", number(m_nLastTurn));
    }
    write(game, "TurnNumber", number(turn));
}

// Writes m_nLastTurn as it stands, without comparing it with the current turn, so a caller can
// also store a lower value.
void CMainFrame::WriteLastTurn() {
    Write(m_strIniPath, Reg().m_strGameName, "LastTurn", Number(m_nLastTurn));
}
