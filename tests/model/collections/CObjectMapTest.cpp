/*
 * Tests the keyed collection on its own, with a small Item in place of game objects. It owns its
 * objects and joins lookup by key with a walk in the order of adding. Removals leave holes that
 * lookups and walks must pass over until they are squeezed out, so several tests remove first and
 * then check order and lookup together. A copy has objects of its own but shares the index with
 * its source until one side changes, and the last test makes changes on either side.
 */
#include "model/collections/CObjectMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/collections/RecordFiles.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The id is kept apart from the key. Rekey changes only the key, so the two can differ, and tests
// use that to recognise an object.
struct Item {
    std::string id;
    int value = 0;
};

using Items = CObjectMap<Item>;

std::unique_ptr<Item> MakeItem(const std::string& id, int value = 0) {
    return std::make_unique<Item>(Item{id, value});
}

std::vector<std::string> Order(const Items& items) {
    std::vector<std::string> ids;
    for (const Item* item : items) ids.push_back(item->id);
    return ids;
}

// Takes the keys from the iterator and not from the objects, so it shows a Rekey that Order would
// miss.
std::vector<std::string> Keys(const Items& items) {
    std::vector<std::string> keys;
    for (auto it = items.begin(); it != items.end(); ++it) keys.push_back(it.key());
    return keys;
}

std::string Id(int n) {
    return "abcg" + std::to_string(n);
}

// The value equals the number in the id, so a lookup that lands on the wrong object is noticed.
Items Numbered(int count) {
    Items items;
    for (int n = 1; n <= count; ++n) items.Put(Id(n), MakeItem(Id(n), n));
    return items;
}

TEST(CObjectMapTest, KeepsTheOrderOfAddingAndARepeatedKeyKeepsItsPlace) {
    Items items;
    for (const char* id : {"b", "a", "c"}) EXPECT_EQ(items.Put(id, MakeItem(id)), nullptr);
    Item* stored = nullptr;
    // The replaced object goes back to the caller, who then owns it, while the last argument
    // receives the one now stored. The key keeps its second place.
    std::unique_ptr<Item> earlier = items.Put("a", MakeItem("a", 7), &stored);
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(earlier->value, 0);
    EXPECT_EQ(stored, items.Lookup("a"));
    EXPECT_EQ(stored->value, 7);
    EXPECT_THAT(Order(items), ElementsAre("b", "a", "c"));
    EXPECT_EQ(items.GetCount(), 3u);
    EXPECT_EQ(items.Lookup("d"), nullptr);
    EXPECT_FALSE(items.Contains("d"));
}

TEST(CObjectMapTest, RemovalsLeaveTheOthersInOrderAndFindable) {
    // Enough removals that the holes are squeezed out on the way.
    for (int count : {5, 300}) {
        Items items = Numbered(count);
        std::vector<std::string> kept;
        // One item in three stays: of 5 only item 3, of 300 a hundred.
        for (int n = 1; n <= count; ++n) {
            if (n % 3 == 0) {
                kept.push_back(Id(n));
            } else {
                std::unique_ptr<Item> gone = items.Detach(Id(n));
                ASSERT_NE(gone, nullptr);
                EXPECT_EQ(gone->value, n);
            }
        }
        EXPECT_EQ(items.Detach("nothing"), nullptr);
        EXPECT_FALSE(items.Remove(Id(1)));
        EXPECT_EQ(items.GetCount(), kept.size());
        EXPECT_THAT(Order(items), ElementsAreArray(kept));
        EXPECT_THAT(Keys(items), ElementsAreArray(kept));
        // Squeezing out holes changes where the remaining entries stand, so each key is looked up
        // again afterwards.
        for (int n = 1; n <= count; ++n) EXPECT_EQ(items.Contains(Id(n)), n % 3 == 0) << n;
        // A key added again after its removal goes to the end.
        items.Put(Id(1), MakeItem(Id(1)));
        EXPECT_EQ(items.GetLast()->id, Id(1));
    }
}

