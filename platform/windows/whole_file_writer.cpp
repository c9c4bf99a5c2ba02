#include "platform/whole_file_writer.h"

#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cwchar>

#include "platform/windows/handle_write.h"
#include "platform/windows/system_error.h"
#include "platform/windows/utf16.h"

namespace platform {
namespace {

// An entry opened only to be asked about (no reading, no writing), a folder
// too, and closed at the end of its scope.
class Queried {
 public:
  explicit Queried(const std::wstring& path)
      : handle_(::CreateFileW(path.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
  ~Queried() {
    if (Open()) ::CloseHandle(handle_);
  }
  Queried(const Queried&) = delete;
  Queried& operator=(const Queried&) = delete;

  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_;
};

// Where the bytes go: through a symbolic link to the file it names, as an
// editor saves through one, so that the link stays a link.
std::wstring Destination(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  const Queried target(path);
  if (!target.Open()) return path;  // a link to nothing yet
  std::wstring resolved(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(target.Handle(), resolved.data(),
                                    static_cast<DWORD>(resolved.size()), FILE_NAME_NORMALIZED);
    if (length == 0) return path;
    if (length < resolved.size()) {
      resolved.resize(length);
      return resolved;
    }
    resolved.resize(length + 1);
  }
}

// The path up to and with its last separator ("" for a bare name), and
// what follows it.
std::wstring FolderPrefix(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::wstring NameOf(const std::wstring& path) { return path.substr(FolderPrefix(path).size()); }

// 0 for a path that is free or names a file to replace; otherwise why not.
int RefusalOf(const std::wstring& destination) {
  const Queried existing(destination);
  if (!existing.Open()) return 0;
  BY_HANDLE_FILE_INFORMATION information{};
  if (::GetFileInformationByHandle(existing.Handle(), &information) &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return EISDIR;
  }
  // A device (NUL, COM1) or a pipe is no file to replace, and a pipe written
  // to waits for a reader for good.
  if (::GetFileType(existing.Handle()) != FILE_TYPE_DISK) return EINVAL;
  return 0;
}

// Why the new file could not be made: Windows says "path not found" also
// for a folder that is a file, which POSIX tells apart.
int CreationFailure(const std::wstring& destination) {
  const DWORD error = ::GetLastError();
  const std::wstring prefix = FolderPrefix(destination);
  if (error == ERROR_PATH_NOT_FOUND && !prefix.empty()) {
    const std::wstring folder = prefix.substr(0, prefix.size() - 1);
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return ENOTDIR;
    }
  }
  return windows::ErrnoOfWindowsError(error);
}

// A name beside the destination that no one else has: ".NAME.", then the
// process and a count, made with CREATE_NEW so that an existing file is
// never taken over. The handle, or INVALID_HANDLE_VALUE with the error set.
HANDLE CreateBeside(const std::wstring& destination, std::wstring& temporary) {
  static std::atomic<unsigned> count{0};
  const std::wstring start = FolderPrefix(destination) + L"." + NameOf(destination) + L".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    wchar_t suffix[32];
    std::swprintf(suffix, sizeof suffix / sizeof *suffix, L"%lx-%x", ::GetCurrentProcessId(),
                  count.fetch_add(1));
    temporary = start + suffix;
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Fills the new file and puts it on the disk; the errno of what failed.
int FillAndClose(HANDLE file, std::string_view bytes) {
  int error = windows::WriteAllToHandle(file, bytes);
  if (error == 0 && !::FlushFileBuffers(file)) error = windows::ErrnoOfLastError();
  if (!::CloseHandle(file) && error == 0) error = windows::ErrnoOfLastError();
  return error;
}

}  // namespace

int WriteFileWhole(const std::string& path, std::string_view bytes) {
  const std::wstring destination = Destination(windows::Utf16FromUtf8(path));
  if (const int refusal = RefusalOf(destination); refusal != 0) return refusal;

  std::wstring temporary;
  const HANDLE file = CreateBeside(destination, temporary);
  if (file == INVALID_HANDLE_VALUE) return CreationFailure(destination);

  int error = FillAndClose(file, bytes);
  if (error == 0 && !::MoveFileExW(temporary.c_str(), destination.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = windows::ErrnoOfLastError();
  }
  if (error != 0) ::DeleteFileW(temporary.c_str());
  return error;
}

}  // namespace platform
