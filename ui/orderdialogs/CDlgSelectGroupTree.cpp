/*
 * Shows the objects of a cell as a tree and returns the one right-clicked. The caller sets the
 * list and the object before DoModal; m_pObject goes in as the tree's city and comes out as the
 * pick.
 */
#include "ui/orderdialogs/CDlgSelectGroupTree.h"

#include <QVBoxLayout>

#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/controls/CTreeObject.h"

CDlgSelectGroupTree::CDlgSelectGroupTree(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Select object");
    m_pTree = new CTreeObject(this);
    m_pTree->setObjectName("tree");
    m_pTree->setRootIsDecorated(true);
    connect(m_pTree, &CTreeObject::RightClicked, this, &CDlgSelectGroupTree::OnRightClick);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTree);
    const CDialogUnits units(*this);
    resize(units.ToPixelsX(140), units.ToPixelsY(145));
}

int CDlgSelectGroupTree::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgSelectGroupTree::OnInitDialog() {
    m_pTree->m_pCity = m_pObject;
    m_pTree->InitImageList();
    m_pTree->InitCellObjectTree(m_pList);
}

void CDlgSelectGroupTree::OnRightClick(const QPoint& pos) {
    m_pTree->SelectObjectAtCursor(pos);
    // Without an object under the tree's selection the dialog stays open and m_pObject is
    // unchanged.
    if (!m_pTree->m_pCurObject) return;
    // Only a pick overwrites the city given by the caller, so after a cancel GetObject still
    // returns that city and the result of DoModal must be checked.
    m_pObject = m_pTree->m_pCurObject;
    accept();
}
