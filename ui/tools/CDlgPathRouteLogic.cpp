/*
 * Builds a path one cell at a time in m_Path, a route object of its own, and turns it into a
 * stored route on saving. StartNew or StartChange fills m_Path, Open puts it on the map, AddPoint
 * lengthens or shortens it, and SavePath hands a copy to the model. While m_bOnMap is set the map
 * cells may hold pointers to m_Path, so TakeOffMap has to run before m_Path is refilled or
 * destroyed.
 */
#include "ui/tools/CDlgPathRouteLogic.h"

#include <memory>

#include "model/CGameModel.h"
#include "model/map/MapGeometry.h"

namespace {

using Point = std::uint16_t;

// -1 becomes 65535 here; the casts to short elsewhere bring it back to -1.
Point ToPoint(int value) {
    return static_cast<Point>(value);
}

}  // namespace

CDlgPathRouteLogic::~CDlgPathRouteLogic() {
    TakeOffMap();
}

void CDlgPathRouteLogic::StartNew(std::uint16_t number) {
    TakeOffMap();
    m_Path.ClearRoute();
    m_Path.m_nNumber = number;
    m_nChanged = 0;
}

void CDlgPathRouteLogic::StartChange(const CGameRoute& route) {
    // Comes first: RemoveFromMap works on m_Path, which must still describe the cells it hangs on.
    TakeOffMap();
    m_Path.m_nNumber = route.m_nNumber;
    m_Path.m_strName = route.m_strName;
    m_Path.m_nStartX = route.m_nStartX;
    m_Path.m_nStartY = route.m_nStartY;
    m_Path.m_nWalkX = route.m_nWalkX;
    m_Path.m_nWalkY = route.m_nWalkY;
    m_Path.m_nFinishX = route.m_nFinishX;
    m_Path.m_nFinishY = route.m_nFinishY;
    m_Path.m_nRouteType = route.m_nRouteType;
    m_Path.m_strPath = route.m_strPath;
    m_nChanged = route.m_nNumber;
}

bool CDlgPathRouteLogic::Open() {
    if (m_nPointAX != kNoPoint && m_nPointAY != kNoPoint) {
        m_Path.SetLastPoint(ToPoint(m_nPointAX), ToPoint(m_nPointAY));
        m_Path.SetFinishPoint(ToPoint(m_nPointBX), ToPoint(m_nPointBY));
    }
    if (m_Path.IsStartSet()) {
        m_Path.PutOnMap();
        m_bOnMap = true;
    }
    if (m_Path.m_nRouteType == -1) return false;
    m_Path.SetLastPoint(m_Path.m_nFinishX, m_Path.m_nFinishY);
    return true;
}

// Without a set B the finish moves along with the last cell; with one it is left alone, and
// SavePath checks that the path gets to B.
void CDlgPathRouteLogic::FollowWithFinish() {
    if (!IsBSet()) m_Path.SetFinishPoint(m_Path.m_nWalkX, m_Path.m_nWalkY);
}

void CDlgPathRouteLogic::Hang(int x, int y) {
    if (CGameModel* model = TheModel()) model->AddObject(x, y, &m_Path);
    m_bOnMap = true;
}

void CDlgPathRouteLogic::Unhang(int x, int y) {
    if (CGameModel* model = TheModel()) model->m_GameMap.DeleteObject(x, y, &m_Path);
}

