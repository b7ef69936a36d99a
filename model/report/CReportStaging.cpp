#include "model/report/CReportStaging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/FileOps.h"
#include "platform/MoveJournal.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

const char* const kBitmapList = "bitmaps.dat";
const char* const kBitmapFolder = "Bitmaps";
const char* const kReplaced = "replaced-";
const char* const kJournal = "moves";
const char* const kJournalPart = "moves.part";  // not a journal until renamed

constexpr std::size_t kBitmapRecordSize = 15;
// Files are compared with the game's through buffers of this size, kept for the import.
constexpr std::size_t kPiece = std::size_t(1) << 18;
constexpr std::size_t kBitmapKeyWidth = 6;
constexpr std::size_t kBitmapFileWidth = 9;

// The bytes through a buffer, where the kernel cannot copy between the two files.
bool CopyThroughBuffer(int from, int to, off_t offset, std::size_t length) {
    platform::Bytes buffer(std::min<std::size_t>(length, std::size_t(1) << 20));
    while (length > 0) {
        const ssize_t n = ::pread(from, buffer.data(), std::min(length, buffer.size()), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !platform::WriteAllTo(
                          to, std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n))))
            return false;
        offset += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// The path of a name in a folder, as a string: a std::filesystem::path would
// split it into its parts, only to be handed to the kernel as one.
std::string Below(const std::string& folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string Below(const fs::path& folder, std::string_view name) {
    return Below(folder.native(), name);
}

std::string Lower(std::string text) {
    for (char& c : text) c = platform::AsciiLower(c);
    return text;
}

}  // namespace

CReportStaging::CReportStaging(fs::path gameDir)
    : m_GameDir(std::move(gameDir)), m_Root(m_GameDir / kFolderName) {}

CReportStaging::~CReportStaging() {
    Discard();
}

bool CReportStaging::Begin(std::uint32_t turn) {
    // What a killed import left is finished or dropped before this one starts.
    Recover(m_GameDir);
    Discard();
    const std::string turnName = "Turn" + std::to_string(turn);
    m_TurnDir = m_Root / turnName;
    m_TurnTarget = m_GameDir / turnName;
    m_bStaging = true;
    if (!platform::MakeFolder(m_Root) && errno == EEXIST) {
        platform::RemoveTree(m_Root);
        if (!platform::MakeFolder(m_Root)) return false;
    }
    if (!platform::MakeFolder(m_TurnDir)) return false;
    m_GameListing.List(m_GameDir);
    m_bTurnReplaced = m_GameListing.names.count(turnName) != 0;
    return true;
}

void CReportStaging::Reset() {
    m_bStaging = false;
    m_bTurnReplaced = false;
    m_GameFiles.clear();
    m_Pictures.clear();
    m_bPictureStage = false;
    m_bBitmapListLoaded = false;
    m_bBitmapListChanged = false;
    m_BitmapList.clear();
    m_BitmapKeys.clear();
    m_GameListing = Listing();
    m_PictureListing = Listing();
    m_PictureFolder.clear();
    m_GameFileCache.clear();
}

void CReportStaging::Discard() {
    if (m_bStaging) platform::RemoveTree(m_Root);
    Reset();
}

namespace {

// Creates the file (with `mode` when given, else as the umask leaves it) and writes the prefix.
int CreateFile(const std::string& path, std::span<const std::uint8_t> prefix, mode_t mode = 0) {
    platform::NoteFileOp();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode ? mode : 0666);
    if (fd < 0) return -1;
    if ((mode && ::fchmod(fd, mode) != 0) || !platform::WriteAllTo(fd, prefix)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Starts the file's way to the disk at once, so that the disk writes while
// the import goes on and the one sync before the journal has less to wait for.
bool CloseStaged(int fd, bool written = true) {
    if (written) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return ::close(fd) == 0 && written;
}

bool WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    const int fd = CreateFile(path, bytes);
    return fd >= 0 && CloseStaged(fd);
}

}  // namespace

bool CReportStaging::Holds(int fd, std::uint64_t at, std::span<const std::uint8_t> expected) {
    m_OldPiece.resize(kPiece);
    for (std::size_t done = 0; done < expected.size();) {
        const std::span<std::uint8_t> piece(m_OldPiece.data(), std::min(kPiece, expected.size() - done));
        if (!platform::ReadAllAt(fd, piece, at + done) ||
            !std::equal(piece.begin(), piece.end(), expected.begin() + static_cast<std::ptrdiff_t>(done)))
            return false;
        done += piece.size();
    }
    return true;
}

