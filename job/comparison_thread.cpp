/*
 * Builds the variants before the thread starts, then compares a captured copy there, because the
 * member is destroyed before the base class joins the thread.
 */
#include "comparison_thread.h"

namespace quorvel {

ComparisonThread::ComparisonThread(const GubSettings& own, ComparisonKind kind,
                                   const OrderedRunsOptions& options)
    : variants_(ComparisonVariants(own, kind)) {
  Start(kComparisonThreadName, static_cast<std::int64_t>(variants_.size()),
        [variants = variants_, options](RowsObserver<ComparisonRow>& handOver) {
          return RunComparison(variants, handOver, options);
        });
}

}  // namespace quorvel
