#pragma once
// The shape of the battle-order and army-order dialogs: a list of one choice,
// "OK" (the default) and "Cancel"; a double click on an entry is OK.

#include <QDialog>
#include <QStringList>

class QListWidget;

class CDlgOrderList : public QDialog {
    Q_OBJECT
protected:
    CDlgOrderList(const char* caption, QWidget* parent);

    // Fills the list and selects the entry at selected (-1: none).
    void ShowEntries(const QStringList& entries, int selected);
    // The selected entry; -1 when none is.
    int SelectedEntry() const;
    // The dialog's OK: true ends it with OK.
    virtual bool OnOK(int selected) = 0;

private:
    void OnAccept();

    QListWidget* m_pList;
};
