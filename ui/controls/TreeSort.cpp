#include "ui/controls/TreeSort.h"

#include <QTreeWidget>

namespace {

bool Greater(const QTreeWidgetItem* sibling, const QString& text) {
    return QString::compare(sibling->text(0), text, Qt::CaseInsensitive) > 0;
}

template <class ChildAt>
int FirstGreater(int count, ChildAt&& childAt, const QString& text) {
    int index = 0;
    while (index < count && !Greater(childAt(index), text)) ++index;
    return index;
}

}  // namespace

void InsertChildSorted(QTreeWidgetItem* parent, QTreeWidgetItem* item) {
    const QString text = item->text(0);
    int low = 0;
    int high = parent->childCount();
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
    const int index = FirstGreater(
        tree->topLevelItemCount(), [tree](int i) { return tree->topLevelItem(i); }, item->text(0));
    tree->insertTopLevelItem(index, item);
}

void InsertTopLevelSorted(QTreeWidgetItem* holder, QTreeWidgetItem* item) {
    const int index = FirstGreater(
        holder->childCount(), [holder](int i) { return holder->child(i); }, item->text(0));
    holder->insertChild(index, item);
}
