#include "model/collections/RecordFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ScriptedMessages.h"
#include "TempDir.h"

namespace {

ino_t InodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

platform::Bytes Records(std::uint8_t first, std::size_t count) {
    platform::Bytes bytes(count * 4, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

// A file that already holds the bytes is left as it stands (the rename of a
// rewrite would give it a new inode); other bytes replace it.
TEST(RecordFilesTest, WritingTheBytesAFileHoldsLeavesItAlone) {
    TempDir folder;
    ScriptedMessages messages;
    const std::filesystem::path file = folder / "cityall.dat";
    ASSERT_TRUE(WriteRecordBytes(file, Records(1, 3)));
    const ino_t written = InodeOf(file);
    ASSERT_NE(written, 0u);

    EXPECT_TRUE(WriteRecordBytes(file, Records(1, 3)));
    EXPECT_EQ(InodeOf(file), written);

    for (const platform::Bytes& other : {Records(2, 3), Records(1, 2), platform::Bytes()}) {
        EXPECT_TRUE(WriteRecordBytes(file, other));
        platform::Bytes read;
        ASSERT_EQ(platform::ReadWholeFile(file, read), platform::FileStatus::Ok);
        EXPECT_EQ(read, other);
    }
    EXPECT_TRUE(messages.Empty());
}

}  // namespace
