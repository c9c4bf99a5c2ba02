// The job, its settings source and the hand-offs with plain threads and no
// event loop: the owner is the test's main thread draining a hand-off queue.
// Built with ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "optimiser/locked_optimiser_inputs.h"
#include "optimiser/tvlakno.h"
#include "platform/hand_off_queue.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing_fixtures::FullRun;

TEST(HandOffQueue, RunsTheOperationOnTheOwnerThreadWhileTheWorkerWaits) {
  platform::HandOffQueue queue;
  const std::thread::id owner = std::this_thread::get_id();
  std::thread::id ranOn;
  int written = 0;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    queue.RunOnOwnerThread([&] {
      ranOn = std::this_thread::get_id();
      written = 42;
    });
    EXPECT_EQ(written, 42);  // visible: the worker waited for the owner
    done = true;
  });
  queue.ProcessUntil([&] { return done.load(); });
  worker.join();
  EXPECT_EQ(ranOn, owner);
}

TEST(HandOffQueue, AFailureOfTheOperationIsRaisedInTheWorker) {
  platform::HandOffQueue queue;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    EXPECT_THROW(queue.RunOnOwnerThread([] { throw std::runtime_error("label gone"); }),
                 std::runtime_error);
    done = true;
  });
  queue.ProcessUntil([&] { return done.load(); });
  worker.join();
}

TEST(HandOffQueue, ClosingReleasesWaitingAndLaterWorkersWithOwnerGone) {
  platform::HandOffQueue queue;
  std::atomic<bool> ran{false};
  std::thread worker([&] {
    EXPECT_THROW(queue.RunOnOwnerThread([&] { ran = true; }), platform::OwnerGone);
    EXPECT_THROW(queue.RunOnOwnerThread([&] { ran = true; }), platform::OwnerGone);
  });
  std::this_thread::sleep_for(20ms);  // let the worker queue its hand-off first
  queue.Close();
  worker.join();
  EXPECT_FALSE(ran);
}

class CountedThread : public platform::TThread {
 public:
  CountedThread(platform::HandOffTarget& owner, std::atomic<int>& destroyed,
                std::chrono::milliseconds work)
      : TThread(owner), destroyed_(destroyed), work_(work) {}
  ~CountedThread() override { ++destroyed_; }

 protected:
  void Execute() override { std::this_thread::sleep_for(work_); }

 private:
  std::atomic<int>& destroyed_;
  std::chrono::milliseconds work_;
};

TEST(TThread, FreeOnTerminateSetWhileRunningFreesTheThreadOnceItEnds) {
  platform::HandOffQueue queue;
  std::atomic<int> destroyed{0};
  auto* thread = platform::TThread::CreateRunning<CountedThread>(queue, destroyed, 30ms);
  thread->SetPriority(platform::TThreadPriority::tpLowest);
  thread->SetFreeOnTerminate(true);
  ASSERT_TRUE(platform::TThread::TerminateAllAndWait(5s));
  for (int i = 0; i < 500 && destroyed == 0; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(destroyed, 1);
}

TEST(TThread, FreeOnTerminateSetAfterTheEndFreesAtOnce) {
  platform::HandOffQueue queue;
  std::atomic<int> destroyed{0};
  auto* thread = platform::TThread::CreateRunning<CountedThread>(queue, destroyed, 0ms);
  while (!thread->Finished()) std::this_thread::sleep_for(1ms);
  thread->SetFreeOnTerminate(true);
  EXPECT_EQ(destroyed, 1);
}

// Starts a self-freeing job the way the window does, and collects what it
// hands over on the test's thread.
struct ThreadedRun {
  platform::HandOffQueue queue;
  std::optional<RunOutcome> outcome;
  std::vector<std::int32_t> progress;

  void Start(const OptimiserInputs& inputs, ScientistsCountMethod method,
             std::function<void(std::int32_t)> onProgress = {}) {
    JobHandOffs handOffs{[this, onProgress](std::int32_t p) {
                           progress.push_back(p);
                           if (onProgress) onProgress(p);
                         },
                         [this](const RunOutcome& o) { outcome = o; }};
    auto* job = platform::TThread::CreateRunning<tVlakno>(inputs, handOffs, queue, method);
    job->SetPriority(platform::TThreadPriority::tpLowest);
    job->SetFreeOnTerminate(true);
  }
};

TEST(JobOnItsOwnThread, SeesASettingChangedDuringAHandOffFromItsNextRead) {
  // The owner switches research on while the job waits in the 50 % hand-off;
  // meanwhile it keeps rewriting settings that a full search never reads.
  LockedOptimiserInputs inputs(FullRun(10000));
  auto switchAtHalf = [&](std::int32_t percent) {
    if (percent == 50) inputs.Update([](OptimiserSettings& s) { s.ScienceMode = "1"; });
  };
  ThreadedRun run;
  run.Start(inputs, ScientistsCountMethod::Fast, switchAtHalf);
  std::int32_t houses = 0;
  run.queue.ProcessUntil([&] {
    inputs.Update([&](OptimiserSettings& s) { s.PresetHouses = ++houses; });
    return run.outcome.has_value();
  });
  ASSERT_TRUE(platform::TThread::TerminateAllAndWait(5s));

  // The same change at the same moment, on one thread, gives the same result.
  FixedOptimiserInputs same(FullRun(10000));
  platform::DirectHandOff self;
  tVlakno reference(same,
                    {[&](std::int32_t p) {
                       if (p == 50) same.Settings().ScienceMode = "1";
                     },
                     {}},
                    self);
  reference.Execute();
  EXPECT_EQ(run.outcome->Result, reference.Result);
  EXPECT_NE(run.outcome->Result, RunSynchronously(FixedOptimiserInputs(FullRun(10000))).Result);
  EXPECT_EQ(run.progress.size(), 100u);
}

TEST(JobOnItsOwnThread, ClosingTheOwnerDuringALongRunEndsItPromptlyWithoutAResult) {
  // The literal count on the largest gub makes a run of many seconds.
  LockedOptimiserInputs inputs(FullRun(500000));
  ThreadedRun run;
  run.Start(inputs, ScientistsCountMethod::Literal);
  run.queue.ProcessUntil([&] { return !run.progress.empty(); });
  const auto closing = std::chrono::steady_clock::now();
  run.queue.Close();
  EXPECT_TRUE(platform::TThread::TerminateAllAndWait(5s));
  EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
  EXPECT_FALSE(run.outcome.has_value());
  EXPECT_EQ(platform::TThread::LiveThreads(), 0);
}

TEST(JobOnItsOwnThread, TwoJobsAtOnceBothHandOverAndTheirResultsDoNotMix) {
  LockedOptimiserInputs small(FullRun(10000));
  LockedOptimiserInputs large(FullRun(50000));
  ThreadedRun first, second;
  first.Start(small, ScientistsCountMethod::Fast);
  second.Start(large, ScientistsCountMethod::Fast);
  // Both hand off to their own queues here; the window shares one.
  while (!first.outcome || !second.outcome) {
    first.queue.ProcessPending();
    second.queue.ProcessPending();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(platform::TThread::TerminateAllAndWait(5s));
  EXPECT_EQ(first.outcome->Result.BestPower, 369175);
  EXPECT_EQ(second.outcome->Result.BestPower, 1875716);
}

}  // namespace
}  // namespace quorvel
