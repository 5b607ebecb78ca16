#include "platform/jobs/job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Platform {
namespace {

TEST(Job, ParallelForVisitsEachIndexOnce) {
    for (const int count : {0, 1, 1001}) {
        std::vector<int> visits(count);
        Job job = Job::ScheduleFor(count, 100, [&](int index) { ++visits.at(index); });
        EXPECT_TRUE(job.IsPending());
        job.Complete();
        EXPECT_FALSE(job.IsPending());
        EXPECT_EQ(visits, std::vector<int>(count, 1));
    }
}

TEST(Job, RunsOnAnotherThreadUnlessInline) {
    for (const bool runInline : {false, true}) {
        Job::RunInline(runInline);
        std::thread::id ranOn;
        std::atomic<bool> done = false;
        Job job = Job::Schedule([&] {
            ranOn = std::this_thread::get_id();
            done = true;
        });
        EXPECT_TRUE(job.IsPending());
        // Completing at once would let this thread take the work itself; the game completes a frame later.
        for (int wait = 0; wait < 1000 && !done; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        job.Complete();
        EXPECT_EQ(ranOn == std::this_thread::get_id(), runInline);
    }
    Job::RunInline(false);
}

TEST(Job, WaitsForItsWorkWhenReplacedOrDestroyed) {
    int finished = 0;
    const auto slowWork = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ++finished;
    };
    {
        Job job = Job::Schedule(slowWork);
        job = Job();
        EXPECT_EQ(finished, 1);
        job = Job::Schedule(slowWork);
    }
    EXPECT_EQ(finished, 2);
}

TEST(Job, CompleteRethrowsOnce) {
    Job job = Job::ScheduleFor(10, 1, [](int) { throw std::out_of_range("no such cell"); });
    EXPECT_THROW(job.Complete(), std::out_of_range);
    EXPECT_NO_THROW(job.Complete());
}

}  // namespace
}  // namespace Platform
