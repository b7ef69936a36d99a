#pragma once
// "Cities": the cities the player knows this turn, his own under "Your
// Cities" and the others under their government below its relation's root,
// with the selected city in the band below the tree.

#include <QTreeWidget>
#include <memory>
#include <unordered_map>

#include "ui/views/CInfoPropertyPage.h"

class CGameCity;
class CGameGovernment;
class CObjectTreeItem;
class CTreeFill;

class CInfoPropertyPageCity : public CInfoPropertyPage {
    Q_OBJECT
public:
    enum Root { kOwnRoot = 0, kAllianceRoot, kNeutralRoot, kEnemyRoot, kRootCount };

    CInfoPropertyPageCity(int width, int height);
    ~CInfoPropertyPageCity() override;

    void FillTree() override;
    void AddObject(CGameObject* object) override;
    void ChangeName(CGameObject* object, const std::string& name) override;
    void DeleteObject(CGameObject* object) override;
    void SelectObject(CGameObject* object, int flag) override;

    QTreeWidget* GetTree() const { return m_pTree; }
    CGameCity* GetCurrentCity() const { return m_pCurCity; }
    QTreeWidgetItem* GetRoot(int root) const { return m_hRoots[root]; }
    QTreeWidgetItem* FindItem(const CGameObject* object) const;
    static CGameObject* ObjectOf(const QTreeWidgetItem* item);

    // The tree's notifications.
    void OnSelchangedTree();
    void OnRclickTree(const QPoint& pos);

protected:
    void OnInitPage() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* AddGovernmentItem(CGameGovernment* government);
    CObjectTreeItem* NewItem(CGameObject* object, const QString& text, int image) const;

    QTreeWidget* m_pTree = nullptr;
    std::unique_ptr<CTreeFill> m_pFill;
    CGameCity* m_pCurCity = nullptr;
    QTreeWidgetItem* m_hRoots[kRootCount] = {};
    std::unordered_map<const CGameObject*, QTreeWidgetItem*> m_items;
};
