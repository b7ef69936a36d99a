/*
 * Lets the player pick one object from a list with icons and no buttons. DoModal fills the list
 * from the logic's rows; an event filter then turns a left click or Enter into OnPick, which
 * closes the dialog if the logic accepts the row.
 */
#include "ui/orderdialogs/CDlgSelectGroup.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/orderdialogs/SelectGroupIcons.h"

CDlgSelectGroup::CDlgSelectGroup(QWidget* parent) : QDialog(parent) {
    m_pList = new QListWidget(this);
    m_pList->setObjectName("list");
    m_pList->setIconSize(QSize(16, 16));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->installEventFilter(this);
    // Mouse events of an item view arrive at its viewport and key events at the list itself, so
    // the filter sits on both.
    m_pList->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
}

int CDlgSelectGroup::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgSelectGroup::OnInitDialog() {
    setWindowTitle(ToQString(m_Logic.m_strTitle));
    m_Logic.OnInitDialog();
    m_pList->clear();
    QIcon icons[CDlgSelectGroupLogic::kIconCount];
    // One icon is made for each role and shared by the rows; a row's nIcon indexes this array and
    // must be below kIconCount.
    for (int role = 0; role < CDlgSelectGroupLogic::kIconCount; ++role) icons[role] = QIcon(SelectGroupIcon(role));
    for (const CDlgSelectGroupLogic::Row& row : m_Logic.Rows())
        m_pList->addItem(new QListWidgetItem(icons[row.nIcon], ToQString(row.strLabel)));
    if (m_pList->count() > 0) {
        m_pList->setCurrentRow(0);
        m_pList->setFocus();
    }
}

void CDlgSelectGroup::OnPick() {
    // The current row is -1 when the list is empty, and the logic decides what that means.
    if (m_Logic.Pick(m_pList->currentRow())) accept();
}

bool CDlgSelectGroup::eventFilter(QObject* watched, QEvent* event) {
    // By the time of the release, the press has already moved the current row to the one clicked.
    // A press on empty space leaves it where it was, so that row is taken.
    if (watched == m_pList->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OnPick();
        return true;
    }
    if (watched == m_pList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnPick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
