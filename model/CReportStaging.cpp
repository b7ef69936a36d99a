/*
 * Gathers the files of a turn report in a staging folder inside the game folder and then renames
 * them into place as one batch. Begin empties and recreates that folder; the staging methods fill
 * it and note in member lists what was added. Commit turns those lists into an ordered list of
 * moves, carries them out and takes back the finished ones when a move fails. Discard throws away
 * the folder and the lists, and runs before a new start, after a successful commit and on
 * destruction.
 */
#include "model/CReportStaging.h"

#include <cstdio>
#include <system_error>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

const char* const kBitmapList = "bitmaps.dat";
const char* const kBitmapFolder = "Bitmaps";
const char* const kReplaced = "replaced";

constexpr std::size_t kBitmapRecordSize = 15;
constexpr std::size_t kBitmapKeyWidth = 6;
constexpr std::size_t kBitmapFileWidth = 9;

// Looks at the entry itself and not at a link's target, so a dangling link still counts as
// occupying the name. A path that cannot be examined counts as absent.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

}  // namespace

// m_Root is built from m_GameDir and not from the moved-from parameter, so m_GameDir has to be
// declared first in the class.
CReportStaging::CReportStaging(fs::path gameDir)
    : m_GameDir(std::move(gameDir)), m_Root(m_GameDir / kFolderName) {}

CReportStaging::~CReportStaging() {
    Discard();
}

bool CReportStaging::Begin(std::uint32_t turn) {
    // Leftovers of an earlier import must go first, or they would be moved into the game with the
    // new turn. For turn 12 the staged folder is Turn12 under m_Root and its target is Turn12
    // under the game folder.
    Discard();
    const std::string turnName = "Turn" + std::to_string(turn);
    m_TurnDir = m_Root / turnName;
    m_TurnTarget = m_GameDir / turnName;
    std::error_code error;
    fs::create_directories(m_TurnDir, error);
    return !error && fs::is_directory(m_TurnDir, error);
}

void CReportStaging::Discard() {
    std::error_code error;
    fs::remove_all(m_Root, error);
    m_GameFiles.clear();
    m_Pictures.clear();
    // With the flag cleared, the next bitmap record reads the list from the game folder again.
    m_bBitmapListLoaded = false;
    m_bBitmapListChanged = false;
    m_BitmapList.clear();
    m_BitmapKeys.clear();
}

bool CReportStaging::WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write, and a failing close counts as a failed write
    // because buffered bytes may be lost there.
    return std::fclose(file) == 0 && written;
}

// Prefers the spelling already on disk, so a new file replaces an entry that differs only in case
// instead of landing beside it.
fs::path CReportStaging::GameEntry(const fs::path& folder, const std::string& name) const {
    fs::path found;
    return platform::FindNoCase(folder, name, found) ? found : folder / name;
}

bool CReportStaging::StageGameFile(const std::string& name, fs::path& staged) {
    staged = m_Root / name;
    // A file is copied only once per import: a second copy would wipe out changes already made to
    // the staged one.
    for (const std::string& done : m_GameFiles) {
        if (done == name) return true;
    }
    const fs::path original = GameEntry(m_GameDir, name);
    std::error_code error;
    // When the game has no such file, the call still succeeds but nothing exists at staged; the
    // caller may create it there.
    if (Exists(original)) {
        if (!fs::copy_file(original, staged, fs::copy_options::overwrite_existing, error)) return false;
    }
    m_GameFiles.push_back(name);
    return true;
}

bool CReportStaging::AddPicture(const std::string& name, std::span<const std::uint8_t> bytes) {
    const fs::path folder = m_Root / kBitmapFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !WriteBytes(folder / (name + ".bmp"), bytes)) return false;
    // Adding a name again replaces the picture's bytes but must not list it twice, because a
    // second move would find its source gone.
    for (const std::string& done : m_Pictures) {
        if (done == name) return true;
    }
    m_Pictures.push_back(name);
    return true;
}

