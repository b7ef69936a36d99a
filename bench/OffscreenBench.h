#pragma once
// What the drawing benchmarks share: a count of every allocation of the
// process (drawing must not allocate per frame) and a main that runs the
// benchmarks inside an offscreen QApplication. Included by one source per
// benchmark program, since it replaces the global operator new.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocations{0};

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

// setUp runs once the application exists; what it returns lives until the
// benchmarks have run.
template <class SetUp>
int RunOffscreenBenchmarks(int argc, char** argv, SetUp setUp) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    [[maybe_unused]] auto fixture = setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
