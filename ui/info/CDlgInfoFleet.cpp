/*
 * Shows a fleet and pages through its ships. The caller sets m_pFleet before DoModal; OnInitDialog
 * makes the texts from it, and each arrow click goes through Step, which shows the sheet again
 * only when the ship changed.
 */
#include "ui/info/CDlgInfoFleet.h"

#include "ui/info/CGroupInfoTexts.h"

CDlgInfoFleet::CDlgInfoFleet(QWidget* parent) : CDlgInfoGroup(parent, 230, 221) {
    setWindowTitle("  Fleet Info");
    AddColumn({"Name", "Nation", "Status", "Fleet Orders"}, 68, 6, 45, 115, 105);
    AddField("Total Crew", 7, 64, 50, 60, 45);
    AddColumn({"Speed", "Move Time", "Route"}, 118, 64, 45, 168, 52);
    AddColumn({"Ship Name", "Experience", "Hull", "Weapon"}, 68, 104, 45, 115, 105);
    AddColumn({"Attack", "Ammo", "Range", "Quantity", "Support City"}, 7, 162, 50, 60, 50);
    AddColumn({"Cargo", "Damage", "Ship Speed", "Crew", "Support"}, 118, 162, 50, 168, 52);
}

// The header only forward-declares CFleetInfoTexts, so its deletion has to be compiled here.
CDlgInfoFleet::~CDlgInfoFleet() = default;

void CDlgInfoFleet::OnInitDialog() {
    m_pTexts = std::make_unique<CFleetInfoTexts>(m_pFleet);
    EnablePager(m_pTexts->HasShips());
    ShowSheet(m_pTexts->Sheet());
}

bool CDlgInfoFleet::Step(int delta) {
    if (!m_pTexts || !m_pTexts->Step(delta)) return false;
    ShowSheet(m_pTexts->Sheet());
    return true;
}
