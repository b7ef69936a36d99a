/*
 * Checks the reading and writing of little-endian fields at given offsets in byte buffers, and the
 * splitting of a file into records of equal size. A reference record comes from a separate
 * builder, so reader and writer are each held against it and not merely against each other. The
 * tests also fix the behaviour at the edges: reads past the end give zero or an empty text, writes
 * past the end grow the buffer, and a file cut short still shows the bytes of its last record.
 */
#include "platform/ByteCodec.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include "RecordBuilder.h"
#include "TempDir.h"

using platform::ByteReader;
using platform::Bytes;
using platform::ByteWriter;
using platform::FileStatus;
using platform::RecordFile;

namespace {

// One 19-byte record whose fields sit at odd offsets, written by the independent builder.
Bytes OddOffsetRecord() {
    // The fields fill the 19 bytes without gaps: 1 byte at 0, 2 at 1, 2 at 3, 4 at 5, 4 at 9, 4 at
    // 13 and 2 at 17. A reader or writer that relied on aligned access would not fit this layout.
    RecordBuilder b(19);
    b.Record()
        .U8(0, 0xFE)
        .U16(1, 0xBEEF)
        .I16(3, -2)
        .U32(5, 0xDEADBEEF)
        .I32(9, -123456789)
        .F32(13, -1.5f)
        .Text(17, "A");
    return b.Bytes();
}

TEST(ByteReaderTest, ReadsLittleEndianFieldsAtOddOffsets) {
    Bytes bytes = OddOffsetRecord();
    ByteReader r(bytes);
    EXPECT_EQ(r.u8(0), 0xFE);
    // The same bytes are read with both signs: 0xFE is 254 - 256 = -2, and further down the pair
    // FE FF gives -2 as i16 and 0xFFFE as u16.
    EXPECT_EQ(r.i8(0), -2);
    EXPECT_EQ(r.u16(1), 0xBEEF);
    EXPECT_EQ(r.i16(1), static_cast<std::int16_t>(0xBEEF));
    EXPECT_EQ(r.i16(3), -2);
    EXPECT_EQ(r.u16(3), 0xFFFE);
    EXPECT_EQ(r.u32(5), 0xDEADBEEFu);
    EXPECT_EQ(r.i32(9), -123456789);
    EXPECT_EQ(r.f32(13), -1.5f);
    EXPECT_EQ(r.text(17, 2), "A");
}

TEST(ByteReaderTest, FieldsReachingPastTheBytesReadAsZero) {
    const Bytes bytes = {1, 2, 3, 4, 5};
    ByteReader r(bytes);
    // Bytes 1 to 4 are the last place where four bytes fit. From offset 2 one is lacking, and the
    // whole field reads as zero instead of being put together from the three that remain.
    EXPECT_EQ(r.u32(1), 0x05040302u);
    EXPECT_EQ(r.u32(2), 0u);
    EXPECT_EQ(r.u16(4), 0u);
    EXPECT_EQ(r.u8(5), 0u);
    // Offset plus width would wrap round to 3 here and look in range, so the bounds check must not
    // rest on that sum.
    EXPECT_EQ(r.u32(static_cast<std::size_t>(-1)), 0u);
    EXPECT_EQ(ByteReader().u8(0), 0u);
}

TEST(ByteReaderTest, TextFieldsEndAtNulOrWidthOrBytes) {
    // Texts with an inner NUL are built with an explicit length, since a plain literal would end
    // at the NUL.
    struct Case {
        std::string bytes;
        std::size_t offset, width;
        std::string expected;
    } cases[] = {
        {std::string("abc\0xyz", 7), 0, 7, "abc"},
        {"abcdefgh", 0, 4, "abcd"},   // no NUL: the field ends at its width
        {"abcdefgh", 6, 8, "gh"},     // the bytes end before the width
        {"abcdefgh", 8, 4, ""},
        {"abcdefgh", 20, 4, ""},
        {std::string("\0bc", 3), 0, 3, ""},
        {"\xC4\xD6\xDC", 0, 3, "\xC4\xD6\xDC"},  // 8-bit bytes pass unchanged
    };
    for (const Case& c : cases) {
        ByteReader r(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(r.text(c.offset, c.width), c.expected) << c.bytes << " @" << c.offset;
    }
}

TEST(ByteReaderTest, SubReaderIsBoundedByItsWidth) {
    const Bytes bytes = {1, 2, 3, 4, 5, 6};
    // Offsets count from the sub-reader's own start, so u16(0) takes bytes 2 and 3 of the whole,
    // 03 04. A width past the end is cut to what is left, and a start past the end gives an empty
    // reader.
    ByteReader sub = ByteReader(bytes).sub(2, 2);
    EXPECT_EQ(sub.size(), 2u);
    EXPECT_EQ(sub.u16(0), 0x0403);
    EXPECT_EQ(sub.u8(2), 0u);  // byte 4 of the whole lies outside the sub-reader
    EXPECT_EQ(ByteReader(bytes).sub(4, 10).size(), 2u);
    EXPECT_EQ(ByteReader(bytes).sub(9, 1).size(), 0u);
}

TEST(ByteWriterTest, WritesWhatTheBuilderWrites) {
    Bytes written;
    ByteWriter w(written);
    w.reserve(19);
    w.u8(0, 0xFE);
    w.u16(1, 0xBEEF);
    w.i16(3, -2);
    w.u32(5, 0xDEADBEEF);
    w.i32(9, -123456789);
    w.f32(13, -1.5f);
    w.text(17, 2, "A");
    // Comparing whole buffers also catches a wrong length, which reading back field by field could
    // miss.
    EXPECT_EQ(written, OddOffsetRecord());
}

// A written text field ends in a NUL even when the text would fill it: width 5 takes at most four
// characters and width 1 takes none. The reader is more lenient and accepts a field filled to its
// last byte.
TEST(ByteWriterTest, TextIsTruncatedToWidthMinusOneAndZeroFilled) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string expected;  // the whole field
    } cases[] = {
        {"ab", 5, std::string("ab\0\0\0", 5)},
        {"abcd", 5, std::string("abcd\0", 5)},
        {"abcde", 5, std::string("abcd\0", 5)},
        {"abcdefgh", 5, std::string("abcd\0", 5)},
        {"", 3, std::string("\0\0\0", 3)},
        {"x", 1, std::string("\0", 1)},
    };
    for (const Case& c : cases) {
        // For width 5 the buffer has 7 bytes and the field covers 1 to 5. The 0xAA fill shows
        // whether the bytes behind a short text are really cleared.
        Bytes out(c.width + 2, 0xAA);  // old contents, with a guard byte on each side
        ByteWriter(out, 1).text(0, c.width, c.text);
        EXPECT_EQ(std::string(out.begin() + 1, out.end() - 1), c.expected) << c.text << "/" << c.width;
        EXPECT_EQ(out.front(), 0xAA);
        EXPECT_EQ(out.back(), 0xAA);
    }
}

