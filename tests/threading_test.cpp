// The run on its own thread, its settings source and the hand-offs, with
// plain threads and no event loop: the owner is the test's main thread
// draining a hand-off queue. Built with ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "hand_off_loop.h"
#include "job/tvlakno.h"
#include "optimiser/locked_optimiser_inputs.h"
#include "optimiser/run_optimiser.h"
#include "platform/hand_off_queue.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing_fixtures::FullRun;
using testing_support::ProcessHandOffsUntil;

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
  ProcessHandOffsUntil(queue, [&] { return done.load(); });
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
  ProcessHandOffsUntil(queue, [&] { return done.load(); });
  worker.join();
}

TEST(HandOffQueue, ClosingReleasesWaitingAndLaterWorkersWithOwnerGone) {
  // The queue's wake-up comes once a hand-off is queued, just before its
  // worker waits: the first hand-off is surely waiting when the owner closes.
  std::atomic<int> queued{0};
  platform::HandOffQueue queue([&] { ++queued; });
  std::atomic<bool> ran{false};
  std::thread worker([&] {
    EXPECT_THROW(queue.RunOnOwnerThread([&] { ran = true; }), platform::OwnerGone);
    EXPECT_THROW(queue.RunOnOwnerThread([&] { ran = true; }), platform::OwnerGone);
  });
  while (queued.load() == 0) std::this_thread::yield();
  queue.Close();
  worker.join();
  EXPECT_FALSE(ran);
}

// A thread that runs a given piece of work.
class WorkThread final : public platform::TThread {
 public:
  WorkThread(platform::HandOffTarget& owner, std::function<void()> work)
      : TThread(owner), work_(std::move(work)) {}
  ~WorkThread() override { TerminateAndWaitFor(); }

 protected:
  void Execute() override { work_(); }

 private:
  std::function<void()> work_;
};

TEST(TThread, AFailureOfExecuteIsKeptForTheOwner) {
  platform::HandOffQueue queue;
  WorkThread thread(queue, [] { throw std::logic_error("broken invariant"); });
  thread.Start();
  thread.WaitFor();
  ASSERT_TRUE(thread.Finished());
  ASSERT_TRUE(thread.FatalException());
  EXPECT_THROW(std::rethrow_exception(thread.FatalException()), std::logic_error);
}

TEST(TThread, ASuccessfulExecuteLeavesNoFailure) {
  platform::HandOffQueue queue;
  WorkThread thread(queue, [] {});
  thread.Start();
  thread.WaitFor();
  EXPECT_TRUE(thread.Finished());
  EXPECT_FALSE(thread.FatalException());
}

TEST(TThread, DestroyingTheOwnerObjectStopsAndWaitsForTheThread) {
  platform::HandOffQueue queue;
  std::atomic<bool> ended{false};
  {
    auto* self = static_cast<WorkThread*>(nullptr);
    WorkThread thread(queue, [&] {
      while (!self->Terminated()) std::this_thread::yield();
      ended = true;
    });
    self = &thread;
    thread.Start();
  }  // the destructor asks the thread to stop and waits for it
  EXPECT_TRUE(ended);
}

TEST(TThread, ANeverStartedThreadNeedsNoWaiting) {
  platform::HandOffQueue queue;
  WorkThread thread(queue, [] {});
  thread.WaitFor();
  EXPECT_FALSE(thread.Finished());
}

// A run started the way the window starts one, with what it hands over
// collected on the test's thread.
struct ThreadedRun {
  platform::HandOffQueue queue;
  std::optional<RunOutcome> outcome;
  std::optional<std::string> failure;
  std::vector<std::int32_t> progress;
  std::unique_ptr<tVlakno> job;

  void Start(std::shared_ptr<const OptimiserInputs> inputs, EvaluationMethod method,
             const std::function<void(std::int32_t)>& onProgress = {}) {
    JobHandOffs handOffs{[this, onProgress](std::int32_t p) {
                           progress.push_back(p);
                           if (onProgress) onProgress(p);
                         },
                         [this](const RunOutcome& o) { outcome = o; },
                         [this](const std::string& reason) { failure = reason; }};
    job = std::make_unique<tVlakno>(std::move(inputs), handOffs, queue, method);
    job->Start();
    job->SetPriority(platform::TThreadPriority::tpLowest);
  }

  void WaitForHandOver() {
    ProcessHandOffsUntil(queue, [&] { return job->HandedOver(); });
    job->WaitFor();
  }
};

