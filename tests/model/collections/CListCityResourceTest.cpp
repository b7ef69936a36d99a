/*
 * Checks the stock list of a city and the reader that fills such lists from cityres.dat. Stock and
 * production are added by resource code, which is first resolved to a resource type; the element
 * is then kept under that type's code. The static reader works on the cities already in the model
 * and puts each record into its city's own list, so cities, resource types and the turn folder
 * must be set up before it runs. Problems are reported through the messages the fixture collects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "RecordBuilder.h"
#include "TempDir.h"
#include "model/collections/CListCityResource.h"

namespace {

class CityResourceTest : public CityFixture {
protected:
    // Codes used below without a type here, such as "xq7" and "q1", are left out on purpose: the
    // first falls back to "00nct", the second resolves to nothing.
    CityResourceTest() {
        iron = AddResource("xi1", "Iron");
        wood = AddResource("xw1", "Wood");
        generic = AddResource("00nct", "Natural resource");
        sword = AddResource("ws1", "Sword");
    }
    CGameResource* iron;
    CGameResource* wood;
    CGameResource* generic;
    CGameResource* sword;
    CListCityResource list;
};

TEST_F(CityResourceTest, StockGrowsInOneElementPerResourceAndVanishesBelowOne) {
    list.AddQuantity(5, "xi1");
    list.AddQuantity(7, "xi1");
    list.AddQuantity(3, "xw1");
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetQuantity("xi1"), 12);
    EXPECT_EQ(list.Find("xi1")->m_pResource, iron);

    // 12 - 11 leaves 1, the smallest stock that keeps its element; taking one more removes it.
    list.Decrease(11, "xi1");
    EXPECT_EQ(list.GetQuantity("xi1"), 1);
    list.Decrease(1, "xi1");
    EXPECT_EQ(list.Find("xi1"), nullptr);
    EXPECT_EQ(list.GetQuantity("xi1"), 0);
    ASSERT_EQ(list.GetCount(), 1u);

    // Taking more than the stock removes the element too; an absent code changes nothing.
    list.Decrease(10, "xw1");
    list.Decrease(4, "ws1");
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CityResourceTest, ProductionOfTheTurnIsResetAndEmptyStockDropped) {
    list.AddQuantity(4, "xi1");
    list.AddProduction(6, "xi1");
    list.AddProduction(2, "ws1");  // produced, nothing in store yet
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.Find("xi1")->m_nProduction, 6);
    EXPECT_EQ(list.Find("ws1")->m_nQuantity, 0);
    EXPECT_EQ(list.Find("ws1")->m_nProduction, 2);

    // AddRecord takes the values as given, which makes it possible to plant a negative stock. The
    // reset drops it although it has production, along with the sword's stock of 0, so three
    // elements become one.
    list.AddRecord(-3, 1, wood);  // a damaged stock below zero
    list.ResetProduction();
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.Find("xi1")->m_nQuantity, 4);
    EXPECT_EQ(list.Find("xi1")->m_nProduction, 0);
}

TEST_F(CityResourceTest, SumsSaturateInsteadOfWrapping) {
    // The next call adds 10 where only 1 still fits, so the sum stays at the largest 32-bit value.
    list.AddQuantity(INT32_MAX - 1, "xi1");
    list.AddQuantity(10, "xi1");
    EXPECT_EQ(list.GetQuantity("xi1"), INT32_MAX);
    list.AddProduction(65000, "xw1");
    // 65000 + 1000 = 66000 stops at 65535, the largest unsigned 16-bit value.
    list.AddProduction(1000, "xw1");
    EXPECT_EQ(list.Find("xw1")->m_nProduction, 65535);
}

TEST_F(CityResourceTest, CodesWithoutTypeOfTheirOwnUseTheDepartmentType) {
    // An unknown natural resource is kept as the department's generic type, once.
    list.AddQuantity(2, "xq7");
    // Both codes resolve to "00nct", so 2 + 3 = 5 lands in one element, found under the type's
    // code.
    list.AddQuantity(3, "xq8");
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetQuantity("00nct"), 5);
    EXPECT_EQ(list.Find("00nct")->m_pResource, generic);

    // A code of no department gives no element: it could never be found again.
    list.AddQuantity(9, "q1");
    list.AddProduction(9, "q1");
    EXPECT_EQ(list.GetCount(), 1u);
    // One text per call: AddQuantity and AddProduction each try to resolve the code.
    EXPECT_EQ(
        messages.Texts(),
        (std::vector<std::string>{"Error,CMapResource::GetResource() - unknown department of resource q1",
                                  "Error,CMapResource::GetResource() - unknown department of resource q1"}));
}

TEST_F(CityResourceTest, CopyHasItsOwnElementsWithTheSameResources) {
    list.AddQuantity(5, "xi1");
    list.AddProduction(2, "xi1");
    CListCityResource copy;
    // The wood must disappear: assignment replaces the old content instead of adding to it.
    copy.AddQuantity(1, "xw1");
    copy = list;
    ASSERT_EQ(copy.GetCount(), 1u);
    // Elements are copied, while the resource they point to is shared by both lists.
    EXPECT_NE(copy.Find("xi1"), list.Find("xi1"));
    EXPECT_EQ(copy.Find("xi1")->m_pResource, iron);
    EXPECT_EQ(copy.Find("xi1")->m_nProduction, 2);

    list.Decrease(5, "xi1");
    EXPECT_EQ(copy.GetQuantity("xi1"), 5);
}

// cityres.dat: 34-byte records {city id at 0 (9), resource code at 9 (7), stock at 16 (i16), 16 unread}.
RecordBuilder& ResourceRecord(RecordBuilder& file, const char* city, const char* code, std::int16_t stock) {
    // The unread bytes get noise so that a wrong offset or width shows: a stock read as 32 bits
    // would take in the bytes at 18.
    return file.Record().Text(0, city).Text(9, code).I16(16, stock).U32(18, 0xDEADBEEF).U32(30, 0xFFFFFFFF);
}

TEST_F(CityResourceTest, ReaderHangsEachRecordIntoItsCity) {
    CGameCity* first = AddCity("abc1");
    CGameCity* second = AddCity("abc2");
    TempDir dir;
    RecordBuilder file(34);
    ResourceRecord(file, "abc1", "xi1", 120);
    ResourceRecord(file, "zzz9", "xi1", 50);  // no such city
    // The reader keeps a stock below zero as it stands, and the last check of this test expects
    // -5.
    ResourceRecord(file, "abc2", "ws1", -5);
    ResourceRecord(file, "abc1", "xq7", 7);  // no type of its own
    ResourceRecord(file, "abc1", "xw1", 32767);
    file.WriteTo(dir / "cityres.dat");

    // The reader takes no path; it looks for cityres.dat in this folder, so it has to be set
    // first.
    registry->m_strTurnDir = dir.path();

    EXPECT_TRUE(CListCityResource::InitListCityResources());
    EXPECT_TRUE(messages.Empty());
    std::vector<std::pair<CGameResource*, int>> read;
    for (CityResource* element : first->m_ListCityResource) {
        EXPECT_EQ(element->m_nProduction, 0);
        read.emplace_back(element->m_pResource, element->m_nQuantity);
    }
    // The order is that of the file, and "xq7" arrives as the generic type. The record of the
    // unknown city is passed over without a message.
    EXPECT_EQ(read, (std::vector<std::pair<CGameResource*, int>>{{iron, 120}, {generic, 7}, {wood, 32767}}));
    ASSERT_EQ(second->m_ListCityResource.GetCount(), 1u);
    EXPECT_EQ(second->m_ListCityResource.GetQuantity("ws1"), -5);
}

TEST_F(CityResourceTest, ReaderWithoutFileReadsNothing) {
    CGameCity* city = AddCity("abc1");
    TempDir dir;
    registry->m_strTurnDir = dir.path();
    // A missing file counts as a turn without stock, not as a failure.
    EXPECT_TRUE(CListCityResource::InitListCityResources());
    EXPECT_TRUE(city->m_ListCityResource.IsEmpty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CityResourceTest, ReaderStopsAtARecordCutShortAndKeepsWhatItRead) {
    CGameCity* city = AddCity("abc1");
    TempDir dir;
    RecordBuilder file(34);
    ResourceRecord(file, "abc1", "xi1", 8);
    // One byte less leaves 67: a whole record of 34 and 33 bytes of the next, which is not used.
    ResourceRecord(file, "abc1", "xw1", 9).Cut(1);
    file.WriteTo(dir / "cityres.dat");

    registry->m_strTurnDir = dir.path();

    EXPECT_FALSE(CListCityResource::InitListCityResources());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CListCityResource::InitListCityResources()."});
    ASSERT_EQ(city->m_ListCityResource.GetCount(), 1u);
    EXPECT_EQ(city->m_ListCityResource.GetQuantity("xi1"), 8);
}

TEST_F(CityResourceTest, ReaderRefusesAFolderInPlaceOfTheFile) {
    TempDir dir;
    // A folder has the right name but cannot be read as a file, so the reader must fail here
    // instead of treating it as missing.
    std::filesystem::create_directory(dir / "cityres.dat");
    registry->m_strTurnDir = dir.path();
    EXPECT_FALSE(CListCityResource::InitListCityResources());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error CListCityResource::InitListCityResources()."});
}

}  // namespace