bool CReportStaging::LinkUnchanged(const std::string& name, std::span<const std::uint8_t> bytes, int from,
                                   std::uint64_t offset, std::size_t length) {
    if (!m_bTurnReplaced) return false;
    const fs::path old = m_TurnTarget / name;
    const int fd = ::open(old.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    // Only a plain file with no other name: the link is its one other name
    // until the old turn folder goes.
    struct stat status {};
    bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                static_cast<std::uint64_t>(status.st_size) == bytes.size() + length;
    same = same && Holds(fd, 0, bytes);
    // The copied range through a second buffer, piece by piece.
    m_NewPiece.resize(kPiece);
    for (std::size_t done = 0; same && done < length;) {
        const std::span<std::uint8_t> copied(m_NewPiece.data(), std::min(kPiece, length - done));
        same = platform::ReadAllAt(from, copied, offset + done) && Holds(fd, bytes.size() + done, copied);
        done += copied.size();
    }
    ::close(fd);
    if (!same) return false;
    platform::NoteFileOp();
    return ::link(old.c_str(), (m_TurnDir / name).c_str()) == 0;
}

bool CReportStaging::WriteTurnFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    return LinkUnchanged(name, bytes) || WriteBytes(Below(m_TurnDir, name), bytes);
}

bool CReportStaging::CopyTurnFile(const std::string& name, int from, std::uint64_t offset, std::size_t length,
                                  std::span<const std::uint8_t> prefix) {
    if (LinkUnchanged(name, prefix, from, offset, length)) return true;
    const int fd = CreateFile(Below(m_TurnDir, name), prefix);
    if (fd < 0) return false;
    bool written = true;
    off_t at = static_cast<off_t>(offset);
    std::size_t left = length;
    while (written && left > 0) {
        platform::NoteFileOp(platform::FileOpKind::Change, fd);
        const ssize_t n = ::copy_file_range(from, &at, fd, nullptr, left, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
            written = CopyThroughBuffer(from, fd, at, left);
            break;
        }
        written = n > 0;  // 0: the file ends before the range does
        if (written) left -= static_cast<std::size_t>(n);
    }
    return CloseStaged(fd, written);
}

void CReportStaging::Listing::List(const fs::path& path) {
    if (listed) return;
    listed = true;
    std::error_code error;
    folder = fs::is_directory(path, error);
    for (fs::directory_iterator it(path, error), end; folder && !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        std::string& first = noCase[Lower(entry)];
        if (first.empty() || entry < first) first = entry;
        names.insert(std::move(entry));
    }
}

const std::string* CReportStaging::Listing::Find(const std::string& name) const {
    if (const auto exact = names.find(name); exact != names.end()) return &*exact;
    const auto found = noCase.find(Lower(name));
    return found != noCase.end() ? &found->second : nullptr;
}

fs::path CReportStaging::GameEntry(const std::string& name, bool* exists) {
    m_GameListing.List(m_GameDir);
    const std::string* found = m_GameListing.Find(name);
    if (exists) *exists = found != nullptr;
    return m_GameDir / (found ? *found : name);
}

const CReportStaging::GameFile& CReportStaging::LoadGameFile(const std::string& name) {
    GameFile& file = m_GameFileCache[name];
    if (!file.read) {
        bool exists = false;
        const fs::path path = GameEntry(name, &exists);
        const platform::FileStatus status =
            exists ? platform::ReadWholeFile(path, file.bytes) : platform::FileStatus::Missing;
        file.present = status == platform::FileStatus::Ok;
        if (!file.present) file.bytes.clear();
        file.read = status != platform::FileStatus::Error;
        // A file that cannot be read is tried again by the next caller, as before.
        if (!file.read) {
            m_GameFileCache.erase(name);
            static const GameFile unreadable;
            return unreadable;
        }
    }
    return file;
}

bool CReportStaging::ReadGameFile(const std::string& name, platform::Bytes& bytes) {
    const GameFile& file = LoadGameFile(name);
    bytes = file.bytes;
    return file.read;
}

bool CReportStaging::PutGameFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    // A file that would stay as it is is neither written nor moved.
    const GameFile& current = LoadGameFile(name);
    if (current.present &&
        std::equal(current.bytes.begin(), current.bytes.end(), bytes.begin(), bytes.end())) {
        std::erase(m_GameFiles, name);
        return true;
    }
    // The mode of the files the program writes itself.
    const int fd = CreateFile(Below(m_Root, name), bytes, 0644);
    if (fd < 0 || !CloseStaged(fd)) return false;
    if (std::find(m_GameFiles.begin(), m_GameFiles.end(), name) == m_GameFiles.end())
        m_GameFiles.push_back(name);
    return true;
}

void CReportStaging::ListGamePictures() {
    if (m_PictureListing.listed) return;
    m_PictureFolder = GameEntry(kBitmapFolder);
    m_PictureListing.List(m_PictureFolder);
}

fs::path CReportStaging::GamePicture(const std::string& file, bool* exists) {
    ListGamePictures();
    const std::string* found = m_PictureListing.Find(file);
    if (exists) *exists = found != nullptr;
    return m_PictureFolder / (found ? *found : file);
}