bool CReportStaging::LoadBitmapList() {
    if (m_bBitmapListLoaded) return true;
    const platform::FileStatus status =
        platform::ReadWholeFile(GameEntry(m_GameDir, kBitmapList), m_BitmapList);
    if (status == platform::FileStatus::Error) return false;
    if (status == platform::FileStatus::Missing) m_BitmapList.clear();
    const platform::ByteReader list(m_BitmapList);
    // Only whole records give a key: a list of 32 bytes yields keys at 0 and 15, and the last 2
    // bytes are passed over.
    for (std::size_t at = 0; list.has(at, kBitmapRecordSize); at += kBitmapRecordSize)
        m_BitmapKeys.insert(list.text(at, kBitmapKeyWidth));
    m_bBitmapListLoaded = true;
    return true;
}

bool CReportStaging::AddBitmapRecord(const std::string& name) {
    if (!LoadBitmapList()) return false;
    // A name already listed is a success and leaves the list unmarked, so an unchanged list is not
    // rewritten.
    if (!m_BitmapKeys.insert(name).second) return true;
    // The record is appended: after 30 existing bytes, the key field starts at 30 and the file
    // field at 36, both holding the name.
    const std::size_t at = m_BitmapList.size();
    platform::ByteWriter record(m_BitmapList, at);
    record.reserve(kBitmapRecordSize);
    record.text(0, kBitmapKeyWidth, name);
    record.text(kBitmapKeyWidth, kBitmapFileWidth, name);
    m_bBitmapListChanged = true;
    return true;
}

bool CReportStaging::PlanMoves(std::vector<Move>& moves) {
    // Staging the list like any other game file puts it into m_GameFiles, so the last loop below
    // plans its move too.
    if (m_bBitmapListChanged) {
        fs::path staged;
        if (!StageGameFile(kBitmapList, staged) || !WriteBytes(staged, m_BitmapList)) return false;
    }
    const fs::path replaced = m_Root / kReplaced;
    std::error_code error;
    fs::create_directories(replaced, error);
    if (error) return false;
    auto add = [&](fs::path from, fs::path to) {
        // The move's index names its backup, so two replaced files with the same name in different
        // folders cannot collide.
        fs::path backup = replaced / std::to_string(moves.size());
        moves.push_back({std::move(from), std::move(to), std::move(backup)});
    };
    add(m_TurnDir, m_TurnTarget);
    if (!m_Pictures.empty()) {
        const fs::path stagedFolder = m_Root / kBitmapFolder;
        const fs::path gameFolder = GameEntry(m_GameDir, kBitmapFolder);
        // An existing picture folder is filled file by file, which keeps its other pictures.
        // Without one, the whole staged folder is moved in a single step.
        if (fs::is_directory(gameFolder, error)) {
            for (const std::string& name : m_Pictures)
                add(stagedFolder / (name + ".bmp"), GameEntry(gameFolder, name + ".bmp"));
        } else {
            add(stagedFolder, gameFolder);
        }
    }
    for (const std::string& name : m_GameFiles) {
        // A name staged without an original may never have been written, and then there is nothing
        // to move.
        if (Exists(m_Root / name)) add(m_Root / name, GameEntry(m_GameDir, name));
    }
    return true;
}

void CReportStaging::Undo(const std::vector<Move>& moves, std::size_t done) {
    // Goes backwards from the last finished move: with done at 2 it takes back move 1, then move
    // 0. The new file has to leave the target before the backup can return to it.
    while (done-- > 0) {
        const Move& move = moves[done];
        Rename(move.to, move.from);
        if (Exists(move.backup)) Rename(move.backup, move.to);
    }
}

bool CReportStaging::Commit() {
    std::vector<Move> moves;
    if (!PlanMoves(moves)) return false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move& move = moves[i];
        const bool replaces = Exists(move.to);
        // The old entry is set aside before the new one takes its name. If the second rename
        // fails, this move's backup is put back here, because Undo covers only the moves before i.
        if ((replaces && !Rename(move.to, move.backup)) || !Rename(move.from, move.to)) {
            if (replaces && Exists(move.backup)) Rename(move.backup, move.to);
            Undo(moves, i);
            return false;
        }
    }
    // The backups lie under m_Root, so this also deletes the replaced files; it must wait until
    // every move has succeeded.
    Discard();
    return true;
}
