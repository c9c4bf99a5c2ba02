#include "platform/system_thread.h"

#include <windows.h>

#include "platform/windows/utf16.h"

namespace platform {
namespace {

// Windows' own ladder of thread priorities, each relative to the process's
// priority class, as the names of TThreadPriority were made for.
int WindowsPriority(TThreadPriority priority) {
  switch (priority) {
    case TThreadPriority::tpIdle:
      return THREAD_PRIORITY_IDLE;
    case TThreadPriority::tpLowest:
      return THREAD_PRIORITY_LOWEST;
    case TThreadPriority::tpLower:
      return THREAD_PRIORITY_BELOW_NORMAL;
    case TThreadPriority::tpNormal:
      return THREAD_PRIORITY_NORMAL;
    case TThreadPriority::tpHigher:
      return THREAD_PRIORITY_ABOVE_NORMAL;
    case TThreadPriority::tpHighest:
      return THREAD_PRIORITY_HIGHEST;
  }
  return THREAD_PRIORITY_NORMAL;
}

// SetThreadDescription came with Windows 10 (1607): looked up by name, so
// that the program still starts on a Windows without it, unnamed.
using SetThreadDescriptionFunction = HRESULT(WINAPI*)(HANDLE, PCWSTR);

SetThreadDescriptionFunction ThreadDescriptionSetter() {
  const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return nullptr;
  // Through the generic function type, which GCC lets stand for any.
  const auto generic =
      reinterpret_cast<void (*)()>(::GetProcAddress(kernel, "SetThreadDescription"));
  return reinterpret_cast<SetThreadDescriptionFunction>(generic);
}

}  // namespace

SystemThreadId CallingSystemThreadId() { return ::GetCurrentThreadId(); }

// THREAD_SET_INFORMATION, not the limited right that Windows would take
// too: wine refuses a priority through a handle with only the limited one.
void SetSystemThreadPriority(SystemThreadId thread, TThreadPriority priority) {
  const HANDLE handle = ::OpenThread(THREAD_SET_INFORMATION, FALSE, static_cast<DWORD>(thread));
  if (handle == nullptr) return;  // the priority stays as it was: a hint, not a promise
  ::SetThreadPriority(handle, WindowsPriority(priority));
  ::CloseHandle(handle);
}

void SetCallingThreadName(const char* name) {
  static const SetThreadDescriptionFunction setter = ThreadDescriptionSetter();
  if (setter == nullptr) return;  // a name is a help, not a promise
  setter(::GetCurrentThread(), windows::Utf16FromUtf8(name).c_str());
}

}  // namespace platform
