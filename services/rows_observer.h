#pragma once
// What the caller of a list of runs does with its rows as they come: the
// runs in order under everything (one outcome a row), the growth plan (one
// outcome a land size) and the comparison (one row a variant of the
// player's settings) all hand their rows, their progress and their question
// "stop?" to one kind of observer, so that whoever shows rows (a window's
// thread, the command line, a test) is written once for any list. Every call
// comes on the thread that called the list, never on a worker.

#include <cstdint>
#include <functional>
#include <utility>

namespace quorvel {

template <class Row>
class RowsObserver {
 public:
  virtual ~RowsObserver() = default;

  // The next row, in the list's order.
  virtual void OnRow(const Row& row) = 0;

  // Rows whose run has finished (handed over or still waiting for an
  // earlier row) out of all; called when the count changed, at most once
  // per OrderedRunsOptions::ProgressInterval, and always with the last count.
  virtual void OnProgress(std::int64_t /*rowsDone*/, std::int64_t /*rowsTotal*/) {}

  // Asked after every row and at least once per ProgressInterval while no
  // row comes: true cancels the list. A window answers from its cancel
  // button's flag.
  virtual bool StopRequested() { return false; }
};

// Hands another observer each row made into a row of its kind (a run's
// outcome into a table's row, or into a comparison's row with its change),
// and the progress and the question "stop?" as they are.
template <class From, class To>
class RowsMadeInto final : public RowsObserver<From> {
 public:
  using Maker = std::function<To(const From& row)>;

  RowsMadeInto(RowsObserver<To>& observer, Maker make)
      : observer_(observer), make_(std::move(make)) {}

  void OnRow(const From& row) override { observer_.OnRow(make_(row)); }
  void OnProgress(std::int64_t rowsDone, std::int64_t rowsTotal) override {
    observer_.OnProgress(rowsDone, rowsTotal);
  }
  bool StopRequested() override { return observer_.StopRequested(); }

 private:
  RowsObserver<To>& observer_;
  Maker make_;
};

}  // namespace quorvel
