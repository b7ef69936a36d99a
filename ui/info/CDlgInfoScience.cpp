/*
 * Shows a science and up to four things it opens, each with a view button. One call in
 * OnInitDialog makes the sheet and fills m_Views; a button is enabled only where its entry has an
 * object, and a click opens the dialog for that entry.
 */
#include "ui/info/CDlgInfoScience.h"

#include <QPushButton>

#include "model/CGameModel.h"
#include "ui/info/TypeInfoDialogs.h"

CDlgInfoScience::CDlgInfoScience(QWidget* parent) : CDlgInfoType(parent, 230, 180) {
    AddTypeFrame();
    AddField("Name", 68, 6, 30, 100, 100);
    AddField("Cost Research", 68, 25, 50, 143, 60);
    const char* rows[] = {"New Resource", "New BuildingType", "New ShipType", "New Mineral"};
    for (int i = 0; i < 4; ++i) {
        // The rows are 12 apart instead of AddColumn's 11, because the buttons are 12 high.
        const int y = 64 + 12 * i;
        AddField(rows[i], 7, y, 70, 80, 112);
        auto* view = new QPushButton("view", this);
        view->setObjectName(QString("view%1").arg(i));
        view->setGeometry(DialogRect(196, y - 1, 27, 12));
        // Enter closes the dialog; it never presses a view button.
        view->setAutoDefault(false);
        view->setDefault(false);
        view->setEnabled(false);
        connect(view, &QPushButton::clicked, this, [this, i] { OnView(i); });
        m_pView[static_cast<std::size_t>(i)] = view;
    }
    AddDescription(7, 115, 216, 59);
}

void CDlgInfoScience::OnInitDialog() {
    ShowSheet(CTypeInfoTexts::Science(dynamic_cast<const CGameScience*>(m_pType), m_strPrefix, &m_Views));
    // Must follow the call above, which fills m_Views.
    for (int i = 0; i < 4; ++i) m_pView[static_cast<std::size_t>(i)]->setEnabled(m_Views[i].object != nullptr);
}

void CDlgInfoScience::OnView(int button) {
    if (button >= 0 && button < 4) RunTypeInfoDialog(m_Views[button], this);
}
