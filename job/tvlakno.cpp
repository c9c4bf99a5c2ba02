#include "tvlakno.h"

#include <exception>
#include <utility>

#include "optimiser/run_optimiser.h"

namespace quorvel {
namespace {

std::string DescribeFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an error of an unknown kind";
  }
}

}  // namespace

tVlakno::tVlakno(std::shared_ptr<const OptimiserInputs> settings, JobHandOffs handOffs,
                 platform::HandOffTarget& owner, EvaluationMethod method)
    : TThread(owner),
      settings_(std::move(settings)),
      handOffs_(std::move(handOffs)),
      method_(method) {}

tVlakno::~tVlakno() { TerminateAndWaitFor(); }

void tVlakno::Execute() {
  try {
    const std::optional<RunOutcome> outcome = Optimise(*settings_, *this, method_);
    if (!outcome) return;  // stopped by the owner, who wants no result
    Outcome = *outcome;
    Synchronize([this] { ShowResult(); });
  } catch (const platform::OwnerGone&) {
    throw;  // the owner has gone: nobody is left to tell
  } catch (...) {
    // The search failed, or a hand-off failed on the owner's thread and came
    // back here: either way the owner hears of it.
    FailureReason = DescribeFailure(std::current_exception());
    Synchronize([this] { ShowFailure(); });
  }
}

void tVlakno::OnProgress(std::int32_t percent) {
  ProgressPercent = percent;
  Synchronize([this] { ShowProgress(); });
}

void tVlakno::ShowProgress() {
  if (handOffs_.ShowProgress) handOffs_.ShowProgress(ProgressPercent);
  ShownPercent = ProgressPercent;
}

void tVlakno::ShowResult() {
  handedOver_ = true;
  if (handOffs_.ShowResult) handOffs_.ShowResult(Outcome);
}

void tVlakno::ShowFailure() {
  handedOver_ = true;
  if (handOffs_.ShowFailure) handOffs_.ShowFailure(FailureReason);
}

}  // namespace quorvel
