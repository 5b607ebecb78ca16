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

    /// The same with `target.Execute(index)`, after completing what this job had pending. It runs on this job's own
    /// storage, so that a job scheduled again every frame allocates nothing after the first. `target` must outlive
    /// the work.
    template <class Target>
    void ScheduleEach(int count, int batchSize, Target& target) {
        Start(count, batchSize, &target, [](void* each, int index) { static_cast<Target*>(each)->Execute(index); });
    }

    /// Scheduled and not yet completed. This never depends on how fast the threads ran, so a run repeats exactly:
    /// poll with it, a frame after scheduling, and then call `Complete`.
    bool IsPending() const;

    /// Waits for the work and rethrows what it threw. Does nothing when none is pending.
    void Complete();

    /// On, each job runs whole on the calling thread as it is scheduled, which a run must not be able to tell apart.
    static void RunInline(bool runInline) { inlineMode = runInline; }

private:
    struct Task;

    void Start(int count, int batchSize, void* target, void (*execute)(void* target, int index));

    std::unique_ptr<Task> task;
    static inline bool inlineMode = false;
};

}  // namespace Platform
