/*
 * Works out from a recorded run of file operations what a disk could hold if power failed at a
 * given step, and writes that tree out. The constructor turns the recording into units of folder
 * changes, sync positions and file versions. Leave then picks the units that survive, replays them
 * on the first state and asks Left for the bytes of each file. Throughout, state k is the disk
 * before step k, so a cut at k has the steps below k behind it.
 */
#include "PowerCut.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "RecordBuilder.h"

namespace fs = std::filesystem;

namespace {

// Whether a sorted list of steps holds one between `after` and `before`.
bool HasBetween(const std::vector<std::size_t>& steps, std::size_t after, std::size_t before) {
    // Both ends are excluded: in {2, 5, 9} nothing lies between 2 and 5, but 5 lies between 2 and
    // 6.
    const auto next = std::upper_bound(steps.begin(), steps.end(), after);
    return next != steps.end() && *next < before;
}

// The last of a sorted list of steps before `before`, or `none`.
std::size_t LastBefore(const std::vector<std::size_t>& steps, std::size_t before, std::size_t none) {
    // For {2, 5, 9} and a limit of 5 this finds 5 and steps back to 2; a limit of 2 gives `none`.
    const auto next = std::lower_bound(steps.begin(), steps.end(), before);
    return next == steps.begin() ? none : *std::prev(next);
}

}  // namespace

PowerCut::PowerCut(const DiskRecorder& recording) : m_Recording(recording) {
    const std::vector<DiskRecorder::State>& states = recording.States();
    const std::vector<DiskRecorder::Step>& steps = recording.Steps();
    // Ids are gathered over all states, so Leave can still tell a folder from a file when the
    // folder was removed later.
    for (const DiskRecorder::State& state : states)
        for (const auto& [id, entries] : state.folders) m_Folders.insert(id);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (steps[k].kind == platform::FileOpKind::SyncAll) m_SyncAll.push_back(k);
        if (steps[k].kind == platform::FileOpKind::Sync && steps[k].file != DiskRecorder::kNone)
            m_Syncs[steps[k].file].push_back(k);
        // A folder that is gone went with its parent's entry.
        Unit unit{k, {}, {}};
        // Compares the folders before and after the step. All changes of one step form one unit
        // that is kept or lost as a whole, so a rename cannot leave the entry under both names or
        // neither.
        std::set<Id> added, removed;
        for (const auto& [folder, entries] : states[k + 1].folders) {
            const auto old = states[k].folders.find(folder);
            static const std::map<std::string, Id> none;
            const std::map<std::string, Id>& before = old != states[k].folders.end() ? old->second : none;
            for (const auto& [name, id] : entries) {
                const auto was = before.find(name);
                // The same name with another id is a replacement. It counts as an addition and
                // needs no separate removal.
                if (was != before.end() && was->second == id) continue;
                unit.changes.push_back({folder, name, id});
                added.insert(folder);
            }
            for (const auto& [name, id] : before) {
                if (entries.count(name)) continue;
                unit.changes.push_back({folder, name, DiskRecorder::kNone});
                removed.insert(folder);
            }
        }
        if (unit.changes.empty()) continue;
        // The unit becomes durable through the folders that gained an entry. For a move from A to
        // B that is B alone; only a plain removal waits for the folder that lost the entry.
        const std::set<Id>& homes = added.empty() ? removed : added;
        unit.homes.assign(homes.begin(), homes.end());
        m_Units.push_back(std::move(unit));
    }
    // A version is stored only when the content or mode differs from the last one, with the first
    // state that shows it. The state numbers therefore rise, which the search in Current needs.
    for (std::size_t s = 0; s < states.size(); ++s) {
        for (const auto& [id, file] : states[s].files) {
            std::vector<std::pair<std::size_t, File>>& versions = m_Versions[id];
            if (versions.empty() || !(versions.back().second == file)) versions.emplace_back(s, file);
        }
    }
}

// A sync of everything counts for any id, besides the syncs of that id itself.
bool PowerCut::Synced(Id id, std::size_t after, std::size_t before) const {
    if (HasBetween(m_SyncAll, after, before)) return true;
    const auto syncs = m_Syncs.find(id);
    return syncs != m_Syncs.end() && HasBetween(syncs->second, after, before);
}

bool PowerCut::Durable(const Unit& unit, std::size_t at) const {
    return std::all_of(unit.homes.begin(), unit.homes.end(),
                       [&](Id home) { return Synced(home, unit.step, at); });
}

// With versions from states 4 and 7, a cut at 5 or 6 gives the one from 4 and a cut at 7 the later
// one. A removed file keeps its last version, which is needed when its removal is lost.
const PowerCut::File& PowerCut::Current(Id id, std::size_t at) const {
    const std::vector<std::pair<std::size_t, File>>& versions = m_Versions.at(id);
    const auto next = std::upper_bound(versions.begin(), versions.end(), at,
                                       [](std::size_t s, const auto& version) { return s < version.first; });
    if (next == versions.begin()) throw std::logic_error("a file before it was made");
    return std::prev(next)->second;
}