TEST(CObjectMapTest, SteppersSkipRemovedObjects) {
    Items items = Numbered(5);
    // Holes at the front, in the middle and at the end leave only 2 and 4, so the steppers have
    // something to cross in both directions.
    items.Remove(Id(1));
    items.Remove(Id(3));
    items.Remove(Id(5));
    EXPECT_EQ(items.GetFirst()->id, Id(2));
    EXPECT_EQ(items.GetLast()->id, Id(4));
    EXPECT_EQ(items.GetNext(Id(2))->id, Id(4));
    EXPECT_EQ(items.GetPrev(Id(4))->id, Id(2));
    EXPECT_EQ(items.GetNext(Id(4)), nullptr);
    EXPECT_EQ(items.GetPrev(Id(2)), nullptr);
    EXPECT_EQ(items.GetNext(Id(3)), nullptr);  // not held
    auto it = items.end();
    --it;
    EXPECT_EQ((*it)->id, Id(4));
    --it;
    EXPECT_EQ(it, items.begin());

    // The predicate accepts even values, which both remaining items have. The search starts beyond
    // the given key, so nothing is found before item 2.
    const auto odd = [](const Item& item) { return item.value % 2 == 0; };
    EXPECT_EQ(FindNextObject(items, Id(2), odd)->id, Id(4));
    EXPECT_EQ(FindPrevObject(items, Id(4), odd)->id, Id(2));
    EXPECT_EQ(FindPrevObject(items, Id(2), odd), nullptr);

    items.RemoveAll();
    EXPECT_TRUE(items.IsEmpty());
    EXPECT_EQ(items.GetFirst(), nullptr);
    EXPECT_EQ(items.begin(), items.end());
}

TEST(CObjectMapTest, RekeyKeepsThePlaceAndRefusesATakenKey) {
    Items items = Numbered(3);
    Item* second = items.Lookup(Id(2));
    EXPECT_TRUE(items.Rekey(Id(2), "abcg9"));
    EXPECT_EQ(items.Lookup("abcg9"), second);
    EXPECT_FALSE(items.Contains(Id(2)));
    EXPECT_THAT(Keys(items), ElementsAre(Id(1), "abcg9", Id(3)));
    // A taken target and an unknown source are both refused, and the entries must stay as they
    // were.
    EXPECT_FALSE(items.Rekey(Id(1), Id(3)));
    EXPECT_FALSE(items.Rekey("nothing", "abcg8"));
    EXPECT_EQ(items.Lookup(Id(1))->value, 1);
}

TEST(CObjectMapTest, AWalkSeesObjectsAddedDuringIt) {
    Items items = Numbered(2);
    std::vector<std::string> seen;
    // A range-for asks for end() once, before the first step, yet the walk must reach items added
    // later. The end therefore has to be judged by the current content. One item is added per step
    // until there are 100.
    for (const Item* item : items) {
        seen.push_back(item->id);
        // Growing past the reserved room moves the array under the walk.
        if (items.GetCount() < 100) items.Put(Id(items.GetCount() + 1), MakeItem(Id(items.GetCount() + 1)));
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen.back(), Id(100));
}

TEST(CObjectMapTest, CopiesAreNewObjectsInTheSameOrderUnderTheSameKeys) {
    Items source = Numbered(40);
    for (int n = 1; n <= 40; n += 2) source.Remove(Id(n));
    // The object's id stays abcg2 under the new key, hence the exception made in the loop below.
    source.Rekey(Id(2), "abcg99");
    Items copy;
    // Copying must drop what the target held before.
    copy.Put("old", MakeItem("old"));
    CopyObjects(source, copy);
    EXPECT_EQ(Keys(copy), Keys(source));
    EXPECT_EQ(copy.GetCount(), source.GetCount());
    EXPECT_FALSE(copy.Contains("old"));
    for (const Item* item : source) {
        ASSERT_NE(copy.Lookup(item->id == Id(2) ? "abcg99" : item->id), nullptr);
    }
    EXPECT_NE(copy.Lookup("abcg99"), source.Lookup("abcg99"));
    EXPECT_EQ(copy.Lookup("abcg99")->value, 2);
    // The copy goes its own way afterwards.
    copy.Put("new", MakeItem("new"));
    copy.Remove(Id(4));
    EXPECT_TRUE(source.Contains(Id(4)));
    EXPECT_FALSE(source.Contains("new"));
}

