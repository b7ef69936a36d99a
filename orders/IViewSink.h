#pragma once
// How commands tell the views about a change: the information view, the
// tactical view and its point mode, the overview map and the notify window.
// The default does nothing, which is what a model without windows needs.

class CGameObject;
class CGameUnit;

class IViewSink {
public:
    virtual ~IViewSink() = default;

    // Information view.
    virtual void AddObject(CGameObject* /*object*/) {}
    virtual void DeleteObject(CGameObject* /*object*/) {}
    virtual void ChangeName(CGameObject* /*object*/) {}
    virtual void InvalidateGroupPage() {}

    // Tactical view: redraw, the point mode of a moving group, the focus.
    virtual void InvalidateTactic() {}
    virtual void StartPointMode(CGameObject* /*group*/) {}
    virtual void EndPointMode() {}
    virtual void SetDialogPending(bool /*pending*/) {}
    virtual void SetViewFocus() {}
    // UWM_TACTIC_SELECTUNLOAD: the unload mode of a unit aboard a ship,
    // around its fleet's cell.
    virtual void StartUnloadMode(CGameUnit* /*unit*/) {}
    // Ends the point mode with a choice: the main frame records the current
    // command (AddOrder with 1).
    virtual void ConfirmPointMode() {}
    // The tactical view's current cell.
    virtual void SetCurrentCell(int /*x*/, int /*y*/) {}

    // Overview map and tactical map centre on a cell.
    virtual void CenterOn(int /*x*/, int /*y*/) {}

    // UWM_REFRESH to the main frame's notify window, when one is set.
    virtual void PostRefresh() {}
    // UWM_CITY_RESETCITY and UWM_CITY_SCIENCECHANGED to the notify window, when one is set.
    virtual void PostResetCity() {}
    virtual void PostScienceChanged() {}
    // The main frame's title after a change of the nation's name.
    virtual void UpdateFrameTitle() {}
    // An order has been applied to the model, from whichever window: what shows
    // a city's figures outside the pages (the city window's caption and header)
    // and the bands of the selected city and group draw them again.
    virtual void OrderApplied() {}
};

// The sink in force (never null) and the one that replaces it; null restores the default.
IViewSink& ViewSink();
IViewSink* InstallViewSink(IViewSink* sink);
