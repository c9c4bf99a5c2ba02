// The software extended type against the x87 unit on a billion seeded
// operands an operation (or as many as the first argument says), on every
// core: the long form of the differential test, which runs a million an
// operation. Prints, for each operation, the operands compared and the
// differences with the first few of them, and exits with 1 if there was any.
//
//   ./build/bench/soft_extended_differential               # 10^9 an operation
//   ./build/bench/soft_extended_differential 10000000      # 10^7 an operation

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "differential/sample_comparison.h"

namespace {

using quorvel::differential::CompareSample;
using quorvel::differential::Operation;
using quorvel::differential::SampleResult;

// Every thread its own seeds, different from the differential test's.
SampleResult CompareOnEveryCore(Operation operation, std::uint64_t count, unsigned threads) {
  std::vector<SampleResult> parts(threads);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    const std::uint64_t share = count / threads + (t < count % threads ? 1 : 0);
    const std::uint64_t seed = 0x5EED0000 + 1000 * static_cast<std::uint64_t>(operation) + t;
    workers.emplace_back(
        [&parts, t, operation, seed, share] { parts[t] = CompareSample(operation, seed, share); });
  }
  for (std::thread& worker : workers) worker.join();
  SampleResult total;
  for (const SampleResult& part : parts) total.Add(part);
  return total;
}

std::uint64_t CountFromArguments(int argc, char** argv) {
  if (argc < 2) return 1'000'000'000;
  char* end = nullptr;
  const unsigned long long count = std::strtoull(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0' || count == 0) {
    std::fprintf(stderr, "usage: %s [OPERANDS_PER_OPERATION]  (a whole number, at least 1)\n",
                 argv[0]);
    std::exit(2);
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t count = CountFromArguments(argc, argv);
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::printf("| operation | compared | differences | seconds |\n|---|---:|---:|---:|\n");
  std::uint64_t compared = 0, differences = 0;
  std::vector<std::string> examples;
  for (Operation operation : quorvel::differential::kOperations) {
    const auto start = std::chrono::steady_clock::now();
    const SampleResult result = CompareOnEveryCore(operation, count, threads);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("| %s | %llu | %llu | %.0f |\n",
                std::string(quorvel::differential::Name(operation)).c_str(),
                static_cast<unsigned long long>(result.Compared),
                static_cast<unsigned long long>(result.Differences), seconds.count());
    std::fflush(stdout);
    compared += result.Compared;
    differences += result.Differences;
    for (const std::string& example : result.Examples) {
      examples.push_back(std::string(quorvel::differential::Name(operation)) + ": " + example);
    }
  }
  std::printf("\n%llu operations compared on %u threads, %llu differences\n",
              static_cast<unsigned long long>(compared), threads,
              static_cast<unsigned long long>(differences));
  for (const std::string& example : examples) std::printf("  %s\n", example.c_str());
  return differences == 0 ? 0 : 1;
}
