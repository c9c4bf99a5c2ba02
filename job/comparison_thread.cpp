#include "comparison_thread.h"

namespace quorvel {

ComparisonThread::ComparisonThread(const GubSettings& own, ComparisonKind kind,
                                   const ComparisonOptions& options)
    : variants_(ComparisonVariants(own, kind)) {
  Start(kComparisonThreadName, static_cast<std::int64_t>(variants_.size()), [this, options] {
    return RunComparison(variants_, *this, options) == ComparisonEnd::Finished;
  });
}

ComparisonThread::~ComparisonThread() {
  RequestStop();
  Join();
}

void ComparisonThread::OnRow(const ComparisonRow& row) { AddRow(row); }

void ComparisonThread::OnProgress(std::int64_t runsDone, std::int64_t runsTotal) {
  SetProgress(runsDone, runsTotal);
}

}  // namespace quorvel
