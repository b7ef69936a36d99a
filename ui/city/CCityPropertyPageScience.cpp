/*
 * Lays out a table of research fields beside a column of badges, next to the list of science
 * buildings. The logic places the badges, and the same places serve the layout, the drawing and
 * the test for clicks. Activation copies the city's research into m_Fields, from which
 * UpdateControls writes the labels. A right click is offered to the building list first and then
 * to the badges, and each has its own menus.
 */
#include "ui/city/CCityPropertyPageScience.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "ui/QtText.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/city/CityPageControls.h"
#include "ui/frame/CMainFrame.h"

CCityPropertyPageScience::CCityPropertyPageScience()
    : CCityPropertyPageBuildings("Science", CBuildingList::Science, CSciencePageLogic::kEmptyText) {}

void CCityPropertyPageScience::OnInitDialog() {
    CCityPropertyPageBuildings::OnInitDialog();
    const CityPageControls c(*this);
    const CityPoint badges = c.Point(206, 22);
    // Has to come before the first call of Badge below, since the text rows take their heights
    // from the badges.
    m_Logic.SetBadges(badges.x, badges.y, height());
    c.Group("Science Buildings", 6, 4, 180, 200);
    c.Group("City's Research", 192, 4, 188, 200);
    // The rows stand beside the badges, the column heads above the first.
    const int widths[3] = {c.Rect(0, 0, 74, 0).width(), c.Rect(0, 0, 44, 0).width(),
                           c.Rect(0, 0, 26, 0).width()};
    // Each column starts where the one before it ends, plus a gap of 3; the first stands 6 to the
    // right of the badges. With a first column at 50 and widths of 100 and 60, the others start at
    // 50 + 100 + 3 = 153 and 153 + 60 + 3 = 216.
    int columnX[3] = {badges.x + CSciencePageLogic::kBadgeWidth + 6, 0, 0};
    columnX[1] = columnX[0] + widths[0] + 3;
    columnX[2] = columnX[1] + widths[1] + 3;
    const char* const heads[3] = {"Science", "All / Left", "Turn"};
    // Below the title of the research group.
    const int headY = c.Point(0, 15).y;
    for (int column = 0; column < 3; ++column) {
        auto* head = new QLabel(heads[column], this);
        head->setGeometry(columnX[column], headY, widths[column], c.Rect(0, 0, 0, 8).height());
    }
    for (int k = 0; k < CSciencePageLogic::kFields; ++k) {
        const ScienceBadge badge = m_Logic.Badge(k);
        for (int column = 0; column < 3; ++column) {
            // The position given here is provisional; setGeometry below puts the label in its
            // place, worked out from the badge.
            QLabel* text = c.Figure(CSciencePageLogic::kControls[k][column], 0, 0, 10);
            text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Starting 2 below the badge's top and being 4 shorter leaves 2 free at each end, so
            // the text is centred on the badge.
            text->setGeometry(columnX[column], badge.y + 2, widths[column],
                              CSciencePageLogic::kBadgeHeight - 4);
        }
    }
    ShowControls(*this);
}

void CCityPropertyPageScience::OnSetActive() {
    CCityPropertyPageBuildings::OnSetActive();
    if (!HasWindow()) return;
    // Without a city the texts become empty, so nothing of the city shown before remains.
    m_Fields = m_pCity ? CSciencePageLogic::Fields(*m_pCity) : decltype(m_Fields){};
    UpdateControls();
}

void CCityPropertyPageScience::UpdateControls() {
    for (int k = 0; k < CSciencePageLogic::kFields; ++k) {
        // The order must match both the columns of kControls and the heads made in OnInitDialog:
        // name, all and left, turn.
        const std::string* texts[3] = {&m_Fields[k].name, &m_Fields[k].allLeft, &m_Fields[k].turn};
        for (int column = 0; column < 3; ++column)
            if (QLabel* label = FigureOf(*this, CSciencePageLogic::kControls[k][column]))
                label->setText(ToQString(*texts[column]));
    }
}

CBuildingLine CCityPropertyPageScience::ProductionLine(const CGameBuilding& building) const {
    return CSciencePageLogic::FinishedLine(building);
}

void CCityPropertyPageScience::DrawPage(CityDrawing& drawing) {
    const CGameModel* model = TheModel();
    // A negative first row, as for an empty list, ends the loop at once.
    for (int row = m_List.FirstVisible(); row >= 0 && row <= m_List.LastVisible(); ++row) {
        const CGameBuilding* building = m_List.Buildings().GetAt(row, model);
        // A row without a building gets -1, the same value as a building without a mark, and both
        // are skipped.
        const int markX = building ? CSciencePageLogic::AcademyMarkX(*building) : -1;
        if (markX < 0) continue;
        const CityPoint p = m_List.RowPoint(row);
        drawing.Picture("sys2", markX, 20, CSciencePageLogic::kMarkWidth, CSciencePageLogic::kMarkHeight, p.x,
                        p.y, false);
    }
    // The badges are cut from the top of the picture "sys2", at height 0, and the marks above from
    // height 20. Both sets depend on that picture's layout.
    for (int k = 0; k < CSciencePageLogic::kFields; ++k) {
        const ScienceBadge badge = m_Logic.Badge(k);
        drawing.Picture("sys2", badge.srcX, 0, CSciencePageLogic::kBadgeWidth,
                        CSciencePageLogic::kBadgeHeight, badge.x, badge.y, false);
    }
}

// The building must not be null, since IsAcademy takes it by reference. An academy opens the menu
// for its kind of science, other buildings the general one.
void CCityPropertyPageScience::OnRightButton(CGameBuilding* building, const QPoint& at) {
    CMainFrame* frame = Reg().m_pMainFrame;
    if (!frame) return;
    if (CSciencePageLogic::IsAcademy(*building))
        frame->ShowTypeScienceMenu(building, at.x(), at.y(), Sheet(), false);
    else
        frame->ShowBuildingMenu(building, at.x(), at.y(), Sheet(), false);
}

void CCityPropertyPageScience::OnRightClick(const QPoint& at, const QPoint& global) {
    // Zero means that no field was hit, so this number is not the zero-based k used for drawing,
    // where 0 is the first badge.
    const int field = m_Logic.HitField(at.x(), at.y(), width());
    if (field == 0 || !m_pCity) return;
    if (CMainFrame* frame = Reg().m_pMainFrame)
        frame->ShowScienceMenu(m_pCity, field, global.x(), global.y(), Sheet());
}

void CCityPropertyPageScience::mousePressEvent(QMouseEvent* event) {
    // The building list first (its popup for a building hit), then the badges.
    CCityPropertyPageBuildings::mousePressEvent(event);
    // Runs even after the building list has handled the same click. The page point is used to find
    // the badge and the screen point to place the menu.
    if (event->button() == Qt::RightButton) {
        const QPoint at = event->position().toPoint();
        OnRightClick(at, mapToGlobal(at));
    }
}

void CCityPropertyPageScience::keyPressEvent(QKeyEvent* event) {
    // Esc leaves the page as it is; Enter does nothing either.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    CCityPropertyPageBuildings::keyPressEvent(event);
}
