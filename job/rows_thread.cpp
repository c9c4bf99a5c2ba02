#include "rows_thread.h"

#include <exception>

#include "platform/thread.h"

namespace quorvel {

JobEnd RunJobBody(const char* threadName, const std::function<OrderedRunsEnd()>& body) {
  // At the lowest priority, as the window's own runs: the workers, started
  // from this thread, inherit it, and the window keeps the processor it
  // needs to stay responsive on a machine the runs fill.
  platform::SetCallingThreadPriority(platform::TThreadPriority::tpLowest);
  platform::SetCallingThreadName(threadName);
  try {
    return {body() == OrderedRunsEnd::Finished ? JobState::Finished : JobState::Cancelled, {}};
  } catch (const std::exception& failure) {
    return {JobState::Failed, failure.what()};
  } catch (...) {
    return {JobState::Failed, "an exception that is no std::exception"};
  }
}

}  // namespace quorvel
