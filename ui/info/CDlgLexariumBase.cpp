/*
 * Shows a tree of types and opens the information dialog of the selected one. DoModal fills the
 * tree from the derived class's BuildTree, and each item carries its type's kind and code as item
 * data. A selection change copies these into m_nKind and m_strCode, from which OnOK looks the
 * object up.
 */
#include "ui/info/CDlgLexariumBase.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QTreeWidget>

#include "model/objects/CGameObject.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/info/TypeInfoDialogs.h"

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kCodeRole = Qt::UserRole + 1;

}  // namespace

CDlgLexariumBase::CDlgLexariumBase(QWidget* parent) : QDialog(parent), m_nKind(KIND_ORDER) {
    const CDialogUnits units(*this);
    setFixedSize(units.ToPixelsX(160), units.ToPixelsY(159));
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName("tree");
    m_pTree->setGeometry(units.Rect(7, 7, 146, 145));
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setDragEnabled(false);
    m_pTree->setIconSize(QSize(16, 16));
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelChanged(); });
    // Double click and Enter share OnOK, which closes nothing, so the user can go on browsing.
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

int CDlgLexariumBase::DoModal() {
    // Calls the pure virtual BuildTree and Icon, so it can't be moved into the constructor.
    OnInitDialog();
    return RunModal(*this);
}

void CDlgLexariumBase::OnInitDialog() {
    m_pTree->clear();
    // Forgets the selection of an earlier run, which might name a type that is not in the new
    // tree.
    m_nKind = KIND_ORDER;
    m_strCode.clear();
    for (const LexariumItem& root : BuildTree()) {
        auto* item = new QTreeWidgetItem(m_pTree);
        Add(item, root);
    }
}

void CDlgLexariumBase::Add(QTreeWidgetItem* item, const LexariumItem& from) {
    item->setText(0, ToQString(from.text));
    item->setIcon(0, Icon(from.icon));
    item->setData(0, kKindRole, static_cast<uint>(from.kind));
    // Kept as bytes, so the code comes back unchanged for the lookup, with no text conversion.
    item->setData(0, kCodeRole, QByteArray::fromStdString(from.code));
    // Recurses through the whole depth; each new item is attached to its parent, which owns it.
    for (const LexariumItem& child : from.children) Add(new QTreeWidgetItem(item), child);
}

void CDlgLexariumBase::OnSelChanged() {
    const QTreeWidgetItem* item = m_pTree->currentItem();
    // Without a current item the kind falls back to KIND_ORDER and the code to empty.
    m_nKind = item ? item->data(0, kKindRole).toUInt() : KIND_ORDER;
    m_strCode = item ? item->data(0, kCodeRole).toByteArray().toStdString() : std::string();
}

void CDlgLexariumBase::OnOK() {
    // The type is looked up again: the item holds no pointer into the model.
    const InfoDialogChoice choice = Choose(CLexariumTree::Find(m_nKind, m_strCode));
    RunTypeInfoDialog(choice, this);
}

void CDlgLexariumBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        // Returning here keeps Enter from QDialog's own default button handling.
        return;
    }
    QDialog::keyPressEvent(event);
}
