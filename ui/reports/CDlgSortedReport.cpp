/*
 * Runs a modal list of rows that derived reports supply. Rebuild is the one path that fills it: it
 * empties m_Report, has CreateSortingList insert the rows and copies their cells into the list
 * control. Opening, a heading click that ColumnClick accepts, UWM_REFRESH and a popup whose object
 * is gone all lead there.
 */
#include "ui/reports/CDlgSortedReport.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "model/CGameModel.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/controls/CListCtrlColumns.h"

CDlgSortedReport::CDlgSortedReport(const char* caption, unsigned columns, int sortColumn, int lastSortable,
                                   QWidget* parent)
    : QDialog(parent), m_Report(sortColumn, lastSortable), m_nColumns(columns) {
    setWindowTitle(caption);
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->header()->setSectionsClickable(true);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) { OnColumnclickList(column); });
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this] { OnRclickList(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    resize(820, 420);
}

int CDlgSortedReport::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgSortedReport::OnInitDialog() {
    Rebuild();
}

void CDlgSortedReport::Rebuild() {
    // Cleared first, since an override that just inserts would otherwise list its rows twice after
    // a refresh. Without a model the list is left with its headings alone.
    m_Report.Clear();
    if (CGameModel* model = TheModel()) CreateSortingList(*model);
    FillList();
}

void CDlgSortedReport::FillList() {
    m_pList->ClearList();
    m_pList->SetColumns(m_nColumns);
    const auto& rows = m_Report.Rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const auto& cells = rows[i].m_Cells;
        for (int column = 0; column < int(cells.size()); ++column)
            m_pList->AddItem(i, column, ToQString(cells[column]));
    }
}

void CDlgSortedReport::OnColumnclickList(int column) {
    if (m_Report.ColumnClick(column)) Rebuild();
}

void CDlgSortedReport::OnRclickList() {
    const int focused = m_pList->GetFocusedItem();
    CGameModel* model = TheModel();
    // List row i is written from Rows()[i], so the focused number also indexes the report; the
    // range test covers an empty list and a missing focus.
    if (focused < 0 || focused >= int(m_Report.Rows().size()) || !model) return;
    // A row whose object went meanwhile opens nothing; the list is made anew.
    if (!ShowPopup(*model, m_Report.Rows()[focused])) Rebuild();
}

void CDlgSortedReport::OnRefresh() {
    Rebuild();
}

bool CDlgSortedReport::event(QEvent* e) {
    if (IsUserMessage(e, UWM_REFRESH)) {
        OnRefresh();
        return true;
    }
    return QDialog::event(e);
}
