/*
 * Lays out one ship's values and fills them from m_pShip, set by the caller before DoModal. A null
 * ship leaves the fields at their initial texts and shows no pictures.
 */
#include "ui/info/CDlgInfoShip.h"

#include "ui/info/CGroupInfoTexts.h"

CDlgInfoShip::CDlgInfoShip(QWidget* parent) : CDlgInfo(parent, 230, 123) {
    setWindowTitle("  Ship Info");
    AddPictureFrame(7, 3, 55, 55);
    AddColumn({"Ship Name", "Experience", "Hull", "Weapon"}, 68, 6, 45, 115, 105);
    AddColumn({"Attack", "Ammo", "Range", "Quantity", "Support City"}, 7, 64, 50, 60, 50);
    AddColumn({"Cargo", "Damage", "Ship Speed", "Crew", "Support"}, 118, 64, 50, 168, 52);
}

void CDlgInfoShip::OnInitDialog() {
    ShowSheet(CUnitInfoTexts::Ship(m_pShip));
}
