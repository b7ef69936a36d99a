/*
 * Shows the rows of COrderListLogic in a table and serves as that logic's host. Button clicks go
 * to the logic, which reaches the frame and the model through the overrides here: writing the
 * working copy, recalculating the turn, saving and refilling the table. Delete, Clear All,
 * Recalculate and closing return a result that Finish turns into an end of the dialog or into
 * nothing.
 */
#include "ui/orderdialogs/CDlgOrder.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/CGameModel.h"
#include "orders/COrderSystem.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"

namespace {

// "Command,75;Time,50;Route,50;TParam1,60;...;LParam3,50"
constexpr unsigned kOrderColumns = 61419;

}  // namespace

// The frame must already have its order system, because the logic is bound to it by reference
// here.
CDlgOrder::CDlgOrder(CMainFrame& frame)
    : QDialog(&frame), m_Frame(frame), m_Logic(*frame.GetOrderSystem(), *this) {
    setWindowTitle("  Order");
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("orders");
    const auto button = [this](const char* text, const char* name) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(name);
        // Qt makes push buttons in a dialog auto-default, so without this Enter could press one of
        // them, such as Delete.
        made->setAutoDefault(false);
        return made;
    };
    m_pDelete = button("Delete", "delete");
    m_pSave = button("Save", "save");
    m_pClearAll = button("Clear All", "clearAll");
    // The doubled ampersand shows as one; a single one would mark a shortcut letter.
    m_pRecalculate = button("Recalculate&&Quit", "recalculate");
    connect(m_pDelete, &QPushButton::clicked, this, [this] { Finish(m_Logic.Delete(m_pList->GetFocusedItem())); });
    connect(m_pSave, &QPushButton::clicked, this, [this] { m_Logic.Save(); });
    connect(m_pClearAll, &QPushButton::clicked, this, [this] { Finish(m_Logic.ClearAll()); });
    connect(m_pRecalculate, &QPushButton::clicked, this, [this] { Finish(m_Logic.RecalculateAndQuit()); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* made : {m_pDelete, m_pSave, m_pClearAll, m_pRecalculate}) buttons->addWidget(made);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addLayout(buttons);
    resize(760, 320);
}

int CDlgOrder::DoModal() {
    m_Logic.Open();
    return RunModal(*this);
}

void CDlgOrder::reject() {
    // The logic is asked first, so a result other than Accept or Reject keeps the dialog open.
    Finish(m_Logic.Close());
}

// The base class calls are qualified on purpose: a plain reject() would enter the override above,
// ask the logic again and recurse.
void CDlgOrder::Finish(COrderListLogic::Result result) {
    if (result == COrderListLogic::Result::Accept)
        QDialog::accept();
    else if (result == COrderListLogic::Result::Reject)
        QDialog::reject();
}

// WriteWorkingCopy and Recalculate must agree on this path, since one writes the file that the
// other gives to the model.
std::filesystem::path CDlgOrder::WorkingCopy() const {
    return m_Frame.GetGameDir() / "Order" / "Order.txt";
}

bool CDlgOrder::WriteWorkingCopy() {
    COrderSystem* system = m_Frame.GetOrderSystem();
    return system != nullptr && system->CreateOrder(WorkingCopy(), false);
}

bool CDlgOrder::Recalculate(bool withFile) {
    CGameModel* model = m_Frame.GetGameModel();
    // Leaves before the table is emptied, so without a model the rows stay as they are.
    if (model == nullptr) return false;
    // The list's rows point into the order the reload frees.
    m_pList->DeleteAllItems();
    m_Frame.PrepareReload();
    const bool recalculated = model->RecalculateTurn(withFile ? WorkingCopy() : std::filesystem::path());
    // The view info is initialised again even when the recalculation failed, because the reload
    // was already prepared by then.
    if (CViewInfo* info = m_Frame.GetViewInfo()) info->InitViewInfo();
    return recalculated;
}

void CDlgOrder::SaveOrder() {
    m_Frame.SaveOrder();
}

void CDlgOrder::Refill() {
    m_pList->SetColumns(kOrderColumns);
    const auto& rows = m_Logic.Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const COrderListLogic::Row& row = rows[static_cast<std::size_t>(i)];
        m_pList->AddItem(i, 0, ToQString(row.cells[0]));
        for (int column = 1; column < COrderListLogic::kColumns; ++column)
            m_pList->AddItem(i, column, ToQString(row.cells[static_cast<std::size_t>(column)]));
        // The row keeps the address of its order item as a plain number. It owns nothing and is
        // valid only while that order lives, which is why Recalculate empties the table first.
        m_pList->SetItemData(i, reinterpret_cast<qulonglong>(row.item));
    }
    // The commands' titles and their parameters show whole.
    m_pList->WidenColumnsToContents();
    // The buttons follow the logic's flags only here, so a changed flag shows after the next
    // Refill.
    m_pDelete->setEnabled(m_Logic.m_bDeleteEnabled);
    m_pSave->setEnabled(m_Logic.m_bSaveEnabled);
    m_pClearAll->setEnabled(m_Logic.m_bClearAllEnabled);
    m_pRecalculate->setEnabled(m_Logic.m_bRecalculateEnabled);
}
