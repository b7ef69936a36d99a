/*
 * Keeps one process-wide prompt pointer; installing returns the replaced prompt, or null for the
 * default, so passing that result back restores it.
 */
#include "orders/ICommandPrompt.h"

namespace {
ICommandPrompt g_DefaultPrompt;
ICommandPrompt* g_pPrompt = &g_DefaultPrompt;
}  // namespace

ICommandPrompt& CommandPrompt() {
    return *g_pPrompt;
}

ICommandPrompt* InstallCommandPrompt(ICommandPrompt* prompt) {
    ICommandPrompt* previous = g_pPrompt == &g_DefaultPrompt ? nullptr : g_pPrompt;
    g_pPrompt = prompt != nullptr ? prompt : &g_DefaultPrompt;
    return previous;
}
