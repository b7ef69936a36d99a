#pragma once
// The states in which a power cut could leave the disk, from a recording of
// the work: a cut before step `at` of it (at == Steps(): after the work has
// returned). The bytes a file took since its last sync may be lost whole, cut
// short at any point or kept. A change of a folder's entries (a creation, a
// rename, a removal) not yet followed by a sync of that folder may be undone,
// whatever became of the changes before and after it; a rename is the change
// of the folder it puts the entry in, and is undone whole. A sync of the file
// system makes everything durable.

#include <cstddef>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DiskRecorder.h"

enum class PowerLoss {
    Everything,  // every change since its sync undone, every file's new bytes lost
    Bytes,       // the entries kept, each file's new bytes cut short at a point of their own
    Some,        // each change since its sync undone or kept, each file's new bytes lost, cut or kept
};

class PowerCut {
public:
    explicit PowerCut(const DiskRecorder& recording);

    std::size_t Steps() const { return m_Recording.Steps().size(); }
    // Makes at `root` (the place of the recorded root) the state that a cut
    // before step `at` leaves under the loss, in place of what is there.
    void Leave(std::size_t at, PowerLoss loss, std::mt19937& random, const std::filesystem::path& root) const;
    // What a cut before step `at` may lose: the changes of entries not synced
    // yet, and the files whose bytes are not.
    std::size_t PendingChanges(std::size_t at) const;
    std::size_t UnsyncedFiles(std::size_t at) const;

private:
    using Id = DiskRecorder::Id;
    using File = DiskRecorder::File;
    struct Change {
        Id folder;
        std::string name;
        Id entry;  // kNone: removed
    };
    // What one step did to the folders' entries: all of it, or none, stays.
    struct Unit {
        std::size_t step;
        std::vector<Change> changes;
        std::vector<Id> homes;  // the folders whose sync makes it durable
    };

    bool Durable(const Unit& unit, std::size_t at) const;
    bool Synced(Id id, std::size_t after, std::size_t before) const;
    // A file as it stands before step `at`, and as far as a sync made it durable.
    const File& Current(Id id, std::size_t at) const;
    File Kept(Id id, std::size_t at) const;
    // Which units of the steps before `at` stay.
    std::vector<bool> KeptUnits(std::size_t at, PowerLoss loss, std::mt19937& random) const;
    File Left(Id id, std::size_t at, PowerLoss loss, std::mt19937& random) const;

    const DiskRecorder& m_Recording;
    std::vector<Unit> m_Units;
    std::set<Id> m_Folders;
    std::map<Id, std::vector<std::size_t>> m_Syncs;  // the steps that sync each file or folder
    std::vector<std::size_t> m_SyncAll;              // the steps that sync everything
    // Each file's versions: the state from which on it stands as it does.
    std::map<Id, std::vector<std::pair<std::size_t, File>>> m_Versions;
};
