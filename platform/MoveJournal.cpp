/*
 * Keeps a list of renames on disk as text, and makes or undoes those renames. WriteMoveJournal
 * stores one line per move between a fixed first and last line, and ReadMoveJournal accepts only a
 * file with both and checks every path before handing the moves back. RunMoves looks at what
 * exists and so can be repeated after an interruption, while RunPlannedMoves trusts its plan and
 * looks up nothing. When either stops, UndoMoves can take back the moves made, using the index in
 * *failed.
 */
#include "platform/MoveJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"
#include "platform/FileOps.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstLine = "moves 1\n";
// Written last, so a journal that was cut short lacks it and is refused.
constexpr std::string_view kLastLine = "end\n";

// Relative and without "..": a path that stays below the base.
bool IsInside(const fs::path& path) {
    if (path.empty() || path.is_absolute()) return false;
    for (const fs::path& part : path)
        if (part == ".." || part == ".") return false;
    return true;
}

// The names of `rest` between slashes, none of them empty, "." or "..".
bool PlainNames(std::string_view rest) {
    if (rest.empty()) return false;
    // The bound includes rest.size(), so that a slash at the end yields one more, empty name: "a/"
    // is refused, "a/b" passes.
    for (std::size_t at = 0; at <= rest.size();) {
        const std::size_t end = std::min(rest.find('/', at), rest.size());
        const std::string_view name = rest.substr(at, end - at);
        if (name.empty() || name == "." || name == "..") return false;
        at = end + 1;
    }
    return true;
}

// How a path is kept in the journal: relative to the base where it lies below it.
class Storer {
public:
    // The shortcut saves normalising each path. With the base "/data", "/data/maps/a" becomes
    // "maps/a" by cutting the prefix, while "/data/../x" fails PlainNames and takes the slow way.
    explicit Storer(const fs::path& base) : m_Base(base.lexically_normal()) {
        // With the base in normal form, a path that is the base, a slash and
        // plain names is already normal, and relative to it is those names.
        const std::string& text = m_Base.native();
        if (!text.empty() && text.back() != '/' && text == base.native()) m_Prefix = text + '/';
    }
    std::string operator()(const fs::path& path) const {
        const std::string& text = path.native();
        if (!m_Prefix.empty() && text.starts_with(m_Prefix)) {
            const std::string_view rest = std::string_view(text).substr(m_Prefix.size());
            if (PlainNames(rest)) return std::string(rest);
        }
        const fs::path relative = path.lexically_normal().lexically_relative(m_Base);
        // A path outside the base would come out with "..", so it is stored as it was given.
        return IsInside(relative) ? relative.string() : path.string();
    }

private:
    fs::path m_Base;
    std::string m_Prefix;  // empty: no shortcut
};

fs::path Resolved(const std::string& stored, const fs::path& base) {
    const fs::path path(stored);
    return path.is_absolute() ? path : base / path;
}

bool Allowed(const std::string& from, const std::string& to, const std::string& backup) {
    if (IsInside(from) && IsInside(to) && (backup.empty() || IsInside(backup))) return true;
    // An atomic write's temporary renamed onto its own file, in its own folder.
    const fs::path source(from), target(to);
    // Both paths must be in normal form already, so no ".." can hide where they lead. Without a
    // backup nothing else is touched.
    return backup.empty() && source.is_absolute() && source.parent_path() == target.parent_path() &&
           source.lexically_normal() == source && target.lexically_normal() == target &&
           IsTemporaryOf(source.filename().string(), target.filename().string());
}

}  // namespace

