/*
 * Lays out the fields of a city building type and fills them from a sheet made for m_pType when
 * the dialog opens.
 */
#include "ui/info/CDlgInfoBuilding.h"

#include "model/CGameModel.h"
#include "ui/info/CTypeInfoTexts.h"

CDlgInfoBuilding::CDlgInfoBuilding(QWidget* parent) : CDlgInfoType(parent, 230, 192) {
    AddTypeFrame();
    AddField("Name", 68, 4, 30, 100, 100);
    AddColumn({"Money Cost", "Cost of build", "Resource for build", "Quantity of resources"}, 68, 17, 78, 163, 57);
    // The trailing space is part of the key; ShowSheet compares keys exactly.
    AddField("Production ", 7, 64, 50, 60, 160);
    AddField("Productivity", 7, 78, 58, 84, 60);
    AddField("Max people", 7, 90, 58, 84, 60);
    AddField("Maintenance", 7, 101, 58, 84, 60);
    AddDescription(7, 116, 216, 70);
}

void CDlgInfoBuilding::OnInitDialog() {
    // No type, or an object of another class, is passed on as null.
    ShowSheet(CTypeInfoTexts::Building(dynamic_cast<const CGameBuildingType*>(m_pType), m_strPrefix));
}
