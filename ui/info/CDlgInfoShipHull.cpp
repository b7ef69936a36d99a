/*
 * Lays out the costs, ship values and producing buildings of a hull, and fills them from m_pType
 * when the dialog opens.
 */
#include "ui/info/CDlgInfoShipHull.h"

#include "model/CGameModel.h"
#include "ui/info/CTypeInfoTexts.h"

CDlgInfoShipHull::CDlgInfoShipHull(QWidget* parent) : CDlgInfoType(parent, 230, 195) {
    AddTypeFrame();
    AddField("Name", 68, 4, 30, 100, 100);
    AddColumn({"Money cost", "Cost of production", "Resource for produce", "Quantity of resources"}, 68, 17, 83, 168,
              55);
    AddColumn({"Damage", "Max crew", "Speed", "Carrying capacity"}, 7, 64, 70, 84, 40);
    // Sits below the row of "Carrying capacity", which starts at 64 + 3 * 11 = 97 and ends at 107.
    AddField("Cost of storing", 90, 109, 60, 168, 40);
    AddField("Produce in buildings", 7, 123, 76, 84, 136);
    AddDescription(7, 137, 216, 52);
}

void CDlgInfoShipHull::OnInitDialog() {
    ShowSheet(CTypeInfoTexts::ShipHull(dynamic_cast<const CGameResource*>(m_pType), m_strPrefix));
}
