// The band pool draws every band of a run exactly once, with what the caller
// wrote before the run in view of every worker and what the workers wrote in
// view of the caller when the run returns; a worker that joins a run late or
// is still leaving it never takes a band of the next run, whose context may be
// another one.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "ui/views/CBandPool.h"

namespace {

constexpr int kMaxBands = 48;

struct Context {
    int run = 0;                         // written by the caller before each run
    std::array<int, kMaxBands> times{};  // how often each band was drawn
    std::array<int, kMaxBands> seen{};   // the run each band saw
    int slowBand = -1;                   // a band that takes its time
};

void Count(void* context, int, int band) {
    auto* c = static_cast<Context*>(context);
    if (band == c->slowBand) std::this_thread::sleep_for(std::chrono::microseconds(200));
    ++c->times[static_cast<std::size_t>(band)];
    c->seen[static_cast<std::size_t>(band)] = c->run;
}

TEST(BandPool, EveryBandOnceAndInViewOfTheCaller) {
    CBandPool pool(6);
    // Two contexts in turn: a band of one run drawn with the other's context shows in either count.
    Context contexts[2];
    const struct {
        const char* name;
        int slowBand;
    } cases[] = {{"bands of equal cost", -1}, {"the first band slow", 0}, {"the last band slow", 1}};
    int run = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        for (int i = 0; i < 600; ++i, ++run) {
            Context& c = contexts[run % 2];
            const int count = 1 + (i * 7) % kMaxBands;
            const int workers = 1 + i % (pool.Workers() + 1);
            c.run = run;
            c.times.fill(0);
            c.slowBand = test.slowBand < 0 ? -1 : test.slowBand == 0 ? 0 : count - 1;
            pool.Run(count, &Count, &c, workers);
            for (int band = 0; band < kMaxBands; ++band) {
                ASSERT_EQ(c.times[static_cast<std::size_t>(band)], band < count ? 1 : 0)
                    << "band " << band << " of " << count << " in run " << run << " on " << workers << " workers";
                if (band < count) {
                    ASSERT_EQ(c.seen[static_cast<std::size_t>(band)], run);
                }
            }
        }
    }
}

}  // namespace
