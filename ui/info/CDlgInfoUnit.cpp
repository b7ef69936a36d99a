/*
 * Lays out one unit's values and fills them from m_pUnit, set by the caller before DoModal.
 */
#include "ui/info/CDlgInfoUnit.h"

#include "ui/info/CGroupInfoTexts.h"

CDlgInfoUnit::CDlgInfoUnit(QWidget* parent) : CDlgInfo(parent, 230, 134) {
    setWindowTitle("  Unit Info");
    AddPictureFrame(7, 3, 55, 55);
    // The rows from here on are those of the army dialog's unit panel moved up by 98 units: 104
    // becomes 6 and 162 becomes 64.
    AddColumn({"Unit Name", "Experience", "Armor", "Equipment"}, 68, 6, 45, 115, 105);
    AddColumn({"Weapons", "Attack", "Defence", "Ammo", "Range"}, 7, 64, 50, 60, 50);
    AddColumn({"Carrying", "Unit Speed", "Weight", "People", "Support Cost", "Productivity"}, 118, 64, 50, 168, 52);
    AddField("Support City", 7, 119, 50, 60, 50);
}

void CDlgInfoUnit::OnInitDialog() {
    ShowSheet(CUnitInfoTexts::Unit(m_pUnit));
}
