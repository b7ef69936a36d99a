#pragma once
// "  Select object": the objects of one map cell in the object tree (the city
// with the armies defending it, then each army with its units and each fleet
// with its ships, expanded). A right click on an item picks its object and
// closes the dialog with OK; a left click only moves the selection; drops in
// the tree give their orders at once; Esc cancels.

#include <QDialog>

class CGameObject;
class CListMapObject;
class CTreeObject;

class CDlgSelectGroupTree : public QDialog {
    Q_OBJECT

public:
    explicit CDlgSelectGroupTree(QWidget* parent = nullptr);

    // The cell's moving objects (not owned) and, in, the cell's city or none.
    void SetObjectList(const CListMapObject* list) { m_pList = list; }
    void SetObject(CGameObject* object) { m_pObject = object; }
    // The picked object after OK.
    CGameObject* GetObject() const { return m_pObject; }

    // Fills the tree and runs the dialog modally.
    int DoModal();
    CTreeObject* Tree() const { return m_pTree; }

private:
    void OnInitDialog();
    void OnRightClick(const QPoint& pos);

    CTreeObject* m_pTree = nullptr;
    const CListMapObject* m_pList = nullptr;
    CGameObject* m_pObject = nullptr;
};
