/*
 * Checks CNoteFile, which keeps short texts under short keys in a file of fixed 261-byte records.
 * Most tests write the file as raw bytes, call ReadNote or WriteNote and compare the whole file
 * afterwards, so stray changes to other records are caught too. The last test uses the single-note
 * path as the measure for PutNotes, which applies many notes to bytes in memory.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/events/CNoteFile.h"

namespace {

struct Note {
    std::string key, text;
};

// Note records as the file holds them: the key at 0, the text at 4, zero-filled to 261.
std::vector<std::uint8_t> NoteBytes(const std::vector<Note>& notes) {
    // The key field has 4 bytes, three characters and a zero; the text field has the other 257,
    // 256 characters and a zero.
    RecordBuilder file(261);
    for (const Note& n : notes) file.Record().Text(0, n.key).Text(4, n.text);
    return file.Bytes();
}

std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "def" occurs twice so that the tests can tell the first match from a later one.
const std::vector<Note> kThree = {{"abc", "a legend of some length"}, {"def", "old"}, {"def", "second def"}};

class NoteFileTest : public ::testing::Test {
protected:
    // The order of these members matters: path is built from dir, and notes from path.
    TempDir dir;
    ScriptedMessages messages;
    std::filesystem::path path = dir / "notes.dat";
    CNoteFile notes{path};
};

TEST_F(NoteFileTest, ReadAnswersTheFirstRecordOfTheKey) {
    WriteBytes(path, NoteBytes(kThree));
    // "ab" must not match "abc": keys are compared whole, not as prefixes.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "a legend of some length"}, {"def", "old"}, {"xyz", ""}, {"ab", ""}, {"", ""},
    };
    for (auto [key, text] : cases) EXPECT_EQ(notes.ReadNote(key), text) << key;
    EXPECT_TRUE(messages.Empty());
}

TEST_F(NoteFileTest, ReadOfAMissingFileIsEmptyWithoutMessage) {
    EXPECT_EQ(notes.ReadNote("abc"), "");
    EXPECT_TRUE(messages.Empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(NoteFileTest, WriteReplacesTheFirstRecordOfTheKeyInPlace) {
    // The empty text blanks the record but does not remove it, so the file keeps its length and
    // the second "def" stays hidden behind the first.
    for (const char* text : {"new", ""}) {
        WriteBytes(path, NoteBytes(kThree));
        // WriteNote takes the text first and the key second, the reverse of the order in Note.
        ASSERT_TRUE(notes.WriteNote(text, "def"));
        EXPECT_EQ(ReadBytes(path), NoteBytes({kThree[0], {"def", text}, kThree[2]})) << text;
        EXPECT_EQ(notes.ReadNote("def"), text);
    }
    EXPECT_TRUE(messages.Empty());
}

TEST_F(NoteFileTest, WriteAppendsANewKeyAtTheEnd) {
    WriteBytes(path, NoteBytes(kThree));
    ASSERT_TRUE(notes.WriteNote("fresh", "ghi"));
    EXPECT_EQ(ReadBytes(path), Concat(NoteBytes(kThree), NoteBytes({{"ghi", "fresh"}})));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(NoteFileTest, WriteCreatesAMissingFileWithOneRecord) {
    ASSERT_TRUE(notes.WriteNote("first", "abc"));
    EXPECT_EQ(ReadBytes(path), NoteBytes({{"abc", "first"}}));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(NoteFileTest, WriteIntoAMissingFolderFailsWithItsMessage) {
    CNoteFile nowhere(dir / "no such folder" / "notes.dat");
    EXPECT_FALSE(nowhere.WriteNote("text", "abc"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error, CNoteFile::WriteNote - can't create file."});
}

// "abcd" is stored as "abc". The second write must shorten the key before it searches; otherwise
// it would find no match and append a second record.
TEST_F(NoteFileTest, AKeyTooLongForItsFieldIsFoundAgainAsStored) {
    ASSERT_TRUE(notes.WriteNote("one", "abcd"));
    ASSERT_TRUE(notes.WriteNote("two", "abcd"));
    EXPECT_EQ(ReadBytes(path), NoteBytes({{"abc", "two"}}));
    EXPECT_EQ(notes.ReadNote("abcd"), "two");
}

TEST_F(NoteFileTest, ALongTextIsStoredAsItsFirst256Characters) {
    std::string text(300, 'x');
    // Changing letters show which part was kept; with a row of equal ones, only the length could
    // be checked.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(notes.WriteNote(text, "abc"));
    EXPECT_EQ(ReadBytes(path), NoteBytes({{"abc", text.substr(0, 256)}}));
    EXPECT_EQ(notes.ReadNote("abc"), text.substr(0, 256));
}

TEST_F(NoteFileTest, ADamagedRecordIsReportedAndNothingIsWritten) {
    const auto whole = NoteBytes({{"abc", "kept"}});
    const struct {
        std::size_t tail;  // bytes of a record cut short after the whole one
        const char* writeMessage;
    } cases[] = {
        {2, "Error, CNoteFile::WriteNote() - wrong data in notes.dat ."},
        {100, "CNoteFile::WriteNote - wrong data in file."},
    };
    for (const auto& c : cases) {
        const auto tail = RecordBuilder(c.tail).Record().Text(0, "de").Bytes();
        const auto damaged = Concat(whole, tail);
        WriteBytes(path, damaged);
        messages.Clear();

        // A key found before the damage is read and rewritten as usual.
        EXPECT_EQ(notes.ReadNote("abc"), "kept");
        ASSERT_TRUE(notes.WriteNote("changed", "abc"));
        EXPECT_EQ(ReadBytes(path), Concat(NoteBytes({{"abc", "changed"}}), tail));
        EXPECT_TRUE(messages.Empty()) << c.tail;

        // An absent key forces the search into the damaged tail. The write must then fail without
        // appending, as a record placed after the fragment would be out of step with the 261-byte
        // grid.
        WriteBytes(path, damaged);
        EXPECT_EQ(notes.ReadNote("xyz"), "");
        EXPECT_FALSE(notes.WriteNote("lost?", "xyz"));
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"CNoteFile::ReadNote() - wrong data in file.", c.writeMessage}))
            << c.tail;
        EXPECT_EQ(ReadBytes(path), damaged);
    }
}

// Many notes stored at once end as the same notes written one by one would end,
// on whole files and on damaged ones.
TEST_F(NoteFileTest, ManyNotesAtOnceEqualOneWriteEach) {
    const std::vector<CNoteFile::Note> batch = {
        {"def", "replaces the first def"},
        {"new", "appended"},
        {"new", "replaces what was appended"},
        {"ab", "a shorter key"},
        {"abcd", "stored under abc"},
        {"zzz", std::string(300, 'z')},
        {"", "an empty key"},
        {"def", "def once more"},
    };
    const auto whole = NoteBytes(kThree);
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"empty file", {}},
        {"whole records", whole},
        {"key cut short", Concat(whole, RecordBuilder(2).Record().Text(0, "de").Bytes())},
        {"text cut short under a key of the notes",
         Concat(whole, RecordBuilder(100).Record().Text(0, "new").Bytes())},
        {"text cut short under another key",
         Concat(whole, RecordBuilder(100).Record().Text(0, "qqq").Bytes())},
        {"text cut short under the last key", Concat(whole, RecordBuilder(9).Record().Text(0, "").Bytes())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Growing prefixes of the batch are tried, each from a fresh file, so a difference points
        // to the note that caused it. With three notes, for example, the second "new" must replace
        // the record the first one appended.
        for (std::size_t count = 1; count <= batch.size(); ++count) {
            // Hides the fixture's notes member, which is why the loop below makes its own
            // CNoteFile.
            const std::span<const CNoteFile::Note> notes(batch.data(), count);
            WriteBytes(path, c.file);
            messages.Clear();
            bool oneByOne = true;
            for (const CNoteFile::Note& note : notes) {
                // Stops at the first failure, so the messages collected are those of a single
                // failed write.
                if (!(oneByOne = CNoteFile(path).WriteNote(note.text, note.key))) break;
            }
            const std::vector<std::string> shown = messages.Texts();

            messages.Clear();
            platform::Bytes data = c.file;
            EXPECT_EQ(CNoteFile::PutNotes(data, notes), oneByOne) << count;
            EXPECT_EQ(messages.Texts(), shown) << count;
            // After a failure only the result and the messages are compared, since earlier notes
            // of the batch may already be in the file on disk.
            if (oneByOne) {
                EXPECT_EQ(data, ReadBytes(path)) << count;
            }
        }
    }
}

}  // namespace