TEST(CObjectMapTest, ManyKeysAndNumberKeys) {
    Items items;
    items.Reserve(5000);
    for (int n = 0; n < 5000; ++n) items.Put(Id(n), MakeItem(Id(n), n));
    for (int n = 0; n < 5000; n += 7) ASSERT_EQ(items.Lookup(Id(n))->value, n);
    EXPECT_EQ(items.Lookup(Id(5000)), nullptr);
    EXPECT_EQ(items.Lookup(""), nullptr);

    // Keys of any length, the empty one included.
    const std::string fifteen(15, 'k'), long_(40, 'l');
    // The lengths are 0, 15 and 40. The empty key was not found above because nothing had been
    // stored under it yet.
    for (const std::string& key : {std::string(), fifteen, long_}) items.Put(key, MakeItem(key));
    EXPECT_EQ(items.Lookup(fifteen)->id, fifteen);
    EXPECT_EQ(items.Lookup(long_)->id, long_);
    EXPECT_EQ(items.Lookup(std::string())->id, "");
    EXPECT_TRUE(items.Rekey(long_, long_ + "x"));
    EXPECT_EQ(items.GetLast()->id, long_);
    auto last = items.end();
    --last;
    EXPECT_EQ(last.key(), long_ + "x");
    Items copy;
    CopyObjects(items, copy);
    EXPECT_EQ(copy.Lookup(long_ + "x")->id, long_);
    EXPECT_TRUE(copy.Remove(long_ + "x"));

    CObjectMap<Item, std::uint16_t> routes;
    // 256 and 0 have the same low byte, so keys cut to 8 bits would make the lookup of 0 succeed.
    // 511 stays first because number keys are not sorted either.
    for (std::uint16_t n : {511, 1, 256}) routes.Put(n, MakeItem(std::to_string(n)));
    EXPECT_EQ(routes.Lookup(256)->id, "256");
    EXPECT_EQ(routes.GetFirst()->id, "511");
    EXPECT_EQ(routes.Lookup(0), nullptr);
}

// A copy shares its source's index until one of them changes: every kind of
// change on either side leaves the other as it was.
TEST(CObjectMapTest, ACopyAndItsSourceChangeApart) {
    using Change = void (*)(Items&);
    // Lambdas without captures convert to function pointers, which lets the changes sit in one
    // array.
    const Change changes[] = {
        [](Items& m) { m.Put("new", MakeItem("new")); },
        [](Items& m) { m.Remove(Id(3)); },
        [](Items& m) { m.Rekey(Id(5), "renamed"); },
        [](Items& m) {
            for (int n = 1; n <= 150; ++n) m.Remove(Id(n));  // squeezes the holes out
        },
        [](Items& m) { m.RemoveAll(); },
    };
    for (bool changeSource : {false, true}) {
        for (std::size_t c = 0; c < std::size(changes); ++c) {
            SCOPED_TRACE(std::string(changeSource ? "source " : "copy ") + std::to_string(c));
            Items source = Numbered(200), copy;
            CopyObjects(source, copy);
            changes[c](changeSource ? source : copy);
            // The side left alone must still match a fresh set of 200 in keys, order and values.
            const Items& kept = changeSource ? copy : source;
            EXPECT_EQ(Keys(kept), Keys(Numbered(200)));
            for (int n = 1; n <= 200; ++n) ASSERT_EQ(kept.Lookup(Id(n))->value, n);
            EXPECT_EQ(kept.Lookup("new"), nullptr);
            EXPECT_EQ(kept.Lookup("renamed"), nullptr);
            const Items& changed = changeSource ? source : copy;
            // Looked up by id, the other side may hold nothing or an object of its own, but not
            // this pointer.
            for (const Item* item : changed) EXPECT_NE(kept.Lookup(item->id), item) << "each has its own objects";
        }
    }
}

}  // namespace
