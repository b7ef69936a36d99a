#pragma once
// "Inserted sorted", the one rule of every tree: a new item goes among its
// siblings before the first one whose text is greater, without regard to
// case, so it comes after equal ones.

class QTreeWidget;
class QTreeWidgetItem;

// Under parent. Children are only ever inserted by this rule, so they are in
// order and the place is found by bisection.
void InsertChildSorted(QTreeWidgetItem* parent, QTreeWidgetItem* item);
// At the tree's top level, where roots are appended in their own order: the
// siblings are walked from the first.
void InsertTopLevelSorted(QTreeWidget* tree, QTreeWidgetItem* item);
// The same for a top level being built under a holder item before it goes into the tree.
void InsertTopLevelSorted(QTreeWidgetItem* holder, QTreeWidgetItem* item);
