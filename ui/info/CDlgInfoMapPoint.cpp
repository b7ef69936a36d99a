/*
 * Lays out the values of one map cell and fills them for the cell at m_nX, m_nY, which the caller
 * sets before DoModal.
 */
#include "ui/info/CDlgInfoMapPoint.h"

#include "ui/info/CMapPointInfoTexts.h"

CDlgInfoMapPoint::CDlgInfoMapPoint(QWidget* parent) : CDlgInfo(parent, 230, 240) {
    setWindowTitle("  Map Point Info");
    AddPictureFrame(7, 3, 55, 55);
    AddColumn({"Map Point", "Surface", "Natural Resource", "Defence"}, 68, 6, 60, 130, 90);
    AddColumn({"Ground Move", "Navy Move", "Food Production", "Money Production", "Industial Production",
               "Science Production"},
              7, 64, 76, 84, 30);
    AddField("Resource", 122, 64, 40, 162, 58);
    AddField("Resource production", 122, 75, 70, 193, 27);
    // valueX equals x, so the label goes above the box, at 144 - 10 = 134, just below the left
    // column, which ends at 129.
    AddField("Surface Description", 7, 144, 100, 7, 216, 36);
    AddField("Natural Resource Description", 7, 194, 120, 7, 216, 36);
}

void CDlgInfoMapPoint::OnInitDialog() {
    ShowSheet(CMapPointInfoTexts::Make(m_nX, m_nY));
}
