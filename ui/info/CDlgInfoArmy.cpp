/*
 * Shows an army and pages through its units. OnInitDialog builds the texts from m_pArmy, which the
 * caller must set before DoModal. The base's arrow buttons then call Step, which moves the texts
 * to another unit and shows the changed sheet.
 */
#include "ui/info/CDlgInfoArmy.h"

#include "ui/info/CGroupInfoTexts.h"
#include "ui/info/CUnitPanelTexts.h"

CDlgInfoArmy::CDlgInfoArmy(QWidget* parent) : CDlgInfoGroup(parent, 230, 232) {
    setWindowTitle("  Army Info");
    AddColumn({"Name", "Nation", "Status", "Army Orders"}, 68, 6, 45, 115, 105);
    AddColumn({"Total People", "Prisoners"}, 7, 64, 50, 60, 45);
    AddColumn({"Speed", "Move Time", "Route"}, 118, 64, 45, 168, 52);
    AddColumn({"Unit Name", "Experience", "Armor", "Equipment"}, 68, 104, 45, 115, 105);
    AddColumn({"Weapons", "Attack", "Defence", "Ammo", "Range"}, 7, 162, 50, 60, 50);
    AddColumn({"Carrying", "Unit Speed", "Weight", "People", "Support Cost", "Productivity"}, 118, 162, 50, 168, 52);
    // Continues the left column as its sixth row: 162 + 5 * 11 = 217.
    AddField("Support City", 7, 217, 50, 60, 50);
}

CDlgInfoArmy::~CDlgInfoArmy() = default;

void CDlgInfoArmy::OnInitDialog() {
    m_pTexts = std::make_unique<CArmyInfoTexts>(m_pArmy);
    EnablePager(m_pTexts->HasUnits());
    ShowSheet(m_pTexts->Sheet());
}

bool CDlgInfoArmy::Step(int delta) {
    // False tells the base that nothing changed, so it doesn't repaint.
    if (!m_pTexts || !m_pTexts->Step(delta)) return false;
    ShowSheet(m_pTexts->Sheet());
    return true;
}
