#pragma once
// What the tests of the tactical map's kept pictures share: sheets of keyed
// diamonds, views made over the open game, the picture a view shows, and the
// picture a second view shows when it composes everything afresh in the
// first one's state.

#include <QImage>
#include <initializer_list>
#include <memory>

#include "DiamondSheet.h"
#include "ui/views/CViewTactic.h"

struct TacticSheets {
    std::unique_ptr<CBitBuffer> sys4 = DiamondSheet(480, 288, 48, 36, 40);
    std::unique_ptr<CBitBuffer> sys5 = DiamondSheet(432, 72, 72, 36, 80);
    std::unique_ptr<CBitBuffer> sys6 = DiamondSheet(192, 24, 48, 24, 120);
    std::unique_ptr<CBitBuffer> sys8 = DiamondSheet(480, 144, 48, 24, 160);
    std::unique_ptr<CBitBuffer> sys9 = DiamondSheet(480, 432, 48, 36, 200);
    CViewTacticSheets Get() const { return {sys4.get(), sys5.get(), sys6.get(), sys8.get(), sys9.get()}; }
};

// 480 x 300 pixels each, drawing with the sheets; false when one could not be made.
inline bool InitTacticViews(std::initializer_list<CViewTactic*> views, const TacticSheets& sheets) {
    bool made = true;
    for (CViewTactic* v : views) {
        v->resize(480, 300);
        made = v->InitViewTactic() && made;
        v->SetSheets(sheets.Get());
    }
    return made;
}

inline QImage ShownPicture(CViewTactic& view) {
    view.ComposeFrame();
    return view.BackBuffer().copy(view.PresentedRect());
}

inline QImage AfreshPicture(CViewTactic& view, CViewTactic& fresh) {
    fresh.State() = view.State();
    fresh.Geometry() = view.Geometry();
    fresh.InvalidateTactic();
    return ShownPicture(fresh);
}
