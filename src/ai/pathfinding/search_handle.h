#pragma once

#include "platform/jobs/job.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// A follower's search in flight: one job at a time, which reports completion from the frame after it was
/// scheduled, however fast the threads were, so that a run repeats exactly.
class SearchHandle {
public:
    /// Waits for any search before it.
    void Schedule(std::function<void()> search) {
        job.Complete();
        job = Platform::Job::Schedule(std::move(search));
        scheduledFrame = Time::Frame();
        running = true;
    }
    bool Running() const { return running; }
    bool Reported() const { return running && Time::Frame() > scheduledFrame; }
    /// Waits for the job; its result is still to be collected.
    void Complete() { job.Complete(); }
    /// Waits for the job, and takes its result.
    void Collect() {
        job.Complete();
        running = false;
    }

private:
    Platform::Job job;
    int scheduledFrame = 0;
    bool running = false;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
