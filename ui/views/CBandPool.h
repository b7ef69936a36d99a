#pragma once
// A few worker threads made once for the whole program, to draw the bands of
// a picture side by side. A run hands out band numbers one by one to the
// workers and the calling thread, and returns when every band is drawn and
// every worker that joined it has left; a job owns no state of its own that
// another band writes, so a run allocates nothing. Bands are handed out by
// a counter, not under the lock, so that a thread held up while it holds the
// lock does not hold up the others.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class CBandPool {
public:
    // band: 0 .. count - 1; worker: 0 .. Workers() - 1, the caller being 0.
    using Job = void (*)(void* context, int worker, int band);

    // The program's pool: one thread per core beside the caller, at most kMaxWorkers in all.
    static CBandPool& Shared();

    static constexpr int kMaxWorkers = 12;

    explicit CBandPool(int workers);
    ~CBandPool();
    CBandPool(const CBandPool&) = delete;
    CBandPool& operator=(const CBandPool&) = delete;

    // The threads a run may use, the caller included.
    int Workers() const { return static_cast<int>(m_threads.size()) + 1; }
    // Runs job for every band; one worker only (the caller) when workers is 1.
    void Run(int count, Job job, void* context, int workers);

private:
    void Serve(int worker);
    // Draws bands of the run until none is left.
    void Drain(int worker, Job job, void* context, int count);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::uint64_t m_nRun = 0;  // the run the workers are called to
    bool m_bStop = false;
    Job m_job = nullptr;  // null between runs
    void* m_pContext = nullptr;
    int m_nCount = 0, m_nAllowed = 0;
    int m_nActive = 0;  // workers in the run
    std::atomic<int> m_nNext{0}, m_nFinished{0};
};
