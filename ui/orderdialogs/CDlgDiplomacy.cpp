/*
 * Lists the nations and passes the player's stance requests to m_Logic. DoModal fills the list
 * once; from then on the list reports its current row to the logic, and a stance button sends just
 * its code, which applies to the row reported last. After each request the third column is
 * rewritten from the logic.
 */
#include "ui/orderdialogs/CDlgDiplomacy.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/controls/CListCtrlColumns.h"

CDlgDiplomacy::CDlgDiplomacy(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgDiplomacyLogic::kCaption);
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* buttons = new QHBoxLayout;
    const char* texts[] = {"Alliance", "Peace", "War"};
    const char* names[] = {"alliance", "peace", "war"};
    // Paired by index with the texts and names above: "Peace" is i = 1 and sends '3'. Reordering
    // one array means reordering all three.
    const char codes[] = {'2', '3', '4'};
    for (int i = 0; i < 3; ++i) {
        m_pStances[i] = new QPushButton(texts[i], this);
        m_pStances[i]->setObjectName(names[i]);
        // Keeps Enter from pressing a button and asking for a stance by accident.
        m_pStances[i]->setAutoDefault(false);
        // A copy for the lambda to capture by value: codes and i are gone by the time a button is
        // clicked.
        const char code = codes[i];
        connect(m_pStances[i], &QPushButton::clicked, this, [this, code] { OnStance(code); });
        buttons->addWidget(m_pStances[i]);
    }
    buttons->addStretch();
    auto* info = new QPushButton("Info", this);
    info->setObjectName("info");
    info->setAutoDefault(false);
    connect(info, &QPushButton::clicked, this, [this] { m_Logic.OnInfo(); });
    buttons->addWidget(info);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
    connect(m_pList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        // The current item is null when the list loses it, for instance when it is emptied; the
        // logic then gets -1 for no row.
        m_Logic.OnItemChanged(item != nullptr ? m_pList->indexOfTopLevelItem(item) : -1);
    });
    const CDialogUnits units(*this);
    resize(units.ToPixels(320, 166).x(), units.ToPixels(320, 166).y());
}

int CDlgDiplomacy::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgDiplomacy::OnInitDialog() {
    m_Logic.OnInitDialog();
    m_pList->SetColumnsText(CDlgDiplomacyLogic::kColumns);
    for (std::size_t i = 0; i < m_Logic.m_Rows.size(); ++i) {
        const int row = static_cast<int>(i);
        m_pList->AddItem(row, 0, ToQString(m_Logic.m_Rows[i].cells[0]));
        m_pList->AddItem(row, 1, ToQString(m_Logic.m_Rows[i].cells[1]));
        m_pList->AddItem(row, 2, ToQString(m_Logic.m_Rows[i].cells[2]));
        m_pList->SetItemData(row, i);
    }
    // Set once at opening; later requests do not change which buttons are enabled.
    for (QPushButton* button : m_pStances) button->setEnabled(m_Logic.m_bStancesEnabled);
}

void CDlgDiplomacy::OnStance(char code) {
    m_Logic.OnStance(code);
    ShowRequests();
}

// Rewrites every row, since one request can change more than the chosen one. Only the cell texts
// are set, so the rows and the player's selection stay in place.
void CDlgDiplomacy::ShowRequests() {
    for (std::size_t i = 0; i < m_Logic.m_Rows.size(); ++i)
        m_pList->AddItem(static_cast<int>(i), 2, ToQString(m_Logic.m_Rows[i].cells[2]));
}