TEST(ByteWriterTest, GrowsTheBufferWithZerosFromItsBase) {
    Bytes out = {9, 9};
    ByteWriter w(out, 2);
    // Offset 3 counted from base 2 is index 5, so the buffer grows to 6 bytes with zeros at 2 to
    // 4.
    w.u8(3, 7);
    EXPECT_EQ(out, (Bytes{9, 9, 0, 0, 0, 7}));
    // Also counted from the base: 2 + 8 = 10.
    w.reserve(8);
    EXPECT_EQ(out.size(), 10u);
    EXPECT_EQ(out[9], 0);
}

TEST(RecordFileTest, CountsWholeRecordsAndReportsTheRecordCutShort) {
    TempDir dir;
    RecordBuilder b(6);
    b.Record().U16(0, 1).Text(2, "abcd");
    b.Record().U16(0, 2).Text(2, "ef");
    b.Record().U16(0, 3).Text(2, "gh");
    // Three records of 6 bytes less 2 leave 16: two whole ones and 4 trailing bytes.
    b.Cut(2);
    b.WriteTo(dir / "groups.dat");

    RecordFile file;
    ASSERT_EQ(platform::ReadRecordFile(dir / "groups.dat", 6, file), FileStatus::Ok);
    EXPECT_EQ(file.count(), 2u);
    EXPECT_TRUE(file.partial());
    EXPECT_EQ(file.trailing(), 4u);
    EXPECT_EQ(file.record(0).u16(0), 1);
    EXPECT_EQ(file.record(0).text(2, 4), "abcd");
    EXPECT_EQ(file.record(1).text(2, 4), "ef");
    // The record cut short shows only the bytes it has; nothing beyond the file is read.
    ByteReader cut = file.record(2);
    EXPECT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut.u16(0), 3);
    // The field needs four bytes and the cut record has two left at this offset, so it reads as
    // zero.
    EXPECT_EQ(cut.u32(2), 0u);
    EXPECT_EQ(file.record(3).size(), 0u);
    // Multiplied by the record size this index overflows, so it has to be refused as an index and
    // not by the offset worked out from it.
    EXPECT_EQ(file.record(static_cast<std::size_t>(-1)).size(), 0u);
}

TEST(RecordFileTest, WholeRecordsOnlyAndEmptyFile) {
    TempDir dir;
    RecordBuilder b(4);
    b.Record().U32(0, 11);
    b.Record().U32(0, 22);
    b.WriteTo(dir / "a.dat");
    WriteBytes(dir / "empty.dat", {});

    RecordFile file;
    ASSERT_EQ(platform::ReadRecordFile(dir / "a.dat", 4, file), FileStatus::Ok);
    EXPECT_EQ(file.count(), 2u);
    EXPECT_FALSE(file.partial());
    EXPECT_EQ(file.record(1).u32(0), 22u);
    EXPECT_EQ(file.record(2).size(), 0u);

    // The same object is read into again, so the two records of a.dat must be gone.
    ASSERT_EQ(platform::ReadRecordFile(dir / "empty.dat", 4, file), FileStatus::Ok);
    EXPECT_EQ(file.count(), 0u);
    EXPECT_FALSE(file.partial());
}

TEST(RecordFileTest, MissingFileAndFolderInsteadOfFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.dat");
    WriteBytes(dir / "plain", {1});
    // A pipe with no writer: refused at once, not waited on.
    ASSERT_EQ(::mkfifo((dir / "pipe.dat").c_str(), 0600), 0);
    // A path that runs through a plain file counts as Missing, like a name that is not there.
    // Something that exists but is no regular file is an Error.
    struct Case {
        std::filesystem::path path;
        FileStatus status;
    } cases[] = {
        {dir / "nothing.dat", FileStatus::Missing},
        {dir / "plain" / "below.dat", FileStatus::Missing},
        {dir / "folder.dat", FileStatus::Error},
        {dir / "pipe.dat", FileStatus::Error},
    };
    for (const Case& c : cases) {
        RecordFile file;
        // Old data of exactly one 3-byte record: unless the failed read clears it, a record would
        // still be counted.
        file.data = {1, 2, 3};
        std::string error;
        EXPECT_EQ(platform::ReadRecordFile(c.path, 3, file, &error), c.status) << c.path;
        EXPECT_EQ(file.count(), 0u) << c.path;
        // A missing file is an ordinary result and leaves the message empty, while Error has to
        // fill it in.
        EXPECT_EQ(error.empty(), c.status != FileStatus::Error) << c.path;
    }
}

}  // namespace
