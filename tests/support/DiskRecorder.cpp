/*
 * Snapshots the tree below the root before each announced operation and once more after the work,
 * so that step k lies between states k and k + 1. Record installs Observe as the observer, Observe
 * calls Take, and Take walks the folders and gives each inode an id. The inode and stamp maps of
 * the latest snapshot carry over into the next one, which keeps ids stable and lets unchanged
 * bytes be shared. Observe receives no object, so g_recorder leads it to the recorder and only one
 * recording can run at a time.
 */
#include "DiskRecorder.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "RecordBuilder.h"

namespace fs = std::filesystem;

namespace {

DiskRecorder* g_recorder = nullptr;  // the one recording now

bool SameState(const DiskRecorder::State& a, const DiskRecorder::State& b) {
    return a.folders == b.folders && a.files == b.files;
}

}  // namespace

DiskRecorder::DiskRecorder(fs::path root) : m_Root(std::move(root)) {}

// Looks first in the snapshot being built, so a second name gets the same id, then in the last
// snapshot, so a renamed file keeps its own. An inode absent from both gets a fresh number.
DiskRecorder::Id DiskRecorder::IdOf(std::uint64_t inode, std::map<std::uint64_t, Id>& seen) {
    if (const auto found = seen.find(inode); found != seen.end()) return found->second;
    const auto live = m_Live.find(inode);
    const Id id = live != m_Live.end() ? live->second : m_NextId++;
    seen.emplace(inode, id);
    return id;
}

void DiskRecorder::Walk(const fs::path& folder, Id id, State& state, std::map<std::uint64_t, Id>& seen,
                        std::map<Id, Stamp>& stamps) {
    std::map<std::string, Id>& entries = state.folders[id];
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        struct stat status {};
        // lstat does not follow links, so a symbolic link is reported as a problem below instead
        // of being walked into.
        if (::lstat(entry.path().c_str(), &status) != 0) continue;
        const Id child = IdOf(status.st_ino, seen);
        entries[entry.path().filename().string()] = child;
        if (S_ISDIR(status.st_mode)) {
            Walk(entry.path(), child, state, seen, stamps);
        } else if (S_ISREG(status.st_mode)) {
            if (state.files.count(child)) continue;  // a second name
            File file{nullptr, static_cast<unsigned>(status.st_mode & 07777)};
            const Stamp stamp{status.st_size, status.st_mtim.tv_sec * 1000000000 + status.st_mtim.tv_nsec,
                              status.st_ctim.tv_sec * 1000000000 + status.st_ctim.tv_nsec};
            // The bytes of the last state are kept where they stayed: the file
            // looks the same and the step since did not write it.
            const State& before = m_States.empty() ? m_Start : m_States.back();
            const auto last = before.files.find(child);
            const auto stamped = m_Stamps.find(child);
            // The file of the last step is read again even if its stamp matches, because a quick
            // write can leave size and times equal.
            if (last != before.files.end() && !m_Steps.empty() && m_Steps.back().file != child &&
                stamped != m_Stamps.end() && stamped->second == stamp) {
                file.bytes = last->second.bytes;
            } else {
                std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
                if (last != before.files.end() && *last->second.bytes == bytes)
                    file.bytes = last->second.bytes;
                else
                    file.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
            }
            stamps.emplace(child, stamp);
            state.files.emplace(child, std::move(file));
        } else {
            m_Problems.push_back("neither a file nor a folder: " + entry.path().string());
        }
    }
}

DiskRecorder::State DiskRecorder::Take() {
    State state;
    std::map<std::uint64_t, Id> seen;
    struct stat status {};
    if (::stat(m_Root.c_str(), &status) != 0) {
        m_Problems.push_back("no folder " + m_Root.string());
        return state;
    }
    m_RootId = IdOf(status.st_ino, seen);
    std::map<Id, Stamp> stamps;
    Walk(m_Root, m_RootId, state, seen, stamps);
    // Replaced only after the walk, which still needs the old maps to recognise files.
    m_Live = std::move(seen);
    m_Stamps = std::move(stamps);
    return state;
}

void DiskRecorder::Observe(platform::FileOpKind kind, int fd) {
    DiskRecorder& self = *g_recorder;
    Step step{kind, kNone};
    // The snapshot comes before the new step is added, so m_Steps.back() in Walk still names the
    // operation that has just run.
    self.m_States.push_back(self.Take());
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0) {
        const auto live = self.m_Live.find(status.st_ino);
        if (live != self.m_Live.end()) step.file = live->second;
    }
    self.m_Steps.push_back(step);
}

bool DiskRecorder::Record(const std::function<void()>& work) {
    m_Steps.clear();
    m_States.clear();
    m_Problems.clear();
    m_Live.clear();
    m_Stamps.clear();
    m_Start = State();
    // Walk compares against m_Start while m_States is empty, so it must be blank here.
    m_Start = Take();
    g_recorder = this;
    platform::SetFileOpObserver(Observe);
    work();
    platform::SetFileOpObserver(nullptr);
    g_recorder = nullptr;
    // This closing snapshot gives the last step its after state: three steps leave four states,
    // and m_States[k + 1] exists for each k. Without any step it is also the front, so any change
    // counts as unannounced.
    m_States.push_back(Take());

    // Every change below the root belongs to an announced operation: none
    // before the first, none made by a sync.
    if (!SameState(m_Start, m_States.front())) m_Problems.push_back("a change before the first operation");
    for (std::size_t k = 0; k < m_Steps.size(); ++k)
        if (m_Steps[k].kind != platform::FileOpKind::Change && !SameState(m_States[k], m_States[k + 1]))
            m_Problems.push_back("a change after the sync of step " + std::to_string(k));
    return m_Problems.empty();
}
