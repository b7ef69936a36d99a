/*
 * Exercises the government collection against its three files: gvrnmnt.dat in the turn folder,
 * gvrnmnts.dat in the game folder, and the history intgvrn.dat. Reading the turn's file also sets
 * the player's id, while reading the game folder's list does not. WriteGovernment() saves the
 * foreign governments back to the game folder, and ReplaceGovernment() updates one government in
 * memory and records it in the history under the current turn. Several tests compare whole files
 * byte for byte, so record order and layout matter as much as the values.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CMapGovernment.h"

namespace {

// The two load messages tell the files apart: this one belongs to gvrnmnt.dat of the turn, the
// next to gvrnmnts.dat, whose name differs by a single s.
const char* const kOwnError = "Error CMapGovernment::InitMapGovernment().";
const char* const kForeignError = "Error CMapGovernment::InitMapGovernment() - wrong data in gvrnmnts.dat.";
const char* const kWriteError = "CMapGovernment::WriteGovernment() - Error. Can't open gvrnmnts.dat";
const char* const kCreateHistory =
    "CMapGovernment::AddAddIntelligenceAboutGovernment() - Error. Can't create intgvrn.dat";
const char* const kDamagedHistory =
    "Error CMapGovernment::AddAddIntelligenceAboutGovernment() - wrong data in intgvrn.dat.";

// The numbers all differ, so two fields read in the wrong order would show up. The negative
// citiesMoney also checks that the sign survives reading and writing.
const rec::Government kFull{.id = "xyz",
                            .email = "ruler@example.org",
                            .nation = "Xyzland",
                            .leader = "Queen X",
                            .ruler = "f",
                            .capital = "xyz17",
                            .citiesMoney = -1200,
                            .governmentMoney = 3400,
                            .population = 56000,
                            .peopleInUnits = 780,
                            .relation = "4",
                            .cities = 9,
                            .scienceLevel = 10,
                            .spyTrainingCost = 11,
                            .spySupportCost = 12,
                            .furtherValue = 0x01020304,
                            .caravans = 13,
                            .ships = 14,
                            .spies = 15,
                            .units = 16};

class CMapGovernmentTest : public GameFolderFixture {
protected:
    CMapGovernment& governments = model.m_MapGovernment;

    // Builds a short record in which population is the only number that can be chosen.
    static rec::Government Report(const std::string& id, std::uint32_t population,
                                  const std::string& nation) {
        return {.id = id, .nation = nation, .population = population};
    }
    // Passes a record through its encoded form, as ReplaceGovernment() takes a reader and not a
    // record. The bytes are a named local so that they outlive the call that reads them.
    bool Replace(const rec::Government& record) {
        rec::Bytes bytes = rec::RecordBytes(record);
        return governments.ReplaceGovernment(platform::ByteReader(bytes));
    }
    rec::Bytes History() { return ReadBytes(GameFile("intgvrn.dat")); }
};

TEST_F(CMapGovernmentTest, ReadsEveryFieldAndTheLastOwnRecordIsThePlayer) {
    // The player's id is emptied first, so that the abc expected below can only come from the
    // file, where it is the last record.
    registry->m_strIDPlayer.clear();
    rec::Government own = kFull;
    own.id = "abc";
    WriteTurnFile<rec::Government>("gvrnmnt.dat", {kFull, own});
    ASSERT_TRUE(governments.InitMapGovernment());
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(GetIDPlayer(), "abc");

    const CGameGovernment* g = model.GetGovernment("xyz");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_strEMail, "ruler@example.org");
    EXPECT_EQ(g->m_strName, "Xyzland");
    EXPECT_EQ(g->m_strLeader, "Queen X");
    EXPECT_EQ(g->m_strRuler, "f");
    EXPECT_EQ(g->m_strCapitalId, "xyz17");
    EXPECT_EQ(g->m_nCitiesMoney, -1200);
    EXPECT_EQ(g->m_nMoney, 3400);
    EXPECT_EQ(g->m_nPopulation, 56000);
    EXPECT_EQ(g->m_nPeopleInUnits, 780);
    EXPECT_EQ(g->m_strRelation, "4");
    // The diplomacy status starts out equal to the relation in the record.
    EXPECT_EQ(g->m_strDiplomacyStatus, "4");
    EXPECT_EQ(g->m_nCities, 9);
    EXPECT_EQ(g->m_nScienceLevel, 10);
    EXPECT_EQ(g->m_nSpyTrainingCost, 11);
    EXPECT_EQ(g->m_nSpySupportCost, 12);
    EXPECT_EQ(g->m_nRecordValue, 0x01020304);
    EXPECT_EQ(g->m_nCaravans, 13);
    EXPECT_EQ(g->m_nShips, 14);
    EXPECT_EQ(g->m_nSpies, 15);
    EXPECT_EQ(g->m_nUnits, 16);

    // Encoding gives the record back.
    rec::Bytes encoded;
    platform::ByteWriter writer(encoded);
    CMapGovernment::EncodeGovernment(*g, writer);
    EXPECT_EQ(encoded, rec::RecordBytes(kFull));
}

TEST_F(CMapGovernmentTest, TheGameFolderListLeavesThePlayerAlone) {
    // The last record here is qqq; if this list were treated like the turn's file, qqq would
    // become the player.
    WriteGameFile<rec::Government>("gvrnmnts.dat", {kFull, Report("qqq", 0, "Q")});
    ASSERT_TRUE(governments.InitMapGovernments());
    EXPECT_EQ(GetIDPlayer(), "abc");
    EXPECT_EQ(governments.GetCount(), 2u);
}

TEST_F(CMapGovernmentTest, MissingFilesReadNothingAndDamagedOnesKeepWhatWasRead) {
    EXPECT_TRUE(governments.InitMapGovernment());
    EXPECT_TRUE(governments.InitMapGovernments());
    EXPECT_TRUE(governments.IsEmpty());
    EXPECT_TRUE(messages.Empty());

    // The first file loses its last byte and the second loses 195, so the second record breaks
    // near its end in one and near its start in the other. The first record stays whole in both.
    WriteTurnFile<rec::Government>("gvrnmnt.dat", {Report("abd", 0, "Own"), Report("abe", 0, "")}, 1);
    WriteGameFile<rec::Government>("gvrnmnts.dat", {Report("xyz", 0, ""), Report("qqq", 0, "")}, 195);
    EXPECT_FALSE(governments.InitMapGovernment());
    EXPECT_FALSE(governments.InitMapGovernments());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kOwnError, kForeignError}));
    // The player is taken from the last record read in full, abd, not from the damaged abe.
    EXPECT_EQ(GetIDPlayer(), "abd");
    EXPECT_NE(model.GetGovernment("xyz"), nullptr);
    EXPECT_EQ(model.GetGovernment("abe"), nullptr);
    EXPECT_EQ(model.GetGovernment("qqq"), nullptr);
}

TEST_F(CMapGovernmentTest, WritesTheForeignGovernmentsOnceMoreThanTheOwnIsKnown) {
    const rec::Bytes old = Records<rec::Government>({Report("old", 0, "Old")});
    WriteBytes(GameFile("gvrnmnts.dat"), old);
    WriteTurnFile<rec::Government>("gvrnmnt.dat", {Report("abc", 10, "Own")});
    ASSERT_TRUE(governments.InitMapGovernment());
    // With only the own government known there is nothing foreign to save. The call still
    // succeeds, and the old list must not be overwritten by an empty one.
    ASSERT_TRUE(governments.WriteGovernment());
    EXPECT_EQ(ReadBytes(GameFile("gvrnmnts.dat")), old);

    // Once foreign governments are known the file is replaced as a whole: the entry old
    // disappears, and the own abc is left out.
    WriteTurnFile<rec::Government>("gvrnmnt.dat", {kFull, Report("qqq", 0, "Q"), Report("abc", 10, "Own")});
    ASSERT_TRUE(governments.InitMapGovernment());
    ASSERT_TRUE(governments.WriteGovernment());
    EXPECT_EQ(ReadBytes(GameFile("gvrnmnts.dat")), Records<rec::Government>({kFull, Report("qqq", 0, "Q")}))
        << "in collection order";

    // A folder that does not exist makes opening the file for writing fail.
    registry->m_strGameDir = dir / "no such folder";
    EXPECT_FALSE(governments.WriteGovernment());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kWriteError}));
}

TEST_F(CMapGovernmentTest, ReplacingKeepsTheObjectAndTakesOnlyTheRecord) {
    WriteGameFile<rec::Government>("gvrnmnts.dat", {kFull});
    ASSERT_TRUE(governments.InitMapGovernments());
    CGameGovernment* held = model.GetGovernment("xyz");  // as an event would hold it
    // These two values are changed by hand to show that replacing does not keep them: 99 falls
    // back to 0. Report() sets no relation, and the status then comes out as 3 instead of 2.
    held->m_nAvailableMoney = 99;
    held->m_strDiplomacyStatus = "2";

    ASSERT_TRUE(Replace(Report("xyz", 0, "New Xyz")));
    EXPECT_EQ(model.GetGovernment("xyz"), held);
    EXPECT_EQ(governments.GetCount(), 1u);
    EXPECT_EQ(held->m_strName, "New Xyz");
    EXPECT_EQ(held->m_strLeader, "");
    EXPECT_EQ(held->m_nMoney, 0);
    EXPECT_EQ(held->m_nAvailableMoney, 0);
    EXPECT_EQ(held->m_strDiplomacyStatus, "3");
    // No figures, no history.
    EXPECT_FALSE(std::filesystem::exists(GameFile("intgvrn.dat")));

    // An id not yet in the collection adds a government instead of failing.
    ASSERT_TRUE(Replace(Report("new", 0, "Newcomer")));
    EXPECT_NE(model.GetGovernment("new"), nullptr);
}

TEST_F(CMapGovernmentTest, TheHistoryKeepsOneEntryPerGovernmentAndTurn) {
    ASSERT_TRUE(Replace(Report("xyz", 100, "First")));  // creates the file
    ASSERT_TRUE(Replace(Report("qqq", 200, "Other")));  // appends at its end
    ASSERT_TRUE(Replace(Report("xyz", 300, "Again")));  // same turn: overwrites
    // The turn number is part of what identifies an entry, so raising it from 3 to 4 makes the
    // next xyz a new entry.
    registry->m_nTurnNumber = 4;
    ASSERT_TRUE(Replace(Report("xyz", 400, "Later")));  // next turn: appends
    EXPECT_TRUE(messages.Empty());
    // The 300 stands in the first place, before qqq: the entry was overwritten where it was, not
    // removed and appended. The later 400 leaves it alone.
    EXPECT_EQ(History(), Records<rec::Intelligence>({{3, Report("xyz", 300, "Again")},
                                                     {3, Report("qqq", 200, "Other")},
                                                     {4, Report("xyz", 400, "Later")}}));
}

TEST_F(CMapGovernmentTest, ADamagedHistoryIsNeitherExtendedNorReplaced) {
    struct Case {
        const char* what;
        std::size_t cut;
    };
    // The first cut leaves too little to read even the turn and id; the second leaves those
    // readable and only the rest incomplete.
    const Case cases[] = {{"turn and id cut short", 195}, {"body cut short", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        // The damaged entry is for xyz in turn 2, so the qqq record would not overwrite it. The
        // damage must still be noticed, because appending after an incomplete entry would shift
        // everything that follows.
        const rec::Bytes damaged = Records<rec::Intelligence>({{2, Report("xyz", 1, "")}}, c.cut);
        WriteBytes(GameFile("intgvrn.dat"), damaged);
        EXPECT_FALSE(Replace(Report("qqq", 5, "")));
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kDamagedHistory}));
        EXPECT_EQ(History(), damaged);
        // The false result concerns the history only; the collection has already taken the record
        // by then.
        EXPECT_NE(model.GetGovernment("qqq"), nullptr) << "the government is replaced all the same";
    }
}

TEST_F(CMapGovernmentTest, AHistoryThatCannotBeReadIsNotMadeAgain) {
    // A directory under the file's name exists but cannot be opened as a file, which differs from
    // a history not yet begun. The store must fail and leave it in place.
    std::filesystem::create_directories(GameFile("intgvrn.dat"));
    EXPECT_FALSE(Replace(Report("xyz", 100, "")));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kCreateHistory}));
    EXPECT_TRUE(std::filesystem::is_directory(GameFile("intgvrn.dat")));
}

TEST_F(CMapGovernmentTest, AddressesAndDiplomacyOfTheKnownGovernments) {
    WriteGameFile<rec::Government>("gvrnmnts.dat", {kFull, Report("qqq", 0, "")});
    ASSERT_TRUE(governments.InitMapGovernments());
    EXPECT_EQ(governments.GetEMail("xyz"), "ruler@example.org");
    EXPECT_EQ(governments.GetEMail("zzz"), "");
    governments.SetEMail("qqq", "q@example.org");
    // Setting an address for an unknown id is silently ignored and must not create a government,
    // as the check on zzz below confirms.
    governments.SetEMail("zzz", "z@example.org");
    EXPECT_EQ(governments.GetEMail("qqq"), "q@example.org");
    EXPECT_EQ(model.GetGovernment("zzz"), nullptr);

    governments.SetDiplomacyToAll("2");
    for (const CGameGovernment* government : governments) EXPECT_EQ(government->m_strDiplomacyStatus, "2");
}

}  // namespace
