#pragma once
// An item of the object trees: the game object it shows (none for a root or
// heading), with its text and icon held in the item itself. The view asks for
// them only for the rows it draws, so a tree of many thousand items costs one
// item each and no lists of item data.

#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>

class CGameObject;

class CObjectTreeItem : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    // No icon when icon is null (the item then shows none, as one never given an icon).
    CObjectTreeItem(CGameObject* object, const QString& text, const QIcon* icon);

    QVariant data(int column, int role) const override;
    // Text and icon of column 0 are kept here; the tree is told of the change.
    void setData(int column, int role, const QVariant& value) override;

    const QString& Text() const { return m_strText; }
    CGameObject* Object() const { return m_pObject; }
    // The object an item carries; null for items of none and items of another kind.
    static CGameObject* ObjectOf(const QTreeWidgetItem* item);

private:
    CGameObject* m_pObject;
    QString m_strText;
    QIcon m_Icon;
    bool m_bHasIcon;
};
