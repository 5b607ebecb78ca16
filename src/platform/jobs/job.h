#pragma once

#include <functional>
#include <memory>

namespace Platform {

/// Work running on other threads, which must touch nothing but its own data: no scene, names, log or shared random
/// numbers. A job that is destroyed or assigned to waits for its work first, so declare it after the data it uses.
class Job {
public:
    Job();
    Job(Job&&) noexcept;
    Job& operator=(Job&&) noexcept;
    ~Job();

    [[nodiscard]] static Job Schedule(std::function<void()> work);
    /// Calls `work` once with each index below `count`, handing the indices out `batchSize` at a time.
    [[nodiscard]] static Job ScheduleFor(int count, int batchSize, std::function<void(int index)> work);

    /// Scheduled and not yet completed. This never depends on how fast the threads ran, so a run repeats exactly:
    /// poll with it, a frame after scheduling, and then call `Complete`.
    bool IsPending() const { return task != nullptr; }

    /// Waits for the work and rethrows what it threw. Does nothing when none is pending.
    void Complete();

    /// On, each job runs whole on the calling thread as it is scheduled, which a run must not be able to tell apart.
    static void RunInline(bool runInline) { inlineMode = runInline; }

private:
    struct Task;

    std::unique_ptr<Task> task;
    static inline bool inlineMode = false;
};

}  // namespace Platform
