/*
 * Keeps one pointer to the registry in force, which starts at a built-in default and is never
 * null.
 */
#include "model/CRegistry.h"

namespace {
CRegistry g_DefaultRegistry;
CRegistry* g_pRegistry = &g_DefaultRegistry;
}  // namespace

CRegistry& Reg() { return *g_pRegistry; }

CRegistry* InstallRegistry(CRegistry* registry) {
    // The default is reported as null, so handing the result back to this function restores it.
    CRegistry* previous = g_pRegistry == &g_DefaultRegistry ? nullptr : g_pRegistry;
    g_pRegistry = registry ? registry : &g_DefaultRegistry;
    return previous;
}
