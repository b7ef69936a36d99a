#pragma once
// What the path editor does to the path it edits, without its window: the
// cells handed in are walked onto the path or stepped back, and Save puts the
// path into the route collection in place of the route it changes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/objects/CGameRoute.h"

class CGameModel;

class CDlgPathRouteLogic {
public:
    static constexpr int kNoPoint = -1;
    // What a routes.dat record holds: the name and the path letters.
    static constexpr std::size_t kMaxNameLength = 25;
    static constexpr std::size_t kMaxPathLength = 67;

    enum class Step { NeedType, Ignored, TooLong, Changed };
    enum class Save { Empty, WrongFinish, Saved };

    CDlgPathRouteLogic() = default;
    CDlgPathRouteLogic(const CDlgPathRouteLogic&) = delete;
    CDlgPathRouteLogic& operator=(const CDlgPathRouteLogic&) = delete;
    ~CDlgPathRouteLogic();

    // A new path under number: no name, no points, no type.
    void StartNew(std::uint16_t number);
    // A copy of every field of the route, which Save will replace.
    void StartChange(const CGameRoute& route);
    // The editor's opening: the path begins at A when A is set, is hung on the
    // map, and a changed path walks on from its finish. True when the type
    // buttons are to be disabled (a path being changed).
    bool Open();
    // The cell, added (back false) or stepped back (back true).
    Step AddPoint(int x, int y, bool back);
    // Stores the path under the name; WriteRoutes is the caller's next step.
    Save SavePath(const std::string& name);
    // Takes the path off the map cells; Save and the window's end do it too.
    void TakeOffMap();

    void SetRouteType(int type) { m_Path.m_nRouteType = type; }
    int GetRouteType() const { return m_Path.m_nRouteType; }
    const CGameRoute& Path() const { return m_Path; }
    CGameRoute& Path() { return m_Path; }
    // The number of the route Save replaces; 0 for a new path.
    std::uint16_t ChangedNumber() const { return m_nChanged; }
    bool IsStartSet() const { return m_Path.IsStartSet(); }

    int m_nPointAX = kNoPoint, m_nPointAY = kNoPoint;
    int m_nPointBX = kNoPoint, m_nPointBY = kNoPoint;

private:
    bool IsBSet() const { return m_nPointBX != kNoPoint && m_nPointBY != kNoPoint; }
    void FollowWithFinish();
    void Hang(int x, int y);
    void Unhang(int x, int y);

    CGameRoute m_Path;
    std::uint16_t m_nChanged = 0;
    bool m_bOnMap = false;
};
