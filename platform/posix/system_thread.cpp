#include "platform/system_thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Nice-value offsets for each priority, relative to the process's own. The
// ladder idle < lowest < lower < normal maps onto growing niceness; an
// unprivileged process cannot lower niceness, so the higher priorities keep
// the process's value.
int NiceOffset(TThreadPriority priority) {
  switch (priority) {
    case TThreadPriority::tpIdle:
      return 19;
    case TThreadPriority::tpLowest:
      return 10;
    case TThreadPriority::tpLower:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

SystemThreadId CallingSystemThreadId() {
  return static_cast<SystemThreadId>(::syscall(SYS_gettid));
}

// On Linux PRIO_PROCESS with a thread id sets that one thread's niceness.
void SetSystemThreadPriority(SystemThreadId thread, TThreadPriority priority) {
  errno = 0;
  const int processNice = ::getpriority(PRIO_PROCESS, 0);
  if (errno != 0) return;  // the priority stays as it was: a hint, not a promise
  const int nice = std::min(processNice + NiceOffset(priority), 19);
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), nice);
}

void SetCallingThreadName(const char* name) {
  char cut[16] = {};
  std::strncpy(cut, name, sizeof cut - 1);
  ::pthread_setname_np(::pthread_self(), cut);  // a name is a help, not a promise
}

}  // namespace platform
