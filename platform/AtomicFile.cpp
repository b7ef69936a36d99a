#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/FileOps.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kUniqueLength = 6;  // the XXXXXX of mkstemp

thread_local AtomicWriteBatch* t_batch = nullptr;

void SetError(std::string* error, const std::string& what, const fs::path& path, int err) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(err);
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

void RemoveTemporaries(const fs::path& folder, const AtomicWriteBatch* batch) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryName(name) || (batch && batch->Holds(it->path()))) continue;
        // Only plain files: a folder or a link of that name is not ours.
        if (it->symlink_status(error).type() == fs::file_type::regular) RemoveTree(it->path());
    }
}

// Makes a synced temporary file beside path holding the bytes with the mode;
// its name in temp. False (and nothing left behind) on failure.
bool WriteTemporary(const fs::path& path, std::span<const std::uint8_t> bytes, unsigned mode, fs::path& temp,
                    std::string* error) {
    std::string pattern =
        (FolderOf(path) / ("." + path.filename().string() + std::string(kTemporaryMark) + "XXXXXX")).string();
    NoteFileOp();
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file for", path, errno);
        return false;
    }
    temp = pattern;
    int err = WriteAllTo(fd, bytes) ? 0 : errno;
    if (!err && ::fchmod(fd, static_cast<mode_t>(mode & 07777)) != 0) err = errno;
    if (!err && !SyncFile(fd)) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        RemoveTree(temp);
        SetError(error, "cannot write", path, err ? err : EIO);
        return false;
    }
    return true;
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
    const std::size_t tail = kTemporaryMark.size() + kUniqueLength;
    if (name.size() < 2 + tail || name[0] != '.') return false;
    return IsTemporaryOf(name, name.substr(1, name.size() - 1 - tail));
}

bool IsTemporaryOf(std::string_view temporary, std::string_view name) {
    if (name.empty() || temporary.size() != 1 + name.size() + kTemporaryMark.size() + kUniqueLength ||
        temporary[0] != '.' || temporary.substr(1, name.size()) != name ||
        temporary.substr(1 + name.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    const std::string_view unique = temporary.substr(temporary.size() - kUniqueLength);
    return std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void RepairFolder(const fs::path& folder) {
    const fs::path journal = folder / kBatchJournalName;
    if (PathExists(journal)) {
        // A complete journal: every temporary it names was whole before the
        // first rename, so the renames are finished. Without one nothing was renamed.
        std::vector<FileMove> moves;
        if (ReadMoveJournal(journal, folder, moves))
            for (const FileMove& move : moves) RunMoves(std::span<const FileMove>(&move, 1));
        SyncTargetFolders(moves);
        RemoveTree(journal);
        SyncFolder(folder);
    }
    RemoveTemporaries(folder, t_batch);
}

bool WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* error,
                     unsigned mode) {
    RepairFolder(FolderOf(path));
    AtomicWriteBatch* batch = AtomicWriteBatch::Current();
    std::error_code ec;
    if (batch && fs::is_directory(fs::symlink_status(path, ec))) {
        // The rename would fail at the commit; it fails here, where the caller can tell.
        SetError(error, "cannot replace", path, EISDIR);
        return false;
    }
    fs::path temp;
    if (!WriteTemporary(path, bytes, mode, temp, error)) return false;
    if (batch) {
        batch->Add(std::move(temp), path);
        return true;
    }
    if (!RenamePath(temp, path)) {
        int err = errno;
        RemoveTree(temp);
        SetError(error, "cannot replace", path, err);
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view text, std::string* error, unsigned mode) {
    return WriteFileAtomic(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        error, mode);
}

bool CreateFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes, bool* existed,
                      std::string* error, unsigned mode) {
    if (existed) *existed = false;
    RepairFolder(FolderOf(path));
    fs::path temp;
    if (!WriteTemporary(path, bytes, mode, temp, error)) return false;
    // A hard link, unlike a rename, fails when the name is taken. A file system
    // without hard links gets a check before the rename instead.
    NoteFileOp();
    int err = ::link(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
    if (err == EPERM || err == EOPNOTSUPP || err == ENOSYS) {
        std::error_code ec;
        if (fs::symlink_status(path, ec).type() != fs::file_type::not_found)
            err = EEXIST;
        else
            err = RenamePath(temp, path) ? 0 : errno;
    }
    RemoveTree(temp);
    if (err == EEXIST) {
        if (existed) *existed = true;
        SetError(error, "cannot create", path, err);
        return false;
    }
    if (err) {
        SetError(error, "cannot create", path, err);
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

AtomicWriteBatch::AtomicWriteBatch(fs::path folder) : m_Folder(std::move(folder)), m_pOuter(t_batch) {
    t_batch = this;
}

AtomicWriteBatch::~AtomicWriteBatch() {
    Close();
    for (const FileMove& move : m_Moves) RemoveTree(move.from);
}

AtomicWriteBatch* AtomicWriteBatch::Current() { return t_batch; }

void AtomicWriteBatch::Close() {
    if (!m_bOpen) return;
    m_bOpen = false;
    if (t_batch == this) t_batch = m_pOuter;
}

void AtomicWriteBatch::Add(fs::path temporary, fs::path path) {
    // A file written again in the batch: the later bytes win.
    auto same = std::find_if(m_Moves.begin(), m_Moves.end(), [&](const FileMove& m) { return m.to == path; });
    if (same != m_Moves.end()) {
        RemoveTree(same->from);
        m_Moves.erase(same);
    }
    m_Moves.push_back({std::move(temporary), std::move(path), {}});
}

bool AtomicWriteBatch::Holds(const fs::path& temporary) const {
    return std::any_of(m_Moves.begin(), m_Moves.end(), [&](const FileMove& m) { return m.from == temporary; });
}

bool AtomicWriteBatch::Commit(std::string* error) {
    Close();
    std::vector<FileMove> moves;
    moves.swap(m_Moves);
    const fs::path journal = m_Folder / kBatchJournalName;
    // One file needs no journal: its rename is the whole change.
    const bool journaled = moves.size() > 1;
    // The temporaries' names are durable before the journal that names them:
    // a journal kept without one of them would finish only part of the batch.
    if (journaled) SyncTargetFolders(moves);
    if (journaled && !WriteMoveJournal(journal, m_Folder, moves)) {
        for (const FileMove& move : moves) RemoveTree(move.from);
        SetError(error, "cannot write", journal, errno ? errno : EIO);
        return false;
    }
    // Each file is replaced on its own: one that cannot be keeps the others new.
    bool done = true;
    for (const FileMove& move : moves) {
        if (RenamePath(move.from, move.to)) continue;
        if (done) SetError(error, "cannot replace", move.to, errno);
        done = false;
        RemoveTree(move.from);
    }
    SyncTargetFolders(moves);
    if (journaled) {
        RemoveTree(journal);
        SyncFolder(m_Folder);
    }
    return done;
}

}  // namespace platform
