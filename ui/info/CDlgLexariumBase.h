#pragma once
// The base of the two encyclopedia dialogs: one tree of types, built anew
// each time the dialog opens. Enter and a double click open the information
// dialog of the selected type over the encyclopedia, which stays open; Esc
// and the close box end it.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/info/CLexariumTree.h"

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgLexariumBase : public QDialog {
    Q_OBJECT

public:
    explicit CDlgLexariumBase(QWidget* parent);

    int DoModal();
    QTreeWidget* Tree() const { return m_pTree; }
    // Opens the dialog of the remembered type; nothing for a root or group.
    void OnOK();

protected:
    virtual std::vector<LexariumItem> BuildTree() const = 0;
    virtual QIcon Icon(int index) const = 0;
    virtual InfoDialogChoice Choose(CGameObject* object) const = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void Add(QTreeWidgetItem* item, const LexariumItem& from);
    void OnSelChanged();

    QTreeWidget* m_pTree;
    // The selected item's type, as kind and code; KIND_ORDER for none.
    std::uint32_t m_nKind;
    std::string m_strCode;
};
