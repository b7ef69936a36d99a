/*
 * Keeps one maker slot per tool in a shared table, indexed by the enum's value.
 */
#include "ui/views/TacticTools.h"

#include <array>
#include <utility>

namespace {

// The size must cover TacticTool's values, 0 to 2, as operator[] checks no range.
std::array<TacticToolMaker, 3>& Makers() {
    // Built on first use, so static initializers elsewhere can already register makers.
    static std::array<TacticToolMaker, 3> makers;
    return makers;
}

}  // namespace

TacticToolMaker SetTacticToolMaker(TacticTool tool, TacticToolMaker maker) {
    return std::exchange(Makers()[static_cast<std::size_t>(tool)], std::move(maker));
}

bool HasTacticToolMaker(TacticTool tool) {
    return static_cast<bool>(Makers()[static_cast<std::size_t>(tool)]);
}

QWidget* MakeTacticTool(TacticTool tool, CViewTactic& view, QObject* owner) {
    const TacticToolMaker& maker = Makers()[static_cast<std::size_t>(tool)];
    return maker ? maker(view, owner) : nullptr;
}
