/*
 * Shows the nations' addresses and acts on the focused row: a double click builds a mailto link, a
 * right click opens the government menu of the main frame. Rows follow the order of
 * m_Logic.m_Rows, so a row number serves as the index into it. The link goes to the opener set by
 * SetMailOpener or, when none is set, to the desktop.
 */
#include "ui/orderdialogs/CDlgDiplomacyMail.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVBoxLayout>

#include "model/CRegistry.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"

namespace {

CDlgDiplomacyMail::MailOpener& Opener() {
    // One opener shared by all these dialogs, created empty on first use; empty means the
    // desktop's handler.
    static CDlgDiplomacyMail::MailOpener opener;
    return opener;
}

}  // namespace

CDlgDiplomacyMail::MailOpener CDlgDiplomacyMail::SetMailOpener(MailOpener opener) {
    // Returns the opener that was set before, so a caller can put it back afterwards.
    return std::exchange(Opener(), std::move(opener));
}

CDlgDiplomacyMail::CDlgDiplomacyMail(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgDiplomacyMailLogic::kCaption);
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { OnDoubleClick(); });
    // For a scrolling view the signal's position is relative to the viewport, not to the whole
    // widget, so the viewport must do the mapping; otherwise the header would shift the menu.
    connect(m_pList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { OnRightClick(m_pList->viewport()->mapToGlobal(pos)); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    const CDialogUnits units(*this);
    resize(units.ToPixels(225, 159).x(), units.ToPixels(225, 159).y());
}

int CDlgDiplomacyMail::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgDiplomacyMail::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pList->SetColumnsText(CDlgDiplomacyMailLogic::kColumns);
    for (std::size_t i = 0; i < m_Logic.m_Rows.size(); ++i) {
        const int row = static_cast<int>(i);
        for (int column = 0; column < 3; ++column)
            m_pList->AddItem(row, column, ToQString(m_Logic.m_Rows[i].cells[column]));
        m_pList->SetItemData(row, i);
    }
}

void CDlgDiplomacyMail::OnDoubleClick() {
    const std::optional<std::string> address = m_Logic.MailAddress(m_pList->GetFocusedItem());
    // No address for this row means no mail window.
    if (!address) return;
    // The address is the link's path: Qt encodes what a mailto link cannot carry plainly.
    QUrl url;
    url.setScheme("mailto");
    url.setPath(ToQString(*address));
    if (Opener())
        Opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void CDlgDiplomacyMail::OnRightClick(const QPoint& globalPos) {
    const int row = m_pList->GetFocusedItem();
    // Covers a click with no focused row, which would otherwise index outside m_Rows.
    if (row < 0 || row >= static_cast<int>(m_Logic.m_Rows.size())) return;
    if (CMainFrame* frame = Reg().m_pMainFrame)
        frame->ShowGovernmentMenu(m_Logic.m_Rows[static_cast<std::size_t>(row)].government, globalPos.x(),
                                  globalPos.y());
}
