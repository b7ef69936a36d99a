/*
 * Answers requests for the text and icon of column 0 from the item's own members and leaves other
 * columns and roles to the base item.
 */
#include "ui/controls/CObjectTreeItem.h"

CObjectTreeItem::CObjectTreeItem(CGameObject* object, const QString& text, const QIcon* icon)
    : QTreeWidgetItem(kType), m_pObject(object), m_strText(text), m_bHasIcon(icon != nullptr) {
    if (icon) m_Icon = *icon;
}

QVariant CObjectTreeItem::data(int column, int role) const {
    if (column == 0) {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return m_strText;
        if (role == Qt::DecorationRole) return m_bHasIcon ? QVariant(m_Icon) : QVariant();
    }
    return QTreeWidgetItem::data(column, role);
}

void CObjectTreeItem::setData(int column, int role, const QVariant& value) {
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        m_strText = value.toString();
    } else if (column == 0 && role == Qt::DecorationRole) {
        m_Icon = value.value<QIcon>();
        // An invalid value takes the icon away: data() then reports no decoration instead of an
        // empty icon.
        m_bHasIcon = value.isValid();
    }
    // The base keeps a copy too and tells the tree's model, which repaints the row.
    QTreeWidgetItem::setData(column, role, value);
}

CGameObject* CObjectTreeItem::ObjectOf(const QTreeWidgetItem* item) {
    // The type is checked before the cast because a tree may also hold plain items, which have no
    // object member.
    return item && item->type() == kType ? static_cast<const CObjectTreeItem*>(item)->m_pObject : nullptr;
}
