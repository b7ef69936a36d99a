/*
 * Routes view notices through one shared pointer; the result of an install, null for the default,
 * can be passed back to undo it.
 */
#include "orders/IViewSink.h"

namespace {
IViewSink g_DefaultSink;
IViewSink* g_pSink = &g_DefaultSink;
}  // namespace

IViewSink& ViewSink() {
    return *g_pSink;
}

IViewSink* InstallViewSink(IViewSink* sink) {
    IViewSink* previous = g_pSink == &g_DefaultSink ? nullptr : g_pSink;
    g_pSink = sink != nullptr ? sink : &g_DefaultSink;
    return previous;
}
