/*
 * Checks the sort rule used for tree items and the helper that inserts items by it. SortsAfter
 * must agree with Qt's case-insensitive comparison on each pair of sample texts. CTreeFill is then
 * run twice over the same calls, once inserting directly and once between BeginRefill and
 * EndRefill, and the resulting trees must match. A fixed list of expected texts pins the order
 * itself, so two trees that are wrong in the same way would not pass.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <string>
#include <vector>

#include "ui/controls/CObjectTreeItem.h"
#include "ui/controls/CTreeFill.h"
#include "ui/controls/TreeSort.h"

namespace {

std::vector<std::string> Texts(const QTreeWidgetItem* parent) {
    std::vector<std::string> texts;
    for (int i = 0; i < parent->childCount(); ++i) texts.push_back(parent->child(i)->text(0).toStdString());
    return texts;
}

std::vector<std::string> TopTexts(const QTreeWidget& tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts.push_back(tree.topLevelItem(i)->text(0).toStdString());
    return texts;
}

TEST(TreeSort, TheRuleAgreesWithTheCaseInsensitiveComparison) {
    // Some literals are split in two because a hex escape takes in as many hex digits as follow
    // it: "\x9Fe" would read the e as part of the escape.
    const char* const texts[] = {"",
                                 "a",
                                 "A",
                                 "ab",
                                 "aB",
                                 "abc",
                                 "b",
                                 "B1",
                                 "Army 9",
                                 "army10",
                                 "army 9",
                                 "Zeta",
                                 "zeta!",
                                 "[x]",
                                 "_x",
                                 "~",
                                 "\xC3\x84pfel",
                                 "apfel",
                                 "\xC3\xA4pfel",
                                 "\xC3\x89t\xC3\xA9",
                                 "ete",
                                 "\xC5\x92uvre",
                                 "\xC5\x93uvre",
                                 "ouvre",
                                 "Stra\xC3\x9F"
                                 "e",
                                 "STRASSE",
                                 "a\xC3\xA9",
                                 "a\xC3\x89",
                                 "az",
                                 "\xE2\x82\xAC"
                                 "1",
                                 "\xE2\x80\x9Cq"};
    for (const char* a : texts)
        for (const char* b : texts) {
            const QString x = QString::fromUtf8(a);
            const QString y = QString::fromUtf8(b);
            // Both orders of a pair are tried, and each text with itself. Texts equal but for
            // case, such as "a" and "A", must give false both ways, which lets an insertion keep
            // equal items in order of arrival.
            EXPECT_EQ(SortsAfter(x, y), QString::compare(x, y, Qt::CaseInsensitive) > 0) << a << " / " << b;
        }
}

// The same calls with and without a refill around them give the same tree.
TEST(CTreeFill, ARefillGivesTheTreeOfOneInsertionAtATime) {
    // Three spellings of one word and two of another show whether equal texts keep the order of
    // the calls.
    const char* const names[] = {"legion", "Alpha",       "Legion", "beta", "alpha",
                                 "LEGION", "\xC3\x84gis", "Zulu",   "aegis"};
    auto Fill = [&](QTreeWidget& tree, bool refill) {
        CTreeFill fill(&tree);
        if (refill) fill.BeginRefill();
        auto* root = new CObjectTreeItem(nullptr, "Root", nullptr);
        fill.AppendTop(root);
        auto* second = new CObjectTreeItem(nullptr, "Another root", nullptr);
        fill.AppendTop(second);
        CObjectTreeItem* last = nullptr;
        for (const char* name : names) {
            last = new CObjectTreeItem(nullptr, QString::fromUtf8(name), nullptr);
            fill.InsertChild(root, last);
            fill.InsertTop(new CObjectTreeItem(nullptr, QString::fromUtf8(name), nullptr));
        }
        // last is now the item of the final name, "aegis", itself inserted during the same refill.
        // Giving it children checks that a refill copes with a parent that is still part of the
        // batch.
        for (const char* name : names)
            fill.InsertChild(last, new CObjectTreeItem(nullptr, QString::fromUtf8(name), nullptr));
        // The refill ends before the batch below, so in both runs InsertChildren meets a root
        // whose children are already in place.
        if (refill) fill.EndRefill();
        // A batch into a parent that has children already.
        fill.InsertChildren(root, {new CObjectTreeItem(nullptr, "legion", nullptr),
                                   new CObjectTreeItem(nullptr, "Able", nullptr),
                                   new CObjectTreeItem(nullptr, "alpha", nullptr)});
        return std::vector<std::vector<std::string>>{TopTexts(tree), Texts(root), Texts(last)};
    };
    QTreeWidget once;
    QTreeWidget refilled;
    const auto expected = Fill(once, false);
    EXPECT_EQ(Fill(refilled, true), expected);
    // Equal texts stand in order of insertion: "legion", "Legion", "LEGION" from the names, then
    // the "legion" of the batch. The last name sorts after "Zulu" because the comparison goes by
    // character code and not by the alphabet of a language.
    EXPECT_EQ(expected[1],
              (std::vector<std::string>{"Able", "aegis", "Alpha", "alpha", "alpha", "beta", "legion",
                                        "Legion", "LEGION", "legion", "Zulu", "\xC3\x84gis"}));
}

}  // namespace