TEST(RunOnItsOwnThread, SeesASettingChangedDuringAHandOffFromItsNextRead) {
  // The owner switches research on while the run waits in the 50 % hand-off;
  // meanwhile it keeps rewriting settings that a full search never reads.
  OptimiserSettings owned = FullRun(10000);
  auto inputs = std::make_shared<LockedOptimiserInputs>(owned);
  auto switchAtHalf = [&](std::int32_t percent) {
    if (percent == 50) {
      owned.ScienceMode = ResearchMode::ProducePoints;
      inputs->Publish(owned);
    }
  };
  ThreadedRun run;
  run.Start(inputs, EvaluationMethod::Filtered, switchAtHalf);
  ProcessHandOffsUntil(run.queue, [&] {
    ++owned.PresetHouses;
    inputs->Publish(owned);
    return run.job->HandedOver();
  });

  // The same change at the same moment, on one thread, gives the same result.
  FixedOptimiserInputs same(FullRun(10000));
  const RunOutcome reference =
      RunSynchronously(same, EvaluationMethod::Filtered, [&](std::int32_t p) {
        if (p == 50) same.Settings().ScienceMode = ResearchMode::ProducePoints;
      });
  ASSERT_TRUE(run.outcome.has_value());
  EXPECT_EQ(run.outcome->Result, reference.Result);
  EXPECT_NE(run.outcome->Result, RunOptimiser(FullRun(10000)).Result);
  EXPECT_EQ(run.progress.size(), 100u);
  EXPECT_EQ(run.job->ShownPercent, 100);
}

TEST(RunOnItsOwnThread, ClosingTheOwnerDuringALongRunEndsItPromptlyWithoutAResult) {
  // The literal count on the largest gub makes a run of many seconds.
  ThreadedRun run;
  run.Start(std::make_shared<LockedOptimiserInputs>(FullRun(500000)), EvaluationMethod::Literal);
  ProcessHandOffsUntil(run.queue, [&] { return !run.progress.empty(); });
  const auto closing = std::chrono::steady_clock::now();
  run.queue.Close();
  run.job.reset();  // stops the run and waits for it
  EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
  EXPECT_FALSE(run.outcome.has_value());
  EXPECT_FALSE(run.failure.has_value());
}

TEST(RunOnItsOwnThread, TwoRunsAtOnceBothHandOverAndTheirResultsDoNotMix) {
  ThreadedRun first, second;
  first.Start(std::make_shared<LockedOptimiserInputs>(FullRun(10000)), EvaluationMethod::Filtered);
  second.Start(std::make_shared<LockedOptimiserInputs>(FullRun(50000)), EvaluationMethod::Filtered);
  // Both hand off to their own queues here; the window shares one.
  while (!first.job->HandedOver() || !second.job->HandedOver()) {
    first.queue.ProcessPending();
    second.queue.ProcessPending();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(first.outcome->Result.BestPower, 369175);
  EXPECT_EQ(second.outcome->Result.BestPower, 1875716);
}

// A settings mirror whose land cannot be read: what a run meets when the
// machine runs out of memory or a setting breaks its own rules.
template <class Failure>
class FailingInputs : public LockedOptimiserInputs {
 public:
  using LockedOptimiserInputs::LockedOptimiserInputs;
  OptimiserSettings Current(SettingRead read) const override {
    if (read == SettingRead::Acres) throw Failure();
    return LockedOptimiserInputs::Current(read);
  }
};

struct OutOfOrder : std::logic_error {
  OutOfOrder() : std::logic_error("settings read out of order") {}
};

TEST(RunOnItsOwnThread, AFailedRunHandsItsReasonOverInsteadOfAResult) {
  ThreadedRun outOfMemory;
  outOfMemory.Start(std::make_shared<FailingInputs<std::bad_alloc>>(FullRun(10000)),
                    EvaluationMethod::Filtered);
  outOfMemory.WaitForHandOver();
  EXPECT_FALSE(outOfMemory.outcome.has_value());
  EXPECT_EQ(outOfMemory.failure, std::string(std::bad_alloc().what()));
  EXPECT_FALSE(outOfMemory.job->FatalException());

  ThreadedRun broken;
  broken.Start(std::make_shared<FailingInputs<OutOfOrder>>(FullRun(10000)),
               EvaluationMethod::Filtered);
  broken.WaitForHandOver();
  EXPECT_EQ(broken.failure, "settings read out of order");
}

TEST(RunOnItsOwnThread, AResultHandOffThatFailsOnTheOwnerThreadIsReportedAsAFailure) {
  platform::HandOffQueue queue;
  std::optional<std::string> failure;
  tVlakno job(std::make_shared<LockedOptimiserInputs>(FullRun(10000)),
              {{},
               [](const RunOutcome&) { throw std::runtime_error("label gone"); },
               [&](const std::string& reason) { failure = reason; }},
              queue);
  job.Start();
  ProcessHandOffsUntil(queue, [&] { return failure.has_value(); });
  job.WaitFor();
  EXPECT_EQ(failure, "label gone");
}

}  // namespace
}  // namespace quorvel
