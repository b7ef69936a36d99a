/*
 * Exercises file writes that either replace their target whole or leave it as it was, first
 * singly, then as a batch of several files, then through the move journal that lets an interrupted
 * batch be finished. The tests work in temporary folders and compare contents, modes or the sorted
 * list of names, so a leftover temporary fails a test as surely as wrong content does. The repair
 * tests build by hand the files a killed process would leave, with the journal text spelled out,
 * which fixes the format on disk as well as the behaviour.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    // The mask below leaves at most 07777, so this value equals no real mode and a file that
    // cannot be examined fails the comparison.
    if (::stat(path.c_str(), &st) != 0) return ~0u;
    return st.st_mode & 07777;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted to compare with the sorted
    // lists in the tests. Dot files are included, which is how a leftover temporary or journal
    // shows up.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, ReplacesTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    WriteBytes(dir / "order.txt", {'o', 'l', 'd', '\n'});
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "order.txt", std::string_view("new\r\n"), &error)) << error;
    // The carriage return must come back too: text is written byte for byte, with no line-end
    // translation.
    EXPECT_EQ(Read(dir / "order.txt"), "new\r\n");
    const std::uint8_t bytes[] = {0, 1, 0xFF};
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "bin.dat", std::span<const std::uint8_t>(bytes), &error));
    EXPECT_EQ(ReadBytes(dir / "bin.dat"), (std::vector<std::uint8_t>{0, 1, 0xFF}));
    // Zero bytes still make a file, and the error pointer may be left out.
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "empty.dat", std::string_view()));
    EXPECT_EQ(fs::file_size(dir / "empty.dat"), 0u);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"bin.dat", "empty.dat", "order.txt"}));
}

TEST(AtomicFileTest, AppliesTheModeWhateverTheUmask) {
    TempDir dir;
    // This umask would cut 0644 down to 0600 if the mode were only passed at creation, so the
    // expected 0644 shows that it is applied in full.
    mode_t old = ::umask(077);
    EXPECT_TRUE(platform::WriteFileAtomic(dir / "plain.txt", std::string_view("x")));
    ::umask(022);
    // The old file is 0644 and the umask would allow that, so ending at 0600 shows that the mode
    // comes from the call and not from the file being replaced.
    WriteBytes(dir / "secret.txt", {'x'});
    ::chmod((dir / "secret.txt").c_str(), 0644);
    // EXPECT and not ASSERT, since a failing ASSERT would return from the test with the
    // process-wide umask still changed.
    EXPECT_TRUE(platform::WriteFileAtomic(dir / "secret.txt", std::string_view("y"), nullptr, 0600));
    ::umask(old);
    EXPECT_EQ(ModeOf(dir / "plain.txt"), 0644u);
    EXPECT_EQ(ModeOf(dir / "secret.txt"), 0600u);
}

TEST(AtomicFileTest, FailuresReportAndLeaveNoTemporary) {
    TempDir dir;
    WriteBytes(dir / "file", {'f'});
    fs::create_directories(dir / "folder" / "inside");
    struct Case {
        fs::path path;
    } cases[] = {
        {dir / "missing" / "a.txt"},  // no such folder
        {dir / "file" / "a.txt"},     // the parent is a file, which fails for root too
        {dir / "folder"},             // a folder cannot be replaced by a file
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::WriteFileAtomic(c.path, std::string_view("data"), &error)) << c.path;
        // The message has to name the path the caller asked for. The name of a temporary beside it
        // would not match.
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    }
    EXPECT_EQ(Read(dir / "file"), "f");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"file", "folder"}));
    // The refused target keeps what it held: the folder is neither emptied nor moved away.
    EXPECT_EQ(Names(dir / "folder"), (std::vector<std::string>{"inside"}));
}

// A write that fails half-way (here: the file-size limit, which holds for root
// as well) must keep the old file whole.
TEST(AtomicFileTest, WriteFailingHalfWayKeepsTheOldContent) {
    TempDir dir;
    WriteBytes(dir / "turn.dat", {'o', 'l', 'd'});
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the size limit raises SIGXFSZ, whose default action ends the process. Ignored, it
    // lets the write fail with an error that can be reported.
    auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, because a process may raise that again up to the hard limit
    // without privilege. With 16 bytes allowed and 1000 to write, the failure comes after writing
    // has begun.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The result is kept and checked only after the limit and the signal handler are back, so that
    // the test's own output does not run under the 16-byte limit.
    bool written = platform::WriteFileAtomic(dir / "turn.dat", std::string(1000, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(dir / "turn.dat"), "old");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"turn.dat"}));
}

TEST(AtomicFileTest, CreateNeverReplaces) {
    TempDir dir;
    const std::uint8_t first[] = {1, 2};
    const std::uint8_t second[] = {3};
    // Starts as the opposite of the expected answer, so the check below passes only if the call
    // sets it.
    bool existed = true;
    ASSERT_TRUE(platform::CreateFileAtomic(dir / "key", first, &existed, nullptr, 0600));
    EXPECT_FALSE(existed);
    EXPECT_EQ(ModeOf(dir / "key"), 0600u);
    std::string error;
    EXPECT_FALSE(platform::CreateFileAtomic(dir / "key", second, &existed, &error, 0600));
    EXPECT_TRUE(existed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(dir / "key"), (std::vector<std::uint8_t>{1, 2}));
    // existed is still true from the call before. A failure for another reason must reset it,
    // since both failures return false and this flag is what tells them apart.
    EXPECT_FALSE(platform::CreateFileAtomic(dir / "none" / "key", second, &existed));
    EXPECT_FALSE(existed);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"key"}));
}

void WriteText(const fs::path& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The names in the first list have a leading dot, a file name, ".tmp-" and exactly six letters or
// digits. The ".tmp-" names in the second list each break one part of that: four characters, no
// leading dot, seven characters, a hyphen among the six, no file name before ".tmp-". The write to
// map.dat also clears leftovers of other targets, so one write tidies the whole folder.
TEST(AtomicFileTest, TemporariesOfAKilledWriteGoAtTheNextWriteAndNothingElseDoes) {
    TempDir dir;
    // Left by writes that were killed: removed.
    const std::vector<std::string> ours = {".map.dat.tmp-Ab3dE9", ".Order7.txt.tmp-000000", ".x.tmp-zzzzzz"};
    // Look-alikes that the program never makes: kept.
    const std::vector<std::string> theirs = {
        ".map.dat.tmp-Ab3d", "map.dat.tmp-Ab3dE9", ".map.dat.tmp-Ab3dE9x", ".map.dat.tmp-Ab3-E9",
        ".tmp-Ab3dE9",       ".bashrc.backup",     ".map.dat.XXXXXX"};
    for (const std::string& name : ours) WriteText(dir / name, "half");
    for (const std::string& name : theirs) WriteText(dir / name, "keep");
    fs::create_directory(dir / ".dir.tmp-abcdef");  // a folder of that name is not ours
    // The link's name fits the pattern, but it is not a regular file, so both it and its target
    // stay.
    fs::create_symlink(dir / "target", dir / ".link.tmp-abcdef");
    WriteText(dir / "target", "t");

    ASSERT_TRUE(platform::WriteFileAtomic(dir / "map.dat", std::string_view("new")));

    std::vector<std::string> expected = theirs;
    expected.insert(expected.end(), {".dir.tmp-abcdef", ".link.tmp-abcdef", "map.dat", "target"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir.path()), expected);
    // IsTemporaryName sees only the name. The folder and the link are left out of both loops
    // because their names do fit and it is their type that spares them.
    for (const std::string& name : ours) EXPECT_TRUE(platform::IsTemporaryName(name)) << name;
    for (const std::string& name : theirs) EXPECT_FALSE(platform::IsTemporaryName(name)) << name;
}

TEST(AtomicFileTest, BatchReplacesItsFilesOnlyWhenCommitted) {
    TempDir dir;
    WriteText(dir / "a", "old a");
    WriteText(dir / "b", "old b");
    {
        // WriteFileAtomic is not handed the batch: having one open for the folder is enough to
        // make writes there wait as temporaries until Commit. Leaving the scope without Commit
        // drops them.
        platform::AtomicWriteBatch batch(dir.path());
        ASSERT_TRUE(platform::WriteFileAtomic(dir / "a", std::string_view("new a")));
        ASSERT_TRUE(platform::WriteFileAtomic(dir / "b", std::string_view("new b")));
        EXPECT_EQ(Read(dir / "a"), "old a");  // a later write into the folder keeps the batch's temporaries
        // Two targets that still hold their old content, plus one waiting temporary for each.
        EXPECT_EQ(Names(dir.path()).size(), 4u);
    }
    EXPECT_EQ(Read(dir / "a"), "old a");
    EXPECT_EQ(Read(dir / "b"), "old b");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a", "b"}));

    platform::AtomicWriteBatch batch(dir.path());
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "a", std::string_view("first")));
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "b", std::string_view("new b")));
    // A second write to a target already in the batch supersedes the first, so Commit leaves "new
    // a" and no temporary holding "first".
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "a", std::string_view("new a")));
    ASSERT_TRUE(batch.Commit());
    EXPECT_EQ(Read(dir / "a"), "new a");
    EXPECT_EQ(Read(dir / "b"), "new b");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a", "b"}));
    // Closed: the next write replaces at once.
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "b", std::string_view("later")));
    EXPECT_EQ(Read(dir / "b"), "later");
}

// What a batch killed at each stage leaves, and what the repair makes of it.
TEST(AtomicFileTest, RepairFinishesACompleteJournalAndDropsTheRest) {
    // The end line of the journal decides: without it the old contents stand and the temporaries
    // are dropped, with it the moves are carried through. Either both files change or neither
    // does, at each stage listed.
    struct Case {
        const char* what;
        bool journal, complete, firstRenamed;
        const char* a;
        const char* b;
    } cases[] = {
        {"killed before the journal", false, false, false, "old a", "old b"},
        {"killed inside the journal", true, false, false, "old a", "old b"},
        {"killed before the renames", true, true, false, "new a", "new b"},
        {"killed between the renames", true, true, true, "new a", "new b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteText(dir / "a", "old a");
        WriteText(dir / "b", "old b");
        WriteText(dir / ".a.tmp-AAAAAA", "new a");
        WriteText(dir / ".b.tmp-BBBBBB", "new b");
        // The first source is then gone while a already holds the new content, so repair has to
        // take a missing source as a move already done and go on to the second.
        if (c.firstRenamed) fs::rename(dir / ".a.tmp-AAAAAA", dir / "a");
        // One line per move: source, target and an optional place for the old target, separated by
        // tabs. The 20 bytes of the cut journal are the 8 of the header line and 12 of the 13 in
        // the first source name, so it has neither a whole move nor the end line.
        const std::string journal = "moves 1\n.a.tmp-AAAAAA\ta\t\n.b.tmp-BBBBBB\tb\t\nend\n";
        if (c.journal) WriteText(dir / ".moves", c.complete ? journal : journal.substr(0, 20));

        platform::RepairFolder(dir.path());

        EXPECT_EQ(Read(dir / "a"), c.a);
        EXPECT_EQ(Read(dir / "b"), c.b);
        // The journal goes as well, so that a later repair does not replay it.
        EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a", "b"}));
    }
}

TEST(AtomicFileTest, JournalMovesNothingOutsideItsFolder) {
    TempDir dir;
    fs::create_directories(dir / "game");
    WriteText(dir / "victim", "mine");
    WriteText(dir / "game" / "x", "x");
    WriteText(dir / "game" / ".x.tmp-AAAAAA", "temp");
    const std::string victim = (dir / "victim").string();
    // In each line at least one path leads out of game, and the fifth does so in its third field
    // alone, so all three fields need checking.
    const std::string lines[] = {
        "x\t../victim\t\n",                                                  // climbs out
        victim + "\tx\t\n",                                                  // takes a file from elsewhere
        "x\t" + victim + "\t\n",                                             // puts one elsewhere
        (dir / "game" / ".x.tmp-AAAAAA").string() + "\t" + victim + "\t\n",  // a temporary of another file
        "x\ty\t../victim\n",                                                 // puts one aside elsewhere
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::vector<platform::FileMove> moves;
        // Header and end line are complete, so the refusal is due to the paths and not to a
        // journal cut short.
        WriteText(dir / "game" / ".moves", "moves 1\n" + line + "end\n");
        EXPECT_FALSE(platform::ReadMoveJournal(dir / "game" / ".moves", dir / "game", moves));
    }
    // The last refused journal is still in place. Repair removes it, drops the temporary and
    // leaves x alone, although the line named x as a source.
    platform::RepairFolder(dir / "game");
    EXPECT_EQ(Read(dir / "victim"), "mine");
    EXPECT_EQ(Read(dir / "game" / "x"), "x");
    EXPECT_EQ(Names(dir / "game"), (std::vector<std::string>{"x"}));
}

TEST(AtomicFileTest, JournalReadsBackWhatWasWritten) {
    TempDir dir;
    // The first move also sets aside what stood at Turn7, while the others leave that field empty.
    // The third lies outside the base and is still accepted: its source is a temporary of the very
    // file it replaces, in the same folder, unlike the refused journal line that aimed one at a
    // different file.
    const std::vector<platform::FileMove> moves = {
        {dir / ".import" / "Turn7", dir / "Turn7", dir / ".import" / "replaced" / "0"},
        {dir / ".import" / "legend.dat", dir / "legend.dat", {}},
        {"/elsewhere/.Order7.txt.tmp-abcdef", "/elsewhere/Order7.txt", {}},
    };
    ASSERT_TRUE(platform::WriteMoveJournal(dir / "moves", dir.path(), moves));
    std::vector<platform::FileMove> read;
    ASSERT_TRUE(platform::ReadMoveJournal(dir / "moves", dir.path(), read));
    EXPECT_EQ(read, moves);
}

// Paths are normalised and then compared by whole components: /g/game/a/../b is stored as b, while
// /g/gamer/x shares only its leading characters with /g/game and stays absolute. A path that is
// the base itself or leads above it, such as /g/game/.., is stored exactly as given. A trailing
// slash survives.
TEST(AtomicFileTest, JournalKeepsPathsBelowItsBaseRelativeAndTheRestAsTheyStand) {
    TempDir dir;
    struct Case {
        const char* base;
        const char* path;
        const char* stored;
    };
    const Case cases[] = {
        {"/g/game", "/g/game/Turn7", "Turn7"},
        {"/g/game", "/g/game/.import/Bitmaps/a.bmp", ".import/Bitmaps/a.bmp"},
        {"/g/game", "/g/game//a/b", "a/b"},
        {"/g/game", "/g/game/a/./b", "a/b"},
        {"/g/game", "/g/game/a/../b", "b"},
        {"/g/game", "/g/game/a/", "a/"},
        {"/g/game", "/g/game/..", "/g/game/.."},
        {"/g/game", "/g/game", "/g/game"},
        {"/g/game", "/g/gamer/x", "/g/gamer/x"},
        {"/g/game/", "/g/game/x", "x"},
        {"/g/./game", "/g/game/x", "x"},
        {"game", "game/Turn7", "Turn7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " " + c.path);
        // The same path serves as source and target, so one line shows both fields converted
        // alike, with the empty third field after the second tab.
        const std::vector<platform::FileMove> moves = {{c.path, c.path, {}}};
        ASSERT_TRUE(platform::WriteMoveJournal(dir / "moves", c.base, moves, false));
        EXPECT_EQ(Read(dir / "moves"), std::string("moves 1\n") + c.stored + "\t" + c.stored + "\t\nend\n");
    }
}

}  // namespace
