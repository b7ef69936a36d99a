/*
 * Installs itself as the view sink on construction and puts the former one back on destruction, so
 * a test can read the calls in the order they came. Every override appends to the same vector:
 * those given an object go through Record, which adds its id, the others build their text in
 * place. Nested sinks have to be destroyed in reverse order of creation.
 */
#pragma once
// Records what the commands tell the views, one line per call ("AddObject
// FOOa1", "CenterOn 3,4", ...), for its lifetime.

#include <functional>
#include <string>
#include <vector>

#include "orders/IViewSink.h"

class RecordingViewSink : public IViewSink {
public:
    RecordingViewSink() : m_pPrevious(InstallViewSink(this)) {}
    ~RecordingViewSink() override { InstallViewSink(m_pPrevious); }
    // A copy's destructor would put the former sink back while this one is still alive, and later
    // calls would go unrecorded.
    RecordingViewSink(const RecordingViewSink&) = delete;
    RecordingViewSink& operator=(const RecordingViewSink&) = delete;

    const std::vector<std::string>& Calls() const { return m_Calls; }
    void Clear() { m_Calls.clear(); }
    // What the main frame does when the point mode ends (it records the current command).
    std::function<void()> m_OnEndPointMode;

    void AddObject(CGameObject* object) override { Record("AddObject", object); }
    void DeleteObject(CGameObject* object) override { Record("DeleteObject", object); }
    void ChangeName(CGameObject* object) override { Record("ChangeName", object); }
    void InvalidateGroupPage() override { m_Calls.push_back("InvalidateGroupPage"); }
    void InvalidateTactic() override { m_Calls.push_back("InvalidateTactic"); }
    void StartPointMode(CGameObject* group) override { Record("StartPointMode", group); }
    // The call is recorded before the hook runs, so lines the hook causes come after it. An unset
    // hook is skipped, as calling an empty std::function throws.
    void EndPointMode() override {
        m_Calls.push_back("EndPointMode");
        if (m_OnEndPointMode) m_OnEndPointMode();
    }
    void SetDialogPending(bool pending) override {
        m_Calls.push_back(std::string("SetDialogPending ") + (pending ? "1" : "0"));
    }
    void SetViewFocus() override { m_Calls.push_back("SetViewFocus"); }
    void SetCurrentCell(int x, int y) override {
        m_Calls.push_back("SetCurrentCell " + std::to_string(x) + "," + std::to_string(y));
    }
    void CenterOn(int x, int y) override {
        m_Calls.push_back("CenterOn " + std::to_string(x) + "," + std::to_string(y));
    }
    void PostRefresh() override { m_Calls.push_back("PostRefresh"); }
    void PostResetCity() override { m_Calls.push_back("PostResetCity"); }
    void PostScienceChanged() override { m_Calls.push_back("PostScienceChanged"); }
    void UpdateFrameTitle() override { m_Calls.push_back("UpdateFrameTitle"); }

private:
    void Record(const char* what, CGameObject* object);

    std::vector<std::string> m_Calls;
    // Not owned; it has to outlive this sink, whose destructor installs it again.
    IViewSink* m_pPrevious;
};