bool CReportStaging::SameAsGamePicture(const std::string& file, std::span<const std::uint8_t> bytes) {
    ListGamePictures();
    const std::string* found = m_PictureListing.Find(file);
    if (!found) return false;
    const int fd = ::open(Below(m_PictureFolder, *found).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::uint64_t>(status.st_size) == bytes.size();
    same = same && Holds(fd, 0, bytes);
    ::close(fd);
    return same;
}

bool CReportStaging::AddPicture(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::string file = name + ".bmp";
    const auto staged = std::find(m_Pictures.begin(), m_Pictures.end(), name);
    // Most pictures come again with every report: an equal one is not moved at all.
    if (SameAsGamePicture(file, bytes)) {
        if (staged != m_Pictures.end()) m_Pictures.erase(staged);
        return true;
    }
    const std::string folder = Below(m_Root, kBitmapFolder);
    if (!m_bPictureStage) {
        if (!platform::MakeFolder(folder)) return false;
        m_bPictureStage = true;
    }
    if (!WriteBytes(Below(folder, file), bytes)) return false;
    if (staged == m_Pictures.end()) m_Pictures.push_back(name);
    return true;
}

bool CReportStaging::LoadBitmapList() {
    if (m_bBitmapListLoaded) return true;
    if (!ReadGameFile(kBitmapList, m_BitmapList)) return false;
    const platform::ByteReader list(m_BitmapList);
    for (std::size_t at = 0; list.has(at, kBitmapRecordSize); at += kBitmapRecordSize)
        m_BitmapKeys.insert(list.text(at, kBitmapKeyWidth));
    m_bBitmapListLoaded = true;
    return true;
}

bool CReportStaging::AddBitmapRecord(const std::string& name) {
    if (!LoadBitmapList()) return false;
    if (!m_BitmapKeys.insert(name).second) return true;
    const std::size_t at = m_BitmapList.size();
    platform::ByteWriter record(m_BitmapList, at);
    record.reserve(kBitmapRecordSize);
    record.text(0, kBitmapKeyWidth, name);
    record.text(kBitmapKeyWidth, kBitmapFileWidth, name);
    m_bBitmapListChanged = true;
    return true;
}

bool CReportStaging::PlanMoves(std::vector<platform::FileMove>& moves) {
    if (m_bBitmapListChanged && !PutGameFile(kBitmapList, m_BitmapList)) return false;
    // Only an entry that is there is put aside; the listings tell which are.
    auto add = [&](fs::path from, fs::path to, bool exists) {
        fs::path backup =
            exists ? m_Root / (std::string(kReplaced) + std::to_string(moves.size())) : fs::path();
        moves.push_back({std::move(from), std::move(to), std::move(backup)});
    };
    m_GameListing.List(m_GameDir);
    add(m_TurnDir, m_TurnTarget, m_bTurnReplaced);
    for (const std::string& name : m_GameFiles) {
        bool exists = false;
        fs::path target = GameEntry(name, &exists);
        add(m_Root / name, std::move(target), exists);
    }
    if (!m_Pictures.empty()) {
        const fs::path stagedFolder = m_Root / kBitmapFolder;
        ListGamePictures();
        if (m_PictureListing.folder) {
            for (const std::string& name : m_Pictures) {
                bool exists = false;
                fs::path target = GamePicture(name + ".bmp", &exists);
                add(stagedFolder / (name + ".bmp"), std::move(target), exists);
            }
        } else {
            add(stagedFolder, m_PictureFolder, false);
        }
    }
    return true;
}

bool CReportStaging::Commit() {
    std::vector<platform::FileMove> moves;
    if (!PlanMoves(moves)) return false;
    // Everything staged is on the disk before the journal says it may be moved,
    // and the journal is before the first move. The journal is written under
    // another name first, so that the one sync of the file system takes its
    // bytes along; only its rename is synced on its own.
    const fs::path journal = m_Root / kJournal;
    const fs::path written = m_Root / kJournalPart;
    if (!platform::WriteMoveJournal(written, m_GameDir, moves, false) || !platform::SyncFileSystem(m_Root) ||
        !platform::RenamePath(written, journal))
        return false;
    platform::SyncFolder(m_Root);
    std::size_t failed = 0;
    const bool moved = platform::RunPlannedMoves(moves, &failed);
    if (!moved) platform::UndoMoves(moves, failed + 1);
    // The folders whose entries the moves changed, either way.
    platform::SyncTargetFolders(moves);
    if (!moved) {
        platform::RemoveTree(journal);
        return false;
    }
    Finish(m_Root);
    Reset();
    return true;
}

void CReportStaging::Recover(const fs::path& gameDir) {
    const fs::path root = gameDir / kFolderName;
    if (!platform::PathExists(root)) return;
    std::vector<platform::FileMove> moves;
    if (platform::ReadMoveJournal(root / kJournal, gameDir, moves)) {
        // Roll forward: the journal was complete before the first move.
        std::size_t failed = 0;
        if (!platform::RunMoves(moves, &failed)) platform::UndoMoves(moves, moves.size());
        platform::SyncTargetFolders(moves);
    }
    // Without a journal nothing was moved yet: the staging is dropped.
    Finish(root);
}

void CReportStaging::Finish(const fs::path& root) {
    // The journal goes last, so that a kill before leaves it to say what was done.
    const fs::path journal = root / kJournal;
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->path() != journal) entries.push_back(it->path());
    for (const fs::path& entry : entries) platform::RemoveTree(entry);
    platform::RemoveTree(journal);
    platform::RemoveTree(root);
}
