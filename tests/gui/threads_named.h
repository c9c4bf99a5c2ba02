#pragma once
// The threads of one name now running in this process: how the window tests
// tell the threads of a window's runs from those the toolkit starts when it
// pleases.

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

inline int ThreadsNamed(const char* name) {
  int threads = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string taskName;
    std::getline(comm, taskName);
    if (taskName == name) ++threads;
  }
  return threads;
}

}  // namespace testing_support