// Takes the later of the last full sync and the last own sync before the cut. With own syncs at 4
// and a full sync at 9, a cut at 8 gives the file as in state 4.
PowerCut::File PowerCut::Kept(Id id, std::size_t at) const {
    const std::size_t none = static_cast<std::size_t>(-1);
    std::size_t synced = LastBefore(m_SyncAll, at, none);
    if (const auto syncs = m_Syncs.find(id); syncs != m_Syncs.end()) {
        const std::size_t own = LastBefore(syncs->second, at, none);
        if (own != none && (synced == none || own > synced)) synced = own;
    }
    const std::vector<DiskRecorder::State>& states = m_Recording.States();
    // Without a sync the first state counts, since what was there at the start is taken as already
    // on the disk.
    const DiskRecorder::State& state = states[synced == none ? 0 : synced];
    if (const auto found = state.files.find(id); found != state.files.end()) return found->second;
    // Made after the last sync: none of its bytes is durable.
    return File{std::make_shared<const std::vector<std::uint8_t>>(), Current(id, at).mode};
}

std::vector<bool> PowerCut::KeptUnits(std::size_t at, PowerLoss loss, std::mt19937& random) const {
    std::vector<bool> kept(m_Units.size(), false);
    // Units are in step order, so the loop can stop at the first one past the cut; the rest stay
    // false.
    for (std::size_t u = 0; u < m_Units.size() && m_Units[u].step < at; ++u) {
        // A loss of bytes alone keeps every folder change, synced or not.
        kept[u] = loss == PowerLoss::Bytes || Durable(m_Units[u], at);
        // Nothing orders the changes a sync has not made durable yet.
        if (!kept[u] && loss == PowerLoss::Some) kept[u] = random() % 2 == 0;
    }
    return kept;
}

PowerCut::File PowerCut::Left(Id id, std::size_t at, PowerLoss loss, std::mt19937& random) const {
    const File& current = Current(id, at);
    File kept = Kept(id, at);
    // Nothing is at stake when the bytes agree, so no random number is drawn and the current mode
    // is used.
    if (*kept.bytes == *current.bytes) return current;
    int choice = loss == PowerLoss::Everything ? 0
                 : loss == PowerLoss::Bytes    ? 1
                                               : static_cast<int>(random() % 3);
    if (choice == 0) return kept;
    if (choice == 2) return current;
    // The length may be 0 or the full size. Of ten bytes with a length of 4, the first four
    // remain, even if more had been synced before.
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, current.bytes->size())(random);
    return File{std::make_shared<const std::vector<std::uint8_t>>(current.bytes->begin(),
                                                                  current.bytes->begin() + length),
                current.mode};
}

void PowerCut::Leave(std::size_t at, PowerLoss loss, std::mt19937& random, const fs::path& root) const {
    std::map<Id, std::map<std::string, Id>> entries = m_Recording.States().front().folders;
    const std::vector<bool> kept = KeptUnits(at, loss, random);
    // Applied in step order, so a later kept change to a name wins. Erasing a name whose creation
    // was lost does nothing.
    for (std::size_t u = 0; u < m_Units.size() && m_Units[u].step < at; ++u) {
        if (!kept[u]) continue;
        for (const Change& change : m_Units[u].changes) {
            if (change.entry == DiskRecorder::kNone)
                entries[change.folder].erase(change.name);
            else
                entries[change.folder][change.name] = change.entry;
        }
    }
    fs::remove_all(root);
    std::map<Id, fs::path> written;  // a file's first name: a second one is a link to it
    std::set<Id> made;
    // Starts at the root and follows entries, so a folder whose own entry was lost disappears with
    // all its contents.
    const std::function<void(const fs::path&, Id)> write = [&](const fs::path& path, Id folder) {
        // Besides reporting the double place, this stops a folder that contains itself from
        // recursing without end.
        if (!made.insert(folder).second) throw std::logic_error("a folder in two places: " + path.string());
        fs::create_directory(path);
        for (const auto& [name, id] : entries[folder]) {
            const fs::path entry = path / name;
            if (m_Folders.count(id)) {
                write(entry, id);
            } else if (const auto first = written.find(id); first != written.end()) {
                // A further name shares the bytes already chosen; calling Left again could give
                // the two names different contents.
                fs::create_hard_link(first->second, entry);
            } else {
                const File file = Left(id, at, loss, random);
                WriteBytes(entry, *file.bytes);
                ::chmod(entry.c_str(), file.mode);
                written.emplace(id, entry);
            }
        }
    };
    write(root, m_Recording.Root());
}

// Counts units, not single entries: a pending move between two folders is one.
std::size_t PowerCut::PendingChanges(std::size_t at) const {
    return static_cast<std::size_t>(std::count_if(m_Units.begin(), m_Units.end(), [&](const Unit& unit) {
        return unit.step < at && !Durable(unit, at);
    }));
}

std::size_t PowerCut::UnsyncedFiles(std::size_t at) const {
    std::size_t count = 0;
    // Only bytes are compared, so a new file that is still empty or a changed mode does not count.
    for (const auto& [id, file] : m_Recording.States()[at].files)
        if (!(*Kept(id, at).bytes == *file.bytes)) ++count;
    return count;
}
