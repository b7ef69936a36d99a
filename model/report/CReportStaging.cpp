#include "model/report/CReportStaging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/FileOps.h"
#include "platform/MoveJournal.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

const char* const kBitmapList = "bitmaps.dat";
const char* const kBitmapFolder = "Bitmaps";
const char* const kReplaced = "replaced";
const char* const kJournal = "moves";

constexpr std::size_t kBitmapRecordSize = 15;
constexpr std::size_t kBitmapKeyWidth = 6;
constexpr std::size_t kBitmapFileWidth = 9;

// The bytes through a buffer, where the kernel cannot copy between the two files.
bool CopyThroughBuffer(int from, int to, off_t offset, std::size_t length) {
    platform::Bytes buffer(std::min<std::size_t>(length, std::size_t(1) << 20));
    while (length > 0) {
        const ssize_t n = ::pread(from, buffer.data(), std::min(length, buffer.size()), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 ||
            !platform::WriteAllTo(to, std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n))))
            return false;
        offset += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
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
    std::error_code error;
    fs::create_directories(m_TurnDir, error);
    return !error && fs::is_directory(m_TurnDir, error);
}

void CReportStaging::Discard() {
    platform::RemoveTree(m_Root);
    m_GameFiles.clear();
    m_Pictures.clear();
    m_bBitmapListLoaded = false;
    m_bBitmapListChanged = false;
    m_BitmapList.clear();
    m_BitmapKeys.clear();
    m_bPicturesListed = false;
    m_bPictureFolder = false;
    m_PictureFolder.clear();
    m_GamePictures.clear();
    m_GamePicturesNoCase.clear();
}

bool CReportStaging::WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes, bool sync) {
    platform::NoteFileOp();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = platform::WriteAllTo(fd, bytes);
    if (written && sync && !platform::SyncFile(fd)) written = false;
    return ::close(fd) == 0 && written;
}

bool CReportStaging::CopyBytes(const fs::path& path, int from, std::uint64_t offset, std::size_t length,
                               std::span<const std::uint8_t> prefix) {
    platform::NoteFileOp();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = platform::WriteAllTo(fd, prefix);
    off_t at = static_cast<off_t>(offset);
    std::size_t left = length;
    while (written && left > 0) {
        platform::NoteFileOp();
        const ssize_t n = ::copy_file_range(from, &at, fd, nullptr, left, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
            written = CopyThroughBuffer(from, fd, at, left);
            break;
        }
        written = n > 0;  // 0: the file ends before the range does
        if (written) left -= static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && written;
}

fs::path CReportStaging::GameEntry(const fs::path& folder, const std::string& name) const {
    fs::path found;
    return platform::FindNoCase(folder, name, found) ? found : folder / name;
}

bool CReportStaging::ReadGameFile(const std::string& name, platform::Bytes& bytes) const {
    const platform::FileStatus status = platform::ReadWholeFile(GameEntry(m_GameDir, name), bytes);
    if (status == platform::FileStatus::Missing) bytes.clear();
    return status != platform::FileStatus::Error;
}

bool CReportStaging::PutGameFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    // A file that would stay as it is is neither written, synced nor moved.
    platform::Bytes current;
    if (platform::ReadWholeFile(GameEntry(m_GameDir, name), current) == platform::FileStatus::Ok &&
        std::equal(current.begin(), current.end(), bytes.begin(), bytes.end())) {
        std::erase(m_GameFiles, name);
        return true;
    }
    const fs::path staged = m_Root / name;
    // The mode of the files the program writes itself.
    if (!WriteBytes(staged, bytes, true) || ::chmod(staged.c_str(), 0644) != 0) return false;
    if (std::find(m_GameFiles.begin(), m_GameFiles.end(), name) == m_GameFiles.end())
        m_GameFiles.push_back(name);
    return true;
}

void CReportStaging::ListGamePictures() {
    if (m_bPicturesListed) return;
    m_PictureFolder = GameEntry(m_GameDir, kBitmapFolder);
    std::error_code error;
    m_bPictureFolder = fs::is_directory(m_PictureFolder, error);
    for (fs::directory_iterator it(m_PictureFolder, error), end; m_bPictureFolder && !error && it != end;
         it.increment(error)) {
        std::string entry = it->path().filename().string();
        std::string& first = m_GamePicturesNoCase[Lower(entry)];
        if (first.empty() || entry < first) first = entry;
        m_GamePictures.insert(std::move(entry));
    }
    m_bPicturesListed = true;
}

fs::path CReportStaging::GamePicture(const std::string& file) {
    ListGamePictures();
    if (m_GamePictures.count(file)) return m_PictureFolder / file;
    const auto found = m_GamePicturesNoCase.find(Lower(file));
    return m_PictureFolder / (found != m_GamePicturesNoCase.end() ? found->second : file);
}

bool CReportStaging::SameAsGamePicture(const std::string& file, std::span<const std::uint8_t> bytes) {
    const fs::path path = GamePicture(file);
    if (!m_bPictureFolder) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::uint64_t>(status.st_size) == bytes.size();
    if (same) {
        platform::Bytes old(bytes.size());
        std::size_t done = 0;
        while (same && done < old.size()) {
            const ssize_t n = ::read(fd, old.data() + done, old.size() - done);
            if (n < 0 && errno == EINTR) continue;
            same = n > 0;
            if (same) done += static_cast<std::size_t>(n);
        }
        same = same && std::equal(old.begin(), old.end(), bytes.begin());
    }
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
    const fs::path folder = m_Root / kBitmapFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !WriteBytes(folder / file, bytes)) return false;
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
    const fs::path replaced = m_Root / kReplaced;
    std::error_code error;
    fs::create_directories(replaced, error);
    if (error) return false;
    auto add = [&](fs::path from, fs::path to) {
        fs::path backup = replaced / std::to_string(moves.size());
        moves.push_back({std::move(from), std::move(to), std::move(backup)});
    };
    add(m_TurnDir, m_TurnTarget);
    for (const std::string& name : m_GameFiles) add(m_Root / name, GameEntry(m_GameDir, name));
    if (!m_Pictures.empty()) {
        const fs::path stagedFolder = m_Root / kBitmapFolder;
        ListGamePictures();
        if (m_bPictureFolder) {
            for (const std::string& name : m_Pictures)
                add(stagedFolder / (name + ".bmp"), GamePicture(name + ".bmp"));
        } else {
            add(stagedFolder, m_PictureFolder);
        }
    }
    return true;
}

bool CReportStaging::Commit() {
    std::vector<platform::FileMove> moves;
    if (!PlanMoves(moves)) return false;
    // Everything staged is on the disk before the journal says it may be moved,
    // and the journal is before the first move.
    const fs::path journal = m_Root / kJournal;
    if (!platform::SyncTree(m_Root) || !platform::WriteMoveJournal(journal, m_GameDir, moves)) return false;
    std::size_t failed = 0;
    if (!platform::RunMoves(moves, &failed)) {
        platform::UndoMoves(moves, failed + 1);
        platform::RemoveTree(journal);
        return false;
    }
    platform::SyncFolder(m_GameDir);
    Finish(m_Root);
    Discard();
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
        platform::SyncFolder(gameDir);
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
