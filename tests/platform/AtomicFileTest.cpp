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
    if (::stat(path.c_str(), &st) != 0) return ~0u;
    return st.st_mode & 07777;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, ReplacesTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    WriteBytes(dir / "order.txt", {'o', 'l', 'd', '\n'});
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "order.txt", std::string_view("new\r\n"), &error)) << error;
    EXPECT_EQ(Read(dir / "order.txt"), "new\r\n");
    const std::uint8_t bytes[] = {0, 1, 0xFF};
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "bin.dat", std::span<const std::uint8_t>(bytes), &error));
    EXPECT_EQ(ReadBytes(dir / "bin.dat"), (std::vector<std::uint8_t>{0, 1, 0xFF}));
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "empty.dat", std::string_view()));
    EXPECT_EQ(fs::file_size(dir / "empty.dat"), 0u);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"bin.dat", "empty.dat", "order.txt"}));
}

TEST(AtomicFileTest, AppliesTheModeWhateverTheUmask) {
    TempDir dir;
    mode_t old = ::umask(077);
    EXPECT_TRUE(platform::WriteFileAtomic(dir / "plain.txt", std::string_view("x")));
    ::umask(022);
    WriteBytes(dir / "secret.txt", {'x'});
    ::chmod((dir / "secret.txt").c_str(), 0644);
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
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    }
    EXPECT_EQ(Read(dir / "file"), "f");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"file", "folder"}));
    EXPECT_EQ(Names(dir / "folder"), (std::vector<std::string>{"inside"}));
}

// A write that fails half-way (here: the file-size limit, which holds for root
// as well) must keep the old file whole.
TEST(AtomicFileTest, WriteFailingHalfWayKeepsTheOldContent) {
    TempDir dir;
    WriteBytes(dir / "turn.dat", {'o', 'l', 'd'});
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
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
    bool existed = true;
    ASSERT_TRUE(platform::CreateFileAtomic(dir / "key", first, &existed, nullptr, 0600));
    EXPECT_FALSE(existed);
    EXPECT_EQ(ModeOf(dir / "key"), 0600u);
    std::string error;
    EXPECT_FALSE(platform::CreateFileAtomic(dir / "key", second, &existed, &error, 0600));
    EXPECT_TRUE(existed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(dir / "key"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_FALSE(platform::CreateFileAtomic(dir / "none" / "key", second, &existed));
    EXPECT_FALSE(existed);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"key"}));
}

}  // namespace
