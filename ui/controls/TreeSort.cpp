/*
 * Inserts items in case-insensitive order of their first column, under a parent, at a tree's top
 * level or in a list not yet in a tree. Each new item goes before the first sibling that sorts
 * after it, so equal texts keep the order in which they were added.
 */
#include "ui/controls/TreeSort.h"

#include <QTreeWidget>
#include <algorithm>

namespace {

bool Greater(const QTreeWidgetItem* sibling, const QString& text) {
    return SortsAfter(sibling->text(0), text);
}

template <class ChildAt>
int FirstGreater(int count, ChildAt&& childAt, const QString& text) {
    int index = 0;
    while (index < count && !Greater(childAt(index), text)) ++index;
    return index;
}

}  // namespace

bool SortsAfter(const QString& text, const QString& other) {
    // ASCII letters fold by hand, as the case-insensitive comparison folds them;
    // from the first other character on, that comparison takes the rest.
    const QChar* a = text.constData();
    const QChar* b = other.constData();
    const qsizetype length = std::min(text.size(), other.size());
    for (qsizetype i = 0; i < length; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return QStringView(text).mid(i).compare(QStringView(other).mid(i), Qt::CaseInsensitive) > 0;
        if (x == y) continue;
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return x > y;
    }
    // One text begins with the other here, so the longer sorts after: "Army 1" after "Army". Equal
    // texts give false.
    return text.size() > other.size();
}

void InsertChildSorted(QTreeWidgetItem* parent, QTreeWidgetItem* item) {
    const QString text = item->text(0);
    int low = 0;
    int high = parent->childCount();
    // Needs children that are already sorted. Adding "b" to a, b, c: the middle "b" is not
    // greater, so low becomes 2; "c" is greater, so high becomes 2, and the item lands after the
    // existing "b".
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Greater(parent->child(middle), text))
            high = middle;
        else
            low = middle + 1;
    }
    parent->insertChild(low, item);
}

void InsertTopLevelSorted(QTreeWidget* tree, QTreeWidgetItem* item) {
    // A linear scan, which unlike the binary search gives the first greater sibling even when the
    // top level is not fully sorted.
    const int index = FirstGreater(
        tree->topLevelItemCount(), [tree](int i) { return tree->topLevelItem(i); }, item->text(0));
    tree->insertTopLevelItem(index, item);
}

void InsertTopLevelSorted(QList<QTreeWidgetItem*>& top, QTreeWidgetItem* item) {
    const int index = FirstGreater(
        int(top.size()), [&top](int i) { return top.at(i); }, item->text(0));
    top.insert(index, item);
}
