/*
 * Lays out the move costs, defence and yields of a surface type, and fills them from m_pType when
 * the dialog opens.
 */
#include "ui/info/CDlgInfoSurface.h"

#include "model/CGameModel.h"
#include "ui/info/CTypeInfoTexts.h"

CDlgInfoSurface::CDlgInfoSurface(QWidget* parent) : CDlgInfoType(parent, 230, 175) {
    AddTypeFrame();
    AddColumn({"Name", "Ground Move", "Navy Move", "Defence"}, 68, 6, 50, 120, 100);
    AddColumn({"Food Production", "Money Production", "Industrial Production", "Science Production"}, 7, 64, 76, 84,
              60);
    // The yields end at 64 + 33 + 10 = 107, just above the box.
    AddDescription(7, 112, 216, 57);
}

void CDlgInfoSurface::OnInitDialog() {
    ShowSheet(CTypeInfoTexts::Surface(dynamic_cast<const CGameSurfaceType*>(m_pType), m_strPrefix));
}
