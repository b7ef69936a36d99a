#pragma once
// A list of renames that must all happen or none, kept on disk while they
// run. The journal is written and synced before the first rename and removed
// after the last, so a process killed in between leaves a complete journal
// that the next run finishes (RunMoves again), and a process killed before it
// leaves none, and nothing moved.
//
// Each move renames `from` to `to`; when `backup` is given and `to` exists,
// `to` is first put aside there, so that the moves can be undone. Every step
// can be repeated: a move whose `from` is gone was made already.

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

struct FileMove {
    std::filesystem::path from;
    std::filesystem::path to;
    std::filesystem::path backup;  // empty: `to` is replaced in one rename
    bool operator==(const FileMove&) const = default;
};

// Writes the journal, synced with its folder unless the caller syncs it
// another way. Paths below `base` are kept relative to it. False (and no
// journal left) on failure.
bool WriteMoveJournal(const std::filesystem::path& journal, const std::filesystem::path& base,
                      std::span<const FileMove> moves, bool sync = true);
// The moves of a complete journal. False when the journal is missing, cut
// short, or names a move it may not make: one path outside `base`, unless it
// moves a temporary file of an atomic write onto its own file.
bool ReadMoveJournal(const std::filesystem::path& journal, const std::filesystem::path& base,
                     std::vector<FileMove>& moves);
// Makes the moves not made yet, in order. False at the first that fails,
// with its index in *failed.
bool RunMoves(std::span<const FileMove> moves, std::size_t* failed = nullptr);
// The same for moves just planned from what the folders hold, none made yet:
// every `from` is there, and every `to` exactly where a backup is named, so
// nothing is looked up.
bool RunPlannedMoves(std::span<const FileMove> moves, std::size_t* failed);
// Syncs each folder that the moves put an entry in, once: the renames are
// durable before the journal that would finish them goes.
void SyncTargetFolders(std::span<const FileMove> moves);
// Undoes the first `count` moves, last first, as far as they were made: the
// moved entry goes back to `from` and the put-aside one back to `to`.
void UndoMoves(std::span<const FileMove> moves, std::size_t count);

}  // namespace platform
