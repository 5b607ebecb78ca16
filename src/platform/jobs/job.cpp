/*
 * Runs work on TBB's workers, or at once in inline mode, and hands its exceptions to whoever calls
 * `Complete`. The state of a run lives in a `Task` on the heap, which a job can use again for its
 * next run.
 */
#include "platform/jobs/job.h"

#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <exception>

namespace Platform {

struct Job::Task {
    // The work refers to this task, so destruction blocks until it has finished. A failure not yet
    // collected is dropped.
    ~Task() { group.wait(); }

    /// Runs `work`, on the workers or at once, keeping what it throws for `Complete`.
    template <class Work>
    void Run(Work&& work, bool runInline) {
        pending = true;
        // Capturing `this` is sound when a `Job` is moved, because only the pointer to the task
        // changes hands.
        auto guarded = [this, work = std::forward<Work>(work)] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        };
        if (runInline) {
            guarded();
        } else {
            group.run(std::move(guarded));
        }
    }

    std::exception_ptr failure;
    tbb::task_group group;
    bool pending = false;
};

namespace {

template <class Work>
void ParallelFor(int count, int batchSize, const Work& work) {
    // A negative count becomes an empty range, and a batch size below 1 becomes 1, as TBB requires
    // a positive grain size.
    const tbb::blocked_range<int> indices(0, std::max(count, 0), std::max(batchSize, 1));
    tbb::parallel_for(indices, [&work](const tbb::blocked_range<int>& batch) {
        for (int index = batch.begin(); index < batch.end(); ++index) work(index);
    });
}

}  // namespace

Job::Job() = default;
Job::Job(Job&&) noexcept = default;
// Assigning over a job destroys its former task and so waits for that task's work.
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;

Job Job::Schedule(std::function<void()> work) {
    Job job;
    job.task = std::make_unique<Task>();
    job.task->Run(std::move(work), inlineMode);
    return job;
}

Job Job::ScheduleFor(int count, int batchSize, std::function<void(int)> work) {
    return Schedule([count, batchSize, work = std::move(work)] { ParallelFor(count, batchSize, work); });
}

void Job::Start(int count, int batchSize, void* target, void (*execute)(void*, int)) {
    // The task has room for one run. If the previous run failed, this throws and the new one does
    // not start.
    Complete();
    if (!task) task = std::make_unique<Task>();
    // `target` is kept as a bare pointer and must outlive the run.
    const auto each = [target, execute](int index) { execute(target, index); };
    task->Run([count, batchSize, each] { ParallelFor(count, batchSize, each); }, inlineMode);
}

// Stays true after the work has finished, even inline, until `Complete` is called.
bool Job::IsPending() const { return task && task->pending; }

void Job::Complete() {
    if (!IsPending()) return;
    // Must come before `failure` is read, since a worker may still be writing it.
    task->group.wait();
    task->pending = false;
    // Cleared as it is thrown, so a failure is reported once and does not reappear in a later run.
    if (task->failure) std::rethrow_exception(std::exchange(task->failure, nullptr));
}

}  // namespace Platform
