#include "ui/views/CBandPool.h"

#include <algorithm>

CBandPool& CBandPool::Shared() {
    static CBandPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxWorkers));
    return pool;
}

CBandPool::CBandPool(int workers) {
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
        m_nNext = 0;
        m_nFinished = 0;
        m_nAllowed = std::min(workers, Workers());
        ++m_nRun;
    }
    m_wake.notify_all();
    Drain(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_nFinished == m_nCount; });
    m_job = nullptr;
}

void CBandPool::Drain(int worker) {
    std::unique_lock lock(m_mutex);
    while (m_job && m_nNext < m_nCount) {
        const int band = m_nNext++;
        const Job job = m_job;
        void* const context = m_pContext;
        lock.unlock();
        job(context, worker, band);
        lock.lock();
        if (++m_nFinished == m_nCount) m_done.notify_all();
    }
}

void CBandPool::Serve(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_bStop || m_nRun != seen; });
            if (m_bStop) return;
            seen = m_nRun;
            if (worker >= m_nAllowed) continue;
        }
        Drain(worker);
    }
}
