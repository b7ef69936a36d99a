#pragma once
// Files the program writes replace the old file in one step: the bytes go to a
// temporary file in the same folder ("." + name + ".tmp-" + six characters),
// which is synced and renamed over the old one. A failed write leaves the old
// file as it was and no temporary behind; the temporaries of a process killed
// while it wrote are removed by the next write into their folder (and by
// RepairFolder), and nothing else ever is.
//
// Files that belong together are written in a batch: every temporary is made
// and synced first, and only then are they renamed, under a journal that lets
// RepairFolder finish the renames of a killed process.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MoveJournal.h"

namespace platform {

// Writes bytes to path with the given permission bits (not masked by the umask).
// False with a message in *error when any step fails. Inside a batch, the file
// is replaced when the batch commits.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr, unsigned mode = 0644);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr,
                     unsigned mode = 0644);

// Like WriteFileAtomic, but never replaces a file: when path exists already,
// nothing is written, *existed is set and the result is false. Never batched.
bool CreateFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool* existed,
                      std::string* error = nullptr, unsigned mode = 0644);

// Whether a file name is one of the temporaries that the writes above make,
// for any file or for the file of that name.
bool IsTemporaryName(std::string_view name);
bool IsTemporaryOf(std::string_view temporary, std::string_view name);

// The journal of a batch that commits into this folder.
inline constexpr const char* kBatchJournalName = ".moves";

// Finishes the renames of a batch whose process was killed (a complete journal
// in the folder), then removes the temporaries that are left in it.
void RepairFolder(const std::filesystem::path& folder);

// While a batch is open on this thread, WriteFileAtomic leaves each synced
// temporary in place; Commit renames them all, in the order written. A batch
// destroyed without Commit removes its temporaries and changes nothing.
class AtomicWriteBatch {
public:
    // The journal goes into `folder` (kBatchJournalName); RepairFolder(folder) finishes it.
    explicit AtomicWriteBatch(std::filesystem::path folder);
    ~AtomicWriteBatch();
    AtomicWriteBatch(const AtomicWriteBatch&) = delete;
    AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;

    // False with a message in *error when a rename fails; the other files are
    // replaced all the same.
    bool Commit(std::string* error = nullptr);

    // Used by WriteFileAtomic.
    static AtomicWriteBatch* Current();
    void Add(std::filesystem::path temporary, std::filesystem::path path);
    bool Holds(const std::filesystem::path& temporary) const;

private:
    void Close();

    std::filesystem::path m_Folder;
    std::vector<FileMove> m_Moves;
    AtomicWriteBatch* m_pOuter = nullptr;
    bool m_bOpen = true;
};

}  // namespace platform
