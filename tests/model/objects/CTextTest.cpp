/*
 * Holds CText against std::string: operations are run on both and the results compared. The texts
 * are chosen for their lengths around the short form, and pairing them covers changes from short
 * to long and back. ExpectHolds is the common check for a text's content, size and closing NUL.
 */
#include "model/objects/CText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Around the 15 bytes kept in place: empty, short, the longest short, the
// shortest long, long; one with a NUL inside.
const std::vector<std::string> kTexts = {"",
                                         "a",
                                         "abcg12",
                                         std::string(15, 'x'),
                                         std::string(16, 'y'),
                                         "A long name of a unit of the guard",
                                         std::string("ab\0cd", 5)};

void ExpectHolds(const CText& text, const std::string& expected) {
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.empty(), expected.empty());
    EXPECT_EQ(std::string(text), expected);
    // The closing NUL has to stand at the full size, even with another NUL inside the text.
    EXPECT_EQ(text.c_str()[text.size()], '\0');
    EXPECT_EQ(std::memcmp(text.data(), expected.data(), expected.size()), 0);
}

TEST(CTextTest, HoldsEveryTextThroughCopiesMovesAndAssignments) {
    for (const std::string& a : kTexts) {
        SCOPED_TRACE(a);
        CText text(a);
        ExpectHolds(text, a);
        CText copy(text);
        ExpectHolds(copy, a);
        ExpectHolds(text, a);
        CText moved(std::move(copy));
        ExpectHolds(moved, a);
        // A moved-from CText has to be empty, which std::string doesn't promise for itself.
        ExpectHolds(copy, "");
        for (const std::string& b : kTexts) {
            SCOPED_TRACE(b);
            CText assigned(a);
            assigned = b;
            ExpectHolds(assigned, b);
            CText other(b);
            // Assigning a temporary first puts a back, so the copy of b below replaces a different
            // text again.
            assigned = CText(a);
            assigned = other;
            ExpectHolds(assigned, b);
            assigned = std::move(other);
            ExpectHolds(assigned, b);
            ExpectHolds(other, "");
            CText joined(a);
            joined += b;
            ExpectHolds(joined, a + b);
            EXPECT_EQ(CText(a) + b, a + b);
            EXPECT_EQ(a + CText(b), a + b);
        }
    }
}

TEST(CTextTest, TakesAPartOfItselfAndChangesInPlace) {
    for (const std::string& a : kTexts) {
        SCOPED_TRACE(a);
        CText text(a);
        // The source is a view into the text's own buffer, so the assignment has to cope with
        // overlap: "abcg12" becomes "g12".
        text = text.view().substr(a.size() / 2);
        ExpectHolds(text, a.substr(a.size() / 2));
        CText grown(a);
        grown.resize(a.size() + 3, '-');
        ExpectHolds(grown, a + "---");
        // Shrinking to 1 brings a long text down to one character; for the empty text that is the
        // first dash.
        grown.resize(1);
        ExpectHolds(grown, (a + "---").substr(0, 1));
        grown.pop_back();
        ExpectHolds(grown, "");
        grown.push_back('z');
        ExpectHolds(grown, "z");
        CText cleared(a);
        cleared.clear();
        ExpectHolds(cleared, "");
    }
}

// Each pair is compared both ways round, with std::string as the yardstick for equality and order.
TEST(CTextTest, ComparesAsTheStringsDo) {
    for (const std::string& a : kTexts) {
        for (const std::string& b : kTexts) {
            SCOPED_TRACE(a + " / " + b);
            const CText ta(a), tb(b);
            EXPECT_EQ(ta == tb, a == b);
            EXPECT_EQ(ta == b, a == b);
            EXPECT_EQ(b == ta, a == b);
            EXPECT_EQ(ta != b, a != b);
            EXPECT_EQ(ta < tb, a < b);
            EXPECT_EQ(ta < b, a < b);
            EXPECT_EQ(b < ta, b < a);
            EXPECT_EQ(ta == std::string_view(b), a == b);
        }
    }
    EXPECT_TRUE(CText("abc") == "abc");
    EXPECT_FALSE(CText("abc") == "abcd");
}

}  // namespace
