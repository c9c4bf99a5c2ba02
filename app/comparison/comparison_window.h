#pragma once
// "Srovnání": what each choice is worth beside the player's settings. A
// window of its own that belongs to the main window; "Spočítat" takes the
// main window's settings at that moment and runs the player's own settings
// and their variants of the kind chosen (races, facilities, research, all)
// on a thread of its own, so that the window stays responsive. It shows the
// rows as a table sorted by power and a bar chart of the power's change, and
// saves the table as the command line's --compare --csv writes it.

#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "job/comparison_thread.h"
#include "optimiser/gub_settings.h"
#include "services/comparison.h"
#include "services/comparison_row.h"
#include "services/comparison_variants.h"

class ComparisonChart;
class ComparisonTableModel;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;
class QVBoxLayout;

class ComparisonWindow : public QWidget {
  Q_OBJECT

 public:
  // The main window's settings at the moment they are asked for, with the
  // race and facilities that name them.
  using SettingsSource = std::function<quorvel::GubSettings()>;

  ComparisonWindow(QWidget* owner, SettingsSource settingsNow);
  // Stops a comparison under way and waits for its thread.
  ~ComparisonWindow() override;

  // The size it opens at where the screen has room for it.
  static constexpr QSize kDefaultSize{1180, 830};

  // "Srovnat :" and its choices, in the order of
  // quorvel::words::kComparisonKindCaptions; "Všechno" is chosen first.
  std::array<QRadioButton*, 4> KindButtons;
  QPushButton* ComputeButton;    // "Spočítat"
  QPushButton* CancelButton;     // "Zrušit"
  QPushButton* SaveTableButton;  // "Uložit tabulku…"
  QProgressBar* Progress;
  // "Srovnání : " and the line naming the settings compared.
  QLabel* SettingsLine;
  QTableView* Table;
  ComparisonTableModel* TableModel;
  ComparisonChart* Chart;

  // What the buttons do.
  void Compute();
  void Cancel();
  void SaveTable();

  // The kind the choice stands at.
  quorvel::ComparisonKind ChosenKind() const;
  void ChooseKind(quorvel::ComparisonKind kind);

  // Stops a comparison under way and waits for its thread; it counts as
  // cancelled.
  void StopComparison();

  bool ComparisonUnderWay() const { return comparison_ != nullptr; }
  // How the last comparison ended; nothing before the first or while one
  // runs.
  std::optional<quorvel::JobState> LastComparisonEnd() const { return lastEnd_; }
  // The rows so far, in the variants' order, the player's own first.
  const std::vector<quorvel::ComparisonRow>& Rows() const;
  // The settings of the last comparison; nothing before the first.
  const std::optional<quorvel::GubSettings>& ComparedSettings() const { return compared_; }

  // How the next comparisons run (threads, the run itself): how a test makes
  // one last or fail on purpose.
  void UseComparisonOptions(quorvel::ComparisonOptions options) { options_ = std::move(options); }

 signals:
  // A comparison has ended, however it ended, and every row is in the table.
  void comparisonEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControlRow(QVBoxLayout& page);
  void BuildKindChoice(QHBoxLayout& row);
  void BuildBody(QVBoxLayout& page);
  void SetTabOrder();
  void StartComparison();
  void TakeDelivery();
  void EndComparison(const quorvel::ComparisonDelivery& last);
  void UpdateButtons();
  // Tells the player once the caller has returned.
  void ShowFailure(const std::string& reason);

  SettingsSource settingsNow_;
  quorvel::ComparisonOptions options_;
  std::unique_ptr<quorvel::ComparisonThread> comparison_;
  std::optional<quorvel::JobState> lastEnd_;
  std::optional<quorvel::GubSettings> compared_;
  QTimer* deliveryTimer_;
};