bool WriteMoveJournal(const fs::path& journal, const fs::path& base, std::span<const FileMove> moves,
                      bool sync) {
    std::string text(kFirstLine);
    const Storer stored_as(base);
    for (const FileMove& move : moves) {
        // The line is from, tab, to, tab, backup. With the base "/data", moving "/data/a.new" to
        // "/data/a" without a backup gives "a.new", tab, "a", tab and an empty last field.
        for (const fs::path* path : {&move.from, &move.to, &move.backup}) {
            const std::string stored = path->empty() ? std::string() : stored_as(*path);
            // A name with a line end cannot be journaled; the program makes none.
            if (stored.find_first_of("\n\t") != std::string::npos) return false;
            text += stored;
            text += path == &move.backup ? '\n' : '\t';
        }
    }
    text += kLastLine;
    NoteFileOp();
    const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = WriteAllTo(fd, std::span<const std::uint8_t>(
                                      reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) &&
                   (!sync || SyncFile(fd));
    // close comes first in the expression so that it runs even after a failed write; its own
    // failure counts as well.
    written = ::close(fd) == 0 && written;
    if (!written) {
        RemoveTree(journal);
        return false;
    }
    // Syncing the file does not cover its name in the folder, which needs a sync of its own.
    if (sync) SyncFolder(journal.parent_path());
    return true;
}

// On false, moves may already hold the lines read before the bad one, so the caller must not use
// them.
bool ReadMoveJournal(const fs::path& journal, const fs::path& base, std::vector<FileMove>& moves) {
    moves.clear();
    Bytes bytes;
    if (ReadWholeFile(journal, bytes) != FileStatus::Ok) return false;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(kFirstLine) || !text.ends_with(kLastLine)) return false;
    // The two fixed lines cannot overlap, so the length does not go below zero; a journal with
    // nothing between them is valid and has no moves.
    text = text.substr(kFirstLine.size(), text.size() - kFirstLine.size() - kLastLine.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The last line must start on a line of its own. If the text ends in "friend" and a line
        // end, ends_with matches, but "fri" is left without a line end and refused here.
        if (end == std::string_view::npos) return false;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        // Exactly two tabs make three fields; the third may be empty.
        if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos)
            return false;
        const std::string from(line.substr(0, first)), to(line.substr(first + 1, second - first - 1)),
            backup(line.substr(second + 1));
        if (line.find('\0') != std::string_view::npos || !Allowed(from, to, backup)) return false;
        moves.push_back(
            {Resolved(from, base), Resolved(to, base), backup.empty() ? fs::path() : Resolved(backup, base)});
    }
    return true;
}

bool RunMoves(std::span<const FileMove> moves, std::size_t* failed) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const FileMove& move = moves[i];
        if (!PathExists(move.from)) continue;  // made before
        bool done = true;
        // After a stop between the two renames, `to` is already gone and `from` still there, so a
        // repeat skips this step and makes only the second rename. A backup that exists while `to`
        // does too is not overwritten: the move fails.
        if (!move.backup.empty() && PathExists(move.to))
            done = !PathExists(move.backup) && RenamePath(move.to, move.backup);
        done = done && RenamePath(move.from, move.to);
        if (!done) {
            if (failed) *failed = i;
            return false;
        }
    }
    return true;
}

bool RunPlannedMoves(std::span<const FileMove> moves, std::size_t* failed) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const FileMove& move = moves[i];
        // If the second rename fails, `to` may already be put aside, so an undo has to include
        // this move: a count of *failed + 1. The pointer must not be null here.
        if ((!move.backup.empty() && !RenamePath(move.to, move.backup)) || !RenamePath(move.from, move.to)) {
            *failed = i;
            return false;
        }
    }
    return true;
}

void SyncTargetFolders(std::span<const FileMove> moves) {
    std::set<fs::path> folders;
    for (const FileMove& move : moves) folders.insert(move.to.parent_path());
    for (const fs::path& folder : folders) SyncFolder(folder);
}

void UndoMoves(std::span<const FileMove> moves, std::size_t count) {
    // Last first, because a later move may have taken a name that an earlier one freed.
    while (count-- > 0) {
        const FileMove& move = moves[count];
        // Each half is checked by itself, so a move that only got as far as its backup is undone
        // too. Without a backup, the entry that `to` replaced does not come back.
        if (!PathExists(move.from) && PathExists(move.to)) RenamePath(move.to, move.from);
        if (!move.backup.empty() && PathExists(move.backup) && !PathExists(move.to))
            RenamePath(move.backup, move.to);
    }
}

}  // namespace platform
