/*
 * Lays out the costs and four bonuses of a wonder, and fills them from m_pType when the dialog
 * opens.
 */
#include "ui/info/CDlgInfoWonders.h"

#include "model/CGameModel.h"
#include "ui/info/CTypeInfoTexts.h"

CDlgInfoWonders::CDlgInfoWonders(QWidget* parent) : CDlgInfoType(parent, 230, 186) {
    AddTypeFrame();
    AddField("Name", 68, 4, 30, 100, 100);
    AddColumn({"Money Cost", "Cost of build", "Resource for build", "Quantity of resources"}, 68, 17, 78, 163, 57);
    // The last bonus row ends at 107, three units above the description.
    AddColumn({"Food bonus", "Money bonus", "Production bonus", "Science bonus"}, 7, 64, 70, 84, 60);
    AddDescription(7, 110, 216, 70);
}

void CDlgInfoWonders::OnInitDialog() {
    ShowSheet(CTypeInfoTexts::Wonders(dynamic_cast<const CGameBuildingType*>(m_pType), m_strPrefix));
}
