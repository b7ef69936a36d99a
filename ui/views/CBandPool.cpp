/*
 * Splits a job into numbered bands shared between waiting threads and the caller. Unless the
 * caller works alone, Run publishes the job under the mutex and raises the run number, Serve wakes
 * and joins, and both sides take bands in Drain through one atomic counter.
 */
#include "ui/views/CBandPool.h"

#include <algorithm>

CBandPool& CBandPool::Shared() {
    static CBandPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxWorkers));
    return pool;
}

CBandPool::CBandPool(int workers) {
    // Numbering starts at 1 because worker 0 is the thread that calls Run; a pool of 4 starts 3
    // threads.
    for (int i = 1; i < std::max(1, workers); ++i) m_threads.emplace_back([this, i] { Serve(i); });
}

CBandPool::~CBandPool() {
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void CBandPool::Run(int count, Job job, void* context, int workers) {
    if (count <= 0) return;
    if (workers <= 1 || m_threads.empty() || count == 1) {
        for (int band = 0; band < count; ++band) job(context, 0, band);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_job = job;
        m_pContext = context;
        m_nCount = count;
        m_nNext.store(0, std::memory_order_relaxed);
        m_nFinished.store(0, std::memory_order_relaxed);
        m_nAllowed = std::min(workers, Workers());
        ++m_nRun;
    }
    m_wake.notify_all();
    Drain(0, job, context, count);
    std::unique_lock lock(m_mutex);
    // Finished bands alone are not enough: a worker may still be about to take its last number
    // from m_nNext, and if the next run had reset the counter by then, it would draw a new band
    // with the old job.
    m_done.wait(lock, [&] { return m_nFinished.load(std::memory_order_acquire) == count && m_nActive == 0; });
    m_job = nullptr;
}

void CBandPool::Drain(int worker, Job job, void* context, int count) {
    for (;;) {
        const int band = m_nNext.fetch_add(1, std::memory_order_relaxed);
        if (band >= count) return;
        job(context, worker, band);
        if (m_nFinished.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
            // Under the lock, so that the caller cannot miss it between its test and its wait.
            std::lock_guard lock(m_mutex);
            m_done.notify_all();
        }
    }
}

void CBandPool::Serve(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        Job job = nullptr;
        void* context = nullptr;
        int count = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_bStop || m_nRun != seen; });
            if (m_bStop) return;
            // Noted even when the worker then sits the run out, or the wait would return at once
            // for the same run.
            seen = m_nRun;
            // A worker woken late joins only a run that still has bands to hand out.
            if (worker >= m_nAllowed || !m_job || m_nNext.load(std::memory_order_relaxed) >= m_nCount) continue;
            job = m_job;
            context = m_pContext;
            count = m_nCount;
            ++m_nActive;
        }
        Drain(worker, job, context, count);
        std::lock_guard lock(m_mutex);
        if (--m_nActive == 0) m_done.notify_all();
    }
}
