/*
 * Tests the code that prepares the texts of the government reports, without opening a dialog. Two
 * of the tests write binary files field by field at fixed offsets and read them back through the
 * code under test; the spending test fills a game model with units instead. Damaged and missing
 * files are part of the checks, and for the intelligence file the recorded messages tell a
 * reported error from a silent one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"
#include "ui/reports/GovernmentIntelligence.h"
#include "ui/reports/GovernmentSpending.h"
#include "ui/reports/TurnSummaryTexts.h"

namespace {

// One intgvrn.dat record: the turn, the government id and its population.
void AddIntelligence(platform::Bytes& file, std::uint32_t turn, const std::string& id, std::int32_t population) {
    // The old size is where the new record starts. The resize adds zero bytes, so fields not
    // written below read as 0 and a short id is followed by zeros.
    const std::size_t at = file.size();
    file.resize(at + GovernmentIntelligence::kRecordSize);
    // Created after the resize so that it works on the grown buffer.
    platform::ByteWriter w(file);
    w.u32(at + 0, turn);
    for (std::size_t i = 0; i < id.size(); ++i) file[at + 4 + i] = std::uint8_t(id[i]);
    w.i32(at + 144, population);
    // A negative value shows that this field is read as signed: it must come out as "-2".
    w.i16(at + 174, -2);
}

TEST(GovernmentIntelligence, EntriesOfOneGovernmentSortedAsTextAndTheirRecords) {
    TempDir dir;
    platform::Bytes file;
    AddIntelligence(file, 3, "aaa", 30);
    AddIntelligence(file, 3, "bbb", 31);
    AddIntelligence(file, 4, "aaa", 40);
    AddIntelligence(file, 4, "bbb", 41);
    AddIntelligence(file, 10, "bbb", 101);
    AddIntelligence(file, 9, "bbb", 91);
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "intgvrn.dat", file));
    ScriptedMessages messages;
    // Labels are sorted as text, so "Turn 10" stands before "Turn 3", because '1' sorts before
    // '3'.
    const auto entries = GovernmentIntelligence::Entries(dir / "intgvrn.dat", "bbb");
    std::vector<std::string> labels;
    for (const auto& e : entries) labels.push_back(e.m_strLabel);
    EXPECT_EQ(labels, (std::vector<std::string>{"Turn 10", "Turn 3", "Turn 4", "Turn 9"}));
    // Record numbers count from 1 over the whole file, other governments included. Turn 4 of "bbb"
    // is the fourth record added, hence 4 and the population 41.
    EXPECT_EQ(entries[2].m_nRecord, 4u);
    const auto figures = GovernmentIntelligence::Read(dir / "intgvrn.dat", entries[2].m_nRecord);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->m_strPopulation, "41");
    EXPECT_EQ(figures->m_strUnits, "-2");
    EXPECT_TRUE(messages.Empty());

    // A file cut inside a record keeps the entries before it, with one message.
    file.resize(file.size() - 50);
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "intgvrn.dat", file));
    // The cut hits the sixth record, turn 9, so turns 3, 4 and 10 remain.
    EXPECT_EQ(GovernmentIntelligence::Entries(dir / "intgvrn.dat", "bbb").size(), 3u);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"CDlgReportGovernment::OnInitDialog() - wrong data in intgvrn.dat ."});
    messages.Clear();
    // Record 6 is the incomplete one; reading it gives no figures and a message different from
    // that of the listing.
    EXPECT_FALSE(GovernmentIntelligence::Read(dir / "intgvrn.dat", 6).has_value());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"CDlgReportGovernment::OnSelchangeTurn() - wrong data in intgvrn.dat ."});
    // No records of the government, or no file: "No reports" and no message.
    messages.Clear();
    const auto none = GovernmentIntelligence::Entries(dir / "missing.dat", "bbb");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].m_strLabel, "No reports");
    // Real records start at 1, so 0 marks the entry that has no record behind it.
    EXPECT_EQ(none[0].m_nRecord, 0u);
    EXPECT_TRUE(messages.Empty());
}

TEST(GovernmentSpending, MoneyCaravansSpiesAndTraining) {
    CScopedRegistry reg;
    CGameModel model;
    // The registry holds a plain pointer to the local model.
    reg->m_pGameModel = &model;
    CGameGovernment own;
    own.m_strId = "abc";
    own.m_nSpySupportCost = 7;
    own.m_nSpyTrainingCost = 90;
    // Builds a unit and files it in the model under its id. The adjust callback sets the special
    // fields before ownership moves into the map.
    auto unit = [&](const char* id, const char* name, int people, bool ready, auto adjust) {
        auto u = std::make_unique<CGameUnit>();
        u->m_strId = id;
        u->m_strName = name;
        u->m_nPeople = std::uint16_t(people);
        u->m_bReady = ready;
        adjust(*u);
        model.m_MapUnit.Put(id, std::move(u));
    };
    // Gives the caravan row: 500 people appear as "-500".
    unit("abcc1", "Gold", 500, false, [](CGameUnit& u) { u.m_strArmorCode = "ddddd"; });
    // Same armour code as Gold, but the removed-city flag keeps it out of the rows.
    unit("abcc2", "Ruins", 300, false, [](CGameUnit& u) {
        u.m_strArmorCode = "ddddd";
        u.m_bRemovedCity = 1;
    });
    // Ready and not in training, so it costs only the support of 7.
    unit("abcn3", "Owl", 1, true, [](CGameUnit&) {});
    // In training and not yet ready, so it brings two rows, the spy training cost of 90 and its
    // own training, but no support.
    unit("abcn4", "Fox", 1, false, [](CGameUnit& u) { u.m_bTraining = 1; });
    unit("abcu5", "Guard", 40, true, [](CGameUnit& u) { u.m_bTraining = 1; });
    // Like Guard except for the owner's letters at the start of the id, so it must not appear
    // among the costs of "abc".
    unit("xyzu6", "Foreign", 40, true, [](CGameUnit& u) { u.m_bTraining = 1; });
    std::vector<std::pair<std::string, std::string>> rows;
    // Reduced to pairs so that one comparison covers texts, amounts and row order.
    for (const auto& row : GovernmentSpending::Rows(model, own)) rows.emplace_back(row.m_strItem, row.m_strMoney);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Create money caravan", "-500"},
                                                                     {"Owl(Support)", "-7"},
                                                                     {"Training new spy", "-90"},
                                                                     {"Fox(Training)", "-200"},
                                                                     {"Guard(Training)", "-40"}}));
}

// summary.dat: a 52-byte head and the game master's text.
void WriteSummary(const std::filesystem::path& path, std::uint32_t total, std::uint32_t best, std::int32_t credit,
                  const std::string& currency, const std::string& text = {}) {
    // Bytes not written below stay 0.
    platform::Bytes bytes(52 + text.size());
    platform::ByteWriter w(bytes);
    w.u32(0, total);
    w.u32(4, best);
    // Expected back as "123": the score is held in hundredths and the fraction is dropped.
    w.u32(8, 12345);
    w.i16(22, 4);
    w.i32(32, credit);
    // The currency has the 12 bytes from 36 to 47; a longer one would run into the text length at
    // 48.
    for (std::size_t i = 0; i < currency.size(); ++i) bytes[36 + i] = std::uint8_t(currency[i]);
    w.u32(48, std::uint32_t(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) bytes[52 + i] = std::uint8_t(text[i]);
    ASSERT_TRUE(platform::WriteFileAtomic(path, bytes));
}

TEST(TurnSummaryTexts, ScoresPercentageAndCredit) {
    CScopedRegistry reg;
    CGameModel model;
    TempDir dir;
    const auto path = dir / "summary.dat";
    struct Case {
        std::uint32_t total, best;
        std::int32_t credit;
        const char* currency;
        const char* score;
        const char* creditText;
        bool negative;
    };
    // 150 of 600 gives 25.00%, and a best score of 0 gives 0.00% instead of a division by zero.
    // Credit is in hundredths, so 5000 reads 50.00, padded to seven places. An empty currency
    // means unlimited credit whatever the amount, and never negative; with a currency, a credit of
    // 0 already counts as negative.
    const Case cases[] = {
        {150, 600, 5000, "EUR", "150 (25.00%)  from  600 (100%)", "  50.00 EUR", false},
        {150, 0, -1250, "", "150 ( 0.00%)  from  0 (100%)", "Unlimited", false},
        {10, 40, -1250, "EUR", "10 (25.00%)  from  40 (100%)", " -12.50 EUR", true},
        {10, 40, 0, "EUR", "10 (25.00%)  from  40 (100%)", "   0.00 EUR", true},
    };
    for (const Case& c : cases) {
        WriteSummary(path, c.total, c.best, c.credit, c.currency, "Peace.");
        const TurnSummaryTexts t = TurnSummaryTexts::Read(path, model);
        EXPECT_EQ(t.m_strTotalScore, c.score);
        EXPECT_EQ(t.m_strCredit, c.creditText);
        EXPECT_EQ(t.m_bNegativeCredit, c.negative);
        EXPECT_EQ(t.m_strScorePopulation, "123");
        EXPECT_EQ(t.m_strUnits, "4");
        // The model holds no data here, and the level then reads "ERROR" rather than staying
        // blank.
        EXPECT_EQ(t.m_strLevel, "ERROR");
        EXPECT_EQ(t.m_strSummaryText, "Peace.");
    }
    // A text longer than the file, and a missing file.
    platform::Bytes bytes(52);
    // The head announces 1000 bytes of text but the file ends after its 52 bytes, so the text must
    // come back empty.
    platform::ByteWriter(bytes).u32(48, 1000);
    ASSERT_TRUE(platform::WriteFileAtomic(path, bytes));
    EXPECT_EQ(TurnSummaryTexts::Read(path, model).m_strSummaryText, "");
    // A missing file leaves the score text empty too, without the zeros and percentage of a real
    // summary.
    EXPECT_EQ(TurnSummaryTexts::Read(dir / "none.dat", model).m_strTotalScore, "");
}

}  // namespace
