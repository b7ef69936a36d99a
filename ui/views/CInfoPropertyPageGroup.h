#pragma once
// "Groups": the object tree of every nation's armies and fleets with their
// units and ships, and the selected object in the band below it.

#include "ui/views/CInfoPropertyPage.h"

class CTreeObject;

class CInfoPropertyPageGroup : public CInfoPropertyPage {
    Q_OBJECT
public:
    CInfoPropertyPageGroup(int width, int height);

    void FillTree() override;
    void AddObject(CGameObject* object) override;
    void ChangeName(CGameObject* object, const std::string& name) override;
    void DeleteObject(CGameObject* object) override;
    void SelectObject(CGameObject* object, int flag) override;

    CTreeObject* GetTree() const { return m_pTree; }
    CGameObject* GetCurObject() const { return m_pCurObject; }

    // The tree's selection change; recentre: move the overview map to the group.
    void OnSelchangedTree(bool recentre);
    void OnClickTree(const QPoint& pos);
    void OnRclickTree(const QPoint& pos);

protected:
    void OnInitPage() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CTreeObject* m_pTree = nullptr;
    CGameObject* m_pCurObject = nullptr;
};
