#include "platform/jobs/job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/allocations.h"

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

/// Counts its visits, for ScheduleEach.
struct Visits {
    explicit Visits(int count) : visits(count) {}
    void Execute(int index) { ++visits.at(index); }
    std::vector<int> visits;
};

TEST(Job, ScheduledAgainOnItsOwnStorageItVisitsEachIndexOnceAndAllocatesNothing) {
    Visits work(1001);
    Job job;
    job.ScheduleEach(1001, 100, work);
    job.ScheduleEach(1001, 100, work);
    EXPECT_TRUE(job.IsPending());
    job.Complete();
    EXPECT_EQ(work.visits, std::vector<int>(1001, 2)) << "the second waited for the first";
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            job.ScheduleEach(1001, 100, work);
            job.Complete();
        }
    };
    // The thread pool may still start a worker, now and then, for the first time, the more so on a busy machine; an
    // allocation in every frame would make 100 in each of the three tries.
    frames(100);
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (int attempt = 0; attempt < 3; ++attempt) fewest = std::min(fewest, AllocationsDuring([&] { frames(100); }));
    EXPECT_LT(fewest, 10);
    EXPECT_FALSE(job.IsPending());
}

TEST(Job, CompleteRethrowsOnce) {
    Job job = Job::ScheduleFor(10, 1, [](int) { throw std::out_of_range("no such cell"); });
    EXPECT_THROW(job.Complete(), std::out_of_range);
    EXPECT_NO_THROW(job.Complete());

    struct Failing {
        void Execute(int) { throw std::out_of_range("no such cell"); }
    } failing;
    job.ScheduleEach(10, 1, failing);
    EXPECT_THROW(job.Complete(), std::out_of_range);
    EXPECT_NO_THROW(job.Complete());
}

}  // namespace
}  // namespace Platform
