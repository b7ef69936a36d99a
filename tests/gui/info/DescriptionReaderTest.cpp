/*
 * Checks how ReadDescription picks one text out of a file of head-plus-text records, using byte
 * images built in memory and written to the turn or game folder. The cases pin down which record
 * wins when a key repeats, how exactly keys are compared, and which broken files give Damaged
 * rather than NotFound. An image has to be on disk before the read, and a later image under the
 * same name takes the place of the earlier one.
 */
#include "ui/info/DescriptionReader.h"

#include <gtest/gtest.h>

#include "InfoWorld.h"

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;
using S = DescriptionStatus;
using M = DescriptionMatch;

// One row of the table. The text is compared for failures too, so NotFound and Damaged rows also
// demand an empty text.
struct ReaderCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* code;
    M match;
    S status;
    const char* text;
};

// A head whose stated length runs past the end of the file.
std::vector<std::uint8_t> Overlong(const std::vector<std::uint8_t>& before, const std::string& key,
                                   std::uint32_t length) {
    // The head is built by hand because Descriptions writes the true text length. Two bytes follow
    // it, so a stated length above 2 overruns the file.
    std::vector<std::uint8_t> bytes = before;
    RecordBuilder head(12);
    head.Record().Text(0, key).U32(8, length);
    bytes.insert(bytes.end(), head.Bytes().begin(), head.Bytes().end());
    bytes.insert(bytes.end(), {'a', 'b'});
    return bytes;
}

class DescriptionReaderTest : public InfoWorld {};

TEST_F(DescriptionReaderTest, FindsTextsOfDescrptRecords) {
    const Records twice{{"w1", "first"}, {"a1", "armour"}, {"w1", "second"}};
    std::vector<std::uint8_t> cut = Descriptions({{"w1", "sword"}});
    // 12 head bytes and 5 text bytes make 17; cut to 14, only "sw" is left of the text.
    cut.resize(cut.size() - 5 + 2);  // the head promises 5 bytes, 2 follow
    std::vector<std::uint8_t> shortHead = Descriptions({{"a1", "x"}});
    // Five bytes cannot hold a 12-byte head, so NotFound is expected although they begin with the
    // wanted key.
    shortHead.insert(shortHead.end(), {'w', '1', 0, 0, 0});
    // Eight key bytes without a NUL: compared as eight bytes, never further.
    std::vector<std::uint8_t> fullKey = Descriptions({{"abcdefgh", "eight"}});
    // An overrun is damage only in a record whose key matches: "w1" with length 1000 gives Damaged
    // even though good "w1" records precede it, while "z1" with 0xFFFFFFFF still leaves "second"
    // as the last "w1".
    const ReaderCase cases[] = {
        {"first of two", Descriptions(twice), "w1", M::First, S::Found, "first"},
        {"last of two", Descriptions(twice), "w1", M::Last, S::Found, "second"},
        {"case matters", Descriptions(twice), "W1", M::First, S::NotFound, ""},
        {"prefix is not a key", Descriptions(twice), "w", M::First, S::NotFound, ""},
        {"eight-byte key", fullKey, "abcdefgh", M::First, S::Found, "eight"},
        {"eight-byte key is not longer", fullKey, "abcdefghi", M::First, S::NotFound, ""},
        {"empty text", Descriptions({{"w1", ""}}), "w1", M::First, S::Found, ""},
        {"length past the end", Overlong(Descriptions(twice), "z1", 1000), "z1", M::First, S::Damaged, ""},
        {"length past the end, last match", Overlong(Descriptions(twice), "w1", 1000), "w1", M::Last, S::Damaged,
         ""},
        {"short text", cut, "w1", M::First, S::Damaged, ""},
        {"other record runs past the end", Overlong(Descriptions(twice), "z1", 0xFFFFFFFF), "w1", M::Last,
         S::Found, "second"},
        {"short head ends the file", shortHead, "w1", M::First, S::NotFound, ""},
        {"empty file", {}, "w1", M::First, S::NotFound, ""},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(registry->m_strTurnDir / "descrpt.dat", c.bytes);
        const DescriptionResult r =
            ReadDescription(registry->m_strTurnDir, "descrpt.dat", kDescriptionRecord, c.code, c.match);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.text, c.text);
    }
}

TEST_F(DescriptionReaderTest, SurfaceRecordsPassOverEmptyTextsAndKeepTheirField) {
    const Records records{{"+1", ""}, {"+1", "plains"}, {"-1", "river"}, {"+1", "later"}, {"+1", ""}};
    WriteSurfaces(records);
    auto read = [&](const char* code, M match) {
        return ReadDescription(registry->m_strGameDir, "surface.dat", kSurfaceRecord, code, match);
    };
    EXPECT_EQ(read("+1", M::First).text, "plains");
    // The final "+1" record has no text, so the last match is the one before it.
    EXPECT_EQ(read("+1", M::Last).text, "later");
    EXPECT_EQ(read("-1", M::First).text, "river");
    // Four characters fill the whole code field, and a stored "+1" must not match as their
    // beginning.
    EXPECT_EQ(read("+1a2", M::First).status, S::NotFound);
    WriteSurfaces({{"+0", ""}});
    // Unlike descrpt.dat, where an empty text is Found, a surface code with nothing but empty
    // texts counts as absent.
    EXPECT_EQ(read("+0", M::First).status, S::NotFound);
    // A head of 64 bytes cut short ends the file.
    std::vector<std::uint8_t> bytes = Surfaces({{"+1", "plains"}});
    bytes.insert(bytes.end(), 40, 0);
    WriteBytes(registry->m_strGameDir / "surface.dat", bytes);
    EXPECT_EQ(read("+1", M::Last).text, "plains");
}

TEST_F(DescriptionReaderTest, MissingFileCannotBeOpenedAndLetterCaseOfTheNameIsFree) {
    // Has to come before the write below, while the turn folder is still empty.
    EXPECT_EQ(ReadDescription(registry->m_strTurnDir, "descrpt.dat", kDescriptionRecord, "w1", M::First).status,
              S::CannotOpen);
    WriteBytes(registry->m_strTurnDir / "DESCRPT.DAT", Descriptions({{"w1", "sword"}}));
    EXPECT_EQ(ReadDescription(registry->m_strTurnDir, "descrpt.dat", kDescriptionRecord, "w1", M::First).text,
              "sword");
}

}  // namespace
