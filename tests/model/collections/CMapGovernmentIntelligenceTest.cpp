/*
 * Compares two ways of storing government records in the history file intgvrn.dat. One path calls
 * AddAddIntelligenceAboutGovernment() per record and changes the file; the other passes the same
 * records to PutIntelligence(), which works on bytes in memory. Both start from the same content
 * and must agree in result, messages and, on success, final bytes.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CMapGovernment.h"

namespace {

class CMapGovernmentIntelligenceTest : public GameFolderFixture {
protected:
    static rec::Government Record(const std::string& id, std::uint32_t population,
                                  const std::string& nation) {
        return {.id = id, .nation = nation, .population = population};
    }
};

// Many records stored at once end as the same records stored one by one would
// end: over this turn's first entry of their id, else at the end.
TEST_F(CMapGovernmentIntelligenceTest, ManyRecordsAtOnceEqualOneStoreEach) {
    // Traced through the history of several turns, with turn 3 current: the first xyz of turn 3
    // becomes 10, then 50, and the second keeps 4. The entries new of turn 4 and old of turn 2 do
    // not match, so both ids are appended, and new goes from 20 to 30. Five entries become seven.
    const std::vector<rec::Government> batch = {
        Record("xyz", 10, "Over this turn's first xyz"), Record("new", 20, "Appended"),
        Record("new", 30, "Over the appended one"),      Record("old", 40, "Of an earlier turn only"),
        Record("xyz", 50, "Over xyz once more"),
    };
    const rec::Bytes whole = Records<rec::Intelligence>({{2, Record("old", 1, "Turn 2")},
                                                         {3, Record("xyz", 2, "Turn 3")},
                                                         {3, Record("qqq", 3, "Turn 3")},
                                                         {3, Record("xyz", 4, "Second of turn 3")},
                                                         {4, Record("new", 5, "Turn 4")}});
    const struct {
        const char* what;
        std::optional<rec::Bytes> file;  // none: the game has no history yet
    } cases[] = {
        {"no history", std::nullopt},
        {"empty history", rec::Bytes()},
        {"entries of several turns", whole},
        {"entry cut short", Records<rec::Intelligence>({{3, Record("xyz", 2, "")}}, 7)},
    };
    const std::filesystem::path path = GameFile("intgvrn.dat");
    std::filesystem::create_directories(path.parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the file, so nothing stored by the previous case remains.
        std::filesystem::remove(path);
        if (c.file) WriteBytes(path, *c.file);
        messages.Clear();
        // Holds the result of the last store tried; the loop ends at the first failure.
        bool oneByOne = true;
        for (const rec::Government& record : batch) {
            const rec::Bytes bytes = rec::RecordBytes(record);
            if (!(oneByOne =
                      model.m_MapGovernment.AddAddIntelligenceAboutGovernment(platform::ByteReader(bytes))))
                break;
        }
        const std::vector<std::string> shown = messages.Texts();

        messages.Clear();
        std::vector<rec::Bytes> bytes;
        for (const rec::Government& record : batch) bytes.push_back(rec::RecordBytes(record));
        std::vector<platform::ByteReader> readers;
        for (const rec::Bytes& record : bytes) readers.emplace_back(record);
        // A missing file and an empty one both start as empty bytes in memory.
        platform::Bytes history = c.file.value_or(rec::Bytes());
        EXPECT_EQ(CMapGovernment::PutIntelligence(history, registry->m_nTurnNumber, readers), oneByOne);
        EXPECT_EQ(messages.Texts(), shown);
        // After a failure only the result and the messages are compared, not the bytes.
        if (oneByOne) {
            EXPECT_EQ(history, ReadBytes(path));
        }
    }
}

}  // namespace
