#include "platform/jobs/job.h"

#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <exception>

namespace Platform {

struct Job::Task {
    ~Task() { group.wait(); }

    std::exception_ptr failure;
    tbb::task_group group;
};

Job::Job() = default;
Job::Job(Job&&) noexcept = default;
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;

Job Job::Schedule(std::function<void()> work) {
    Job job;
    job.task = std::make_unique<Task>();
    auto guarded = [work = std::move(work), &failure = job.task->failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    if (inlineMode) {
        guarded();
    } else {
        job.task->group.run(std::move(guarded));
    }
    return job;
}

Job Job::ScheduleFor(int count, int batchSize, std::function<void(int)> work) {
    const tbb::blocked_range<int> indices(0, std::max(count, 0), std::max(batchSize, 1));
    return Schedule([indices, work = std::move(work)] {
        tbb::parallel_for(indices, [&work](const tbb::blocked_range<int>& batch) {
            for (int index = batch.begin(); index < batch.end(); ++index) work(index);
        });
    });
}

void Job::Complete() {
    const std::unique_ptr<Task> finishing = std::move(task);
    if (!finishing) return;
    finishing->group.wait();
    if (finishing->failure) std::rethrow_exception(finishing->failure);
}

}  // namespace Platform
