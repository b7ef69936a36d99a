#pragma once
// What a piece of work does to the files below a folder, step by step. The
// platform layer announces every file operation before it makes it; at each
// announcement the recorder keeps the whole state below the folder (the bytes
// and mode of every file, the entries of every folder, each known by its
// inode, so that a file or a folder keeps its identity through renames and
// second names) and what a sync made durable.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileOps.h"

class DiskRecorder {
public:
    using Id = std::size_t;  // a file or a folder, the same through renames
    static constexpr Id kNone = 0;

    struct File {
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        unsigned mode = 0;
        bool operator==(const File& other) const { return *bytes == *other.bytes && mode == other.mode; }
    };
    struct State {
        std::map<Id, std::map<std::string, Id>> folders;  // the entries of each folder
        std::map<Id, File> files;
    };
    struct Step {
        platform::FileOpKind kind = platform::FileOpKind::Change;
        // The file written, or the file or folder synced; kNone when the
        // operation names paths, or when the file lies outside the root.
        Id file = kNone;
    };

    explicit DiskRecorder(std::filesystem::path root);

    // Runs the work with the recorder told of each file operation; false with
    // what went wrong in Problems() when something below the root changed
    // that no operation announced, or is neither a file nor a folder.
    bool Record(const std::function<void()>& work);

    Id Root() const { return m_RootId; }
    const std::vector<Step>& Steps() const { return m_Steps; }
    // States()[k]: before step k; States().back(): after the last step.
    const std::vector<State>& States() const { return m_States; }
    const std::vector<std::string>& Problems() const { return m_Problems; }

private:
    static void Observe(platform::FileOpKind kind, int fd);
    State Take();
    struct Stamp;
    void Walk(const std::filesystem::path& folder, Id id, State& state, std::map<std::uint64_t, Id>& seen,
              std::map<Id, Stamp>& stamps);
    Id IdOf(std::uint64_t inode, std::map<std::uint64_t, Id>& seen);

    std::filesystem::path m_Root;
    Id m_RootId = kNone;
    Id m_NextId = 1;
    // What tells that a file stayed as it was, with no step that wrote it.
    struct Stamp {
        std::int64_t size, modified, changed;
        bool operator==(const Stamp&) const = default;
    };

    std::map<std::uint64_t, Id> m_Live;  // the inodes of the last state
    std::map<Id, Stamp> m_Stamps;        // the files of the last state
    State m_Start;                       // when the work starts
    std::vector<Step> m_Steps;
    std::vector<State> m_States;
    std::vector<std::string> m_Problems;
};
