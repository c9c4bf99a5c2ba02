#pragma once
// A thread as the operating system knows it: its number, its priority and
// its name. The one part of the thread class that differs between systems,
// with a source for each (platform/posix/, platform/windows/) chosen by the
// build.

#include <cstdint>

namespace platform {

enum class TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest };

// The system's number for a thread, valid while the thread runs: its thread
// id on Linux (gettid) and on Windows (GetCurrentThreadId).
using SystemThreadId = std::uint64_t;

SystemThreadId CallingSystemThreadId();

// Gives the running thread that number the priority. A hint, not a promise:
// where the system refuses, the thread keeps the priority it had.
//   Linux: the thread's nice value, relative to the process's own (idle +19,
//   lowest +10, lower +5, normal and above +0: an unprivileged process
//   cannot lower it); only that thread's, never the whole process's.
//   Windows: the thread priority of that name within the process's
//   priority class (THREAD_PRIORITY_IDLE, _LOWEST, _BELOW_NORMAL, _NORMAL,
//   _ABOVE_NORMAL, _HIGHEST).
void SetSystemThreadPriority(SystemThreadId thread, TThreadPriority priority);

// The calling thread's name as the system's tools show it (top -H and /proc
// on Linux, cut to 15 bytes; a debugger or Process Explorer on Windows).
// Threads the caller starts afterwards inherit it on Linux.
void SetCallingThreadName(const char* name);

}  // namespace platform
