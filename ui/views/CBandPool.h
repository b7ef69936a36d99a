#pragma once
// A few worker threads made once for the whole program, to draw the bands of
// a picture side by side. A run hands out band numbers one by one to the
// workers and the calling thread, and returns when every band is drawn; a
// job owns no state of its own that another band writes, so a run allocates
// nothing and needs no lock but the one that hands out the work.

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
    // Draws bands until none is left.
    void Drain(int worker);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::uint64_t m_nRun = 0;  // the run the workers are called to
    bool m_bStop = false;
    Job m_job = nullptr;
    void* m_pContext = nullptr;
    int m_nCount = 0, m_nNext = 0, m_nFinished = 0, m_nAllowed = 0;
};
