#pragma once
// The tree of game objects with icons: the group page (armies and fleets of
// every nation with their units and ships), the cell tree of the tactical map
// (a city and the groups on one cell, with drag and drop giving orders) and
// the defence tree of a city. A map from each object to its item lets the
// pages rename, remove and select objects.
//
// The group tree of a large turn holds tens of thousands of units and ships.
// Its refill makes items for the roots, governments and groups; the members
// of a group wait with their text and image until the group is opened or
// one of them is asked for, and then get their items, sorted, in one batch.
// The tree shows and answers as if every item were made.

#include <QPixmap>
#include <QPoint>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/controls/CTreeObjectRules.h"

class CGameObject;
class CListMapObject;
class CObjectTreeItem;
class CTreeFill;

class CTreeObject : public QTreeWidget {
    Q_OBJECT
public:
    explicit CTreeObject(QWidget* parent = nullptr);
    ~CTreeObject() override;

    void InitImageList();
    void InitGroupTree();
    void InitCellObjectTree(const CListMapObject* objects);
    void InitDefenceTree();

    void AddObject(CGameObject* object);
    void ChangeName(CGameObject* object, const std::string& text);
    void DeleteObject(CGameObject* object);
    // Selects the object's item, or its first child when child is set.
    void SelectObject(CGameObject* object, int child);
    // The object's item, with its members' items made.
    QTreeWidgetItem* FindItem(const CGameObject* object);
    // Every item made first, so that all of them open.
    void expandAll();
    // The click notification: the item at pos (viewport coordinates) gets selected
    // and its object becomes the current object.
    void SelectObjectAtCursor(const QPoint& pos);
    // The selection-change notification; the tree calls it itself as well.
    void OnSelChanged();

    // The object an item carries; null for the roots and for items of no object.
    static CGameObject* ObjectOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* GetRoot(int root) const { return m_hRoots[root]; }
    QTreeWidgetItem* GetCityItem() const { return m_hCityItem; }
    bool IsDragging() const { return m_bDragging; }
    std::size_t GetItemMapSize() const { return m_items.size(); }

    CGameObject* m_pCity = nullptr;
    CGameObject* m_pCurObject = nullptr;
    int m_bDragDrop = 0;
    int m_bNoTrack = 0;

signals:
    // A mouse press, before the tree acts on it (the owners' click notice).
    void Clicked(const QPoint& pos);
    void RightClicked(const QPoint& pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Forget every item and the roots.
    void ResetTree();
    // Insert among the siblings under parent (null: the top level), sorted.
    void InsertSorted(QTreeWidgetItem* parent, QTreeWidgetItem* item);
    CObjectTreeItem* NewItem(CGameObject* object, const QString& text, int image);
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, CGameObject* object, const std::string& text, int image);
    QTreeWidgetItem* EnsureRoot(int root);
    QTreeWidgetItem* EnsureGovernmentItem(const CGameObject* government);
    void AddWithMembers(CGameObject* group);
    // Drops the item's objects from the map, and the roots and the current
    // object when they go with it.
    void ForgetBranch(QTreeWidgetItem* item);
    void MoveItem(QTreeWidgetItem* item, QTreeWidgetItem* newParent);
    void SelectFirstChild(QTreeWidgetItem* item);

    // Members that wait for their carrier's item to be opened (in CTreeObjectMembers.cpp).
    void AddWaitingMember(const CGameObject* carrier, CGameObject* object, std::string text, int image);
    // The items of the carrier's waiting members, under its item.
    void MakeMembers(const CGameObject* carrier, QTreeWidgetItem* item);
    void MakeBranch(QTreeWidgetItem* item);
    void MakeAllMembers();
    bool IsWaitingIn(const CGameObject* object, const CGameObject* carrier) const;
    // Drops the carrier's waiting members, and theirs, from the map.
    void ForgetWaitingMembers(const CGameObject* carrier);
    // Bulk refills build the tree away from the view and hand it over at the end.
    void BeginFill();
    void EndFill();

    // Drag and drop.
    void BeginDrag(QTreeWidgetItem* item, const QPoint& pos);
    void DragMove(const QPoint& pos);
    void Drop();
    void EndDrag();
    bool IsInBranch(const QTreeWidgetItem* item, const QTreeWidgetItem* branch) const;
    // Runs the drop's command; false when it gave nothing.
    bool RunDropCommand(CTreeObjectRules::DropAction action, CGameObject* dragged, CGameObject* target);
    void ApplyDrop(CTreeObjectRules::DropAction action, QTreeWidgetItem* dragItem, QTreeWidgetItem* target,
                   const std::string& draggedId, const std::string& oldCarrierId);

    struct Entry {
        QTreeWidgetItem* item = nullptr;       // none while the object waits
        const CGameObject* carrier = nullptr;  // of a waiting member
        // A carrier's waiting members: a chain through m_waiting in the order added.
        int firstWaiting = -1;
        int lastWaiting = -1;
    };
    struct WaitingMember {
        CGameObject* object;
        std::string text;
        int image;
        int next;
    };
    std::unordered_map<const CGameObject*, Entry> m_items;
    std::vector<WaitingMember> m_waiting;
    // Set while a group tree refill lets members wait.
    bool m_bMembersWait = false;
    QTreeWidgetItem* m_hCityItem = nullptr;
    QTreeWidgetItem* m_hRoots[CTreeObjectRules::kRootCount] = {};
    std::unique_ptr<CTreeFill> m_pFill;

    CGameObject* m_pDragObject = nullptr;
    CGameObject* m_pDropObject = nullptr;
    int m_bDragging = 0;
    QTreeWidgetItem* m_hDragItem = nullptr;
    QTreeWidgetItem* m_hDropItem = nullptr;
    QTreeWidgetItem* m_hPressItem = nullptr;
    QPoint m_ptPress;
    QPoint m_ptDrag;
    QPixmap m_DragImage;
};
