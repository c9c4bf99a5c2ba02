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

#include "app/companion/companion_runs.h"
#include "app/companion/settings_source.h"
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
class QVBoxLayout;

class ComparisonWindow : public QWidget {
  Q_OBJECT

 public:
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

  // What the buttons do; "Zrušit" is the runs'.
  void Compute();
  void SaveTable();

  // The kind the choice stands at.
  quorvel::ComparisonKind ChosenKind() const;
  void ChooseKind(quorvel::ComparisonKind kind);

  // The comparison's runs: whether one is under way, how the last ended,
  // how the next go.
  CompanionRuns& Runs();

  // The rows so far, in the variants' order, the player's own first.
  const std::vector<quorvel::ComparisonRow>& Rows() const;
  // The settings of the last comparison; nothing before the first.
  const std::optional<quorvel::GubSettings>& ComparedSettings() const { return compared_; }

 private:
  void BuildControlRow(QVBoxLayout& page);
  void BuildKindChoice(QHBoxLayout& row);
  void BuildBody(QVBoxLayout& page);
  void SetTabOrder();
  // Takes the main window's settings for a comparison, names them above the
  // table, and empties the table and the chart for it.
  void ShowAfresh();
  void ShowRows(const std::vector<quorvel::ComparisonRow>& rows);

  SettingsSource settingsNow_;
  std::optional<quorvel::GubSettings> compared_;
  std::unique_ptr<CompanionRunsOf<quorvel::ComparisonRow>> runs_;
};
