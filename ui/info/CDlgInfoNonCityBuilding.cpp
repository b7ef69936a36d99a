/*
 * Lays out the costs, production and bonus of a non-city building type and fills them from m_pType
 * when the dialog opens.
 */
#include "ui/info/CDlgInfoNonCityBuilding.h"

#include "model/CGameModel.h"
#include "ui/info/CTypeInfoTexts.h"

CDlgInfoNonCityBuilding::CDlgInfoNonCityBuilding(QWidget* parent) : CDlgInfoType(parent, 230, 170) {
    AddTypeFrame();
    AddField("Name", 68, 4, 30, 100, 100);
    // The four rows start at 17, 28, 39 and 50, so the last ends at 60, clear of the field at 64.
    AddColumn({"Money Cost", "Cost of build", "Resource for build", "Quantity of resources"}, 68, 17, 78, 163, 57);
    AddField("Production ", 7, 64, 50, 60, 160);
    AddField("Bonus", 7, 78, 74, 84, 60);
    AddDescription(7, 94, 216, 70);
}

void CDlgInfoNonCityBuilding::OnInitDialog() {
    ShowSheet(CTypeInfoTexts::NonCityBuilding(dynamic_cast<const CGameBuildingType*>(m_pType), m_strPrefix));
}
