#pragma once
// "Inserted sorted", the one rule of every tree: a new item goes among its
// siblings before the first one whose text is greater, without regard to
// case, so it comes after equal ones.

#include <QList>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

// Whether text sorts after other: greater without regard to case.
bool SortsAfter(const QString& text, const QString& other);
// Under parent. Children are only ever inserted by this rule, so they are in
// order and the place is found by bisection.
void InsertChildSorted(QTreeWidgetItem* parent, QTreeWidgetItem* item);
// At the tree's top level, where roots are appended in their own order: the
// siblings are walked from the first.
void InsertTopLevelSorted(QTreeWidget* tree, QTreeWidgetItem* item);
// The same for a top level being built before it goes into the tree.
void InsertTopLevelSorted(QList<QTreeWidgetItem*>& top, QTreeWidgetItem* item);
