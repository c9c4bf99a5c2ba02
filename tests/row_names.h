#pragma once
// Rows of a parameterised test carry a short name saying what they hold;
// the test list shows that name, the same on every build, so that a row can
// be run again by name (ctest -R, --gtest_filter) and followed over time.

#include <ostream>
#include <string>

namespace testing_support {

// For INSTANTIATE_TEST_SUITE_P: names each row after its `name` member.
struct NamedAfterRow {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace testing_support

// Prints a row by its name where GoogleTest reports a parameter: every row
// type with a `name` member in the tests' namespaces picks this up.
#define QUORVEL_PRINT_ROWS_BY_NAME(Row) \
  inline void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
