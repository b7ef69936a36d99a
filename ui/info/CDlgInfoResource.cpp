/*
 * Lays out the costs, combat values and producing buildings of a resource, and fills them from
 * m_pType when the dialog opens.
 */
#include "ui/info/CDlgInfoResource.h"

#include "model/CGameModel.h"
#include "ui/info/CTypeInfoTexts.h"

CDlgInfoResource::CDlgInfoResource(QWidget* parent) : CDlgInfoType(parent, 230, 204) {
    AddTypeFrame();
    AddField("Name", 68, 4, 30, 100, 100);
    AddColumn({"Money cost", "Cost of production", "Resource for produce", "Quantity of resources"}, 68, 17, 78, 163, 57);
    AddColumn({"Attack", "Range", "Ammo", "Defence", "Speed", "Weight"}, 7, 64, 40, 48, 30);
    AddField("Carrying capacity", 82, 64, 64, 163, 40);
    AddField("Productivity", 82, 78, 64, 163, 40);
    // Level with "Weight", the sixth row of the left column: 64 + 5 * 11 = 119.
    AddField("Support cost", 82, 119, 64, 163, 40);
    AddField("Produce in buildings", 7, 133, 76, 84, 136);
    AddDescription(7, 147, 216, 51);
}

void CDlgInfoResource::OnInitDialog() {
    ShowSheet(CTypeInfoTexts::Resource(dynamic_cast<const CGameResource*>(m_pType), m_strPrefix));
}