CDlgPathRouteLogic::Step CDlgPathRouteLogic::AddPoint(int x, int y, bool back) {
    CGameModel* model = TheModel();
    if (m_Path.m_nRouteType == -1) return Step::NeedType;
    if (!model) return Step::Ignored;
    const int cost = m_Path.m_nRouteType == 0 ? model->GetGroundMoveCost(x, y) : model->GetSeaMoveCost(x, y);
    // A cost of -1 rules the cell out for this route type.
    if (cost == -1) return Step::Ignored;

    if (m_Path.m_nWalkX == CGameRoute::kNoPoint || m_Path.m_nWalkY == CGameRoute::kNoPoint) {
        m_Path.m_nStartX = ToPoint(x);
        m_Path.m_nStartY = ToPoint(y);
        m_Path.SetLastPoint(ToPoint(x), ToPoint(y));
        Hang(x, y);
        return Step::Changed;
    }
    const int walkX = static_cast<short>(m_Path.m_nWalkX);
    const int walkY = static_cast<short>(m_Path.m_nWalkY);
    if (back) {
        // Only the last cell can be stepped back, so a path is undone from its end.
        if (x != walkX || y != walkY) return Step::Ignored;
        Unhang(x, y);
        // No letters means that the start alone is left: with it gone, the next cell handed in
        // becomes a new start.
        if (m_Path.m_strPath.empty()) {
            m_Path.m_nStartX = m_Path.m_nStartY = CGameRoute::kNoPoint;
            m_Path.m_nWalkX = m_Path.m_nWalkY = CGameRoute::kNoPoint;
        } else {
            const char letter = m_Path.m_strPath.back();
            m_Path.m_strPath.pop_back();
            short wx = static_cast<short>(walkX), wy = static_cast<short>(walkY);
            // The letter taken off tells which way the last step went, so walking it backwards
            // gives the cell before.
            MoveBackDirection(&wx, &wy, letter);
            m_Path.m_nWalkX = ToPoint(wx);
            m_Path.m_nWalkY = ToPoint(wy);
        }
        FollowWithFinish();
        return Step::Changed;
    }
    POINT target{x, y};
    const char letter = GetDirection(static_cast<short>(walkX), static_cast<short>(walkY), &target);
    if (letter == 0) return Step::Ignored;
    // The start has no letter, so 67 letters make a path of 68 cells; the next cell is refused and
    // the path stays as it is.
    if (m_Path.m_strPath.size() >= kMaxPathLength) return Step::TooLong;
    m_Path.m_strPath.push_back(letter);
    m_Path.m_nWalkX = ToPoint(x);
    m_Path.m_nWalkY = ToPoint(y);
    FollowWithFinish();
    Hang(x, y);
    return Step::Changed;
}

CDlgPathRouteLogic::Save CDlgPathRouteLogic::SavePath(const std::string& name) {
    if (m_Path.m_strPath.empty()) return Save::Empty;
    if (IsBSet() && (static_cast<short>(m_Path.m_nWalkX) != m_nPointBX ||
                     static_cast<short>(m_Path.m_nWalkY) != m_nPointBY))
        return Save::WrongFinish;
    CGameModel* model = TheModel();
    if (!model) return Save::Empty;
    m_Path.m_strName = name.empty() ? "New Route" : name.substr(0, kMaxNameLength);
    auto route = std::make_unique<CGameRoute>();
    route->m_nNumber = m_Path.m_nNumber;
    route->m_strName = m_Path.m_strName;
    route->m_nStartX = m_Path.m_nStartX;
    route->m_nStartY = m_Path.m_nStartY;
    route->m_nWalkX = m_Path.m_nWalkX;
    route->m_nWalkY = m_Path.m_nWalkY;
    route->m_nRouteType = m_Path.m_nRouteType;
    route->m_strPath = m_Path.m_strPath;
    route->SetFinishPoint(m_Path.m_nWalkX, m_Path.m_nWalkY);
    // The edited path leaves the cells before the stored one is hung there.
    TakeOffMap();
    // The route being replaced must leave its cells while it can still be looked up; AddRoute then
    // brings in the new one under the same number.
    if (m_nChanged)
        if (CGameRoute* changed = model->GetRoute(m_nChanged)) changed->RemoveFromMap();
    model->m_MapRoute.AddRoute(std::move(route));
    return Save::Saved;
}

void CDlgPathRouteLogic::TakeOffMap() {
    if (!m_bOnMap) return;
    m_bOnMap = false;
    if (TheModel()) m_Path.RemoveFromMap();
}
