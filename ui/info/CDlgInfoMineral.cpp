/*
 * Lays out the few fields and the description of a natural resource, and fills them from m_pType
 * when the dialog opens.
 */
#include "ui/info/CDlgInfoMineral.h"

#include "model/CGameModel.h"
#include "ui/info/CTypeInfoTexts.h"

CDlgInfoMineral::CDlgInfoMineral(QWidget* parent) : CDlgInfoType(parent, 230, 130) {
    AddTypeFrame();
    AddColumn({"Name", "Productivity", "Type"}, 68, 10, 50, 120, 100);
    AddDescription(7, 64, 216, 60);
}

void CDlgInfoMineral::OnInitDialog() {
    ShowSheet(CTypeInfoTexts::Mineral(dynamic_cast<const CGameResource*>(m_pType), m_strPrefix));
}
