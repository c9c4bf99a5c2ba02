// The comparison against the command line: for the same settings, made in
// the main window as a player makes them, the saved table is byte for byte
// what `quorvel-magic-cli --acres N [settings] --compare KIND --csv` prints,
// and the table's lines go in the order of the command line's text table.

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTemporaryDir>
#include <sstream>

#include "app/comparison/comparison_table.h"
#include "comparison_fixture.h"
#include "comparison_gubs.h"
#include "formats/comparison_rows.h"
#include "planner_fixture.h"
#include "run_process.h"

namespace {

using testing_support::ComparedGub;

quorvel::testing_support::ProcessResult RunCompareCli(const ComparedGub& gub,
                                                      std::vector<std::string> form) {
  std::vector<std::string> arguments = gub.cliOptions;
  arguments.insert(arguments.end(), {"--compare", gub.cliKind});
  arguments.insert(arguments.end(), form.begin(), form.end());
  return quorvel::testing_support::RunProcess(QUORVEL_CLI_PATH, arguments);
}

// The variants' labels of the command line's text table, from the top: each
// line after the two of the heading, its mark and the label's end being two
// blanks.
std::vector<std::string> LabelsOfTextTable(const std::string& text) {
  std::vector<std::string> labels;
  std::istringstream lines(text);
  std::string line;
  for (int skipped = 0; skipped < 2 && std::getline(lines, line); ++skipped) {
  }
  while (std::getline(lines, line)) {
    const std::string rest = line.substr(3);
    labels.push_back(rest.substr(0, rest.find("  ")));
  }
  return labels;
}

class ComparisonAgainstCli : public testing::TestWithParam<ComparedGub> {};

TEST_P(ComparisonAgainstCli, TheSavedTableIsTheCommandLinesCsv) {
  const ComparedGub& gub = GetParam();
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachComparison(form);
  testing_support::SettleGub(gub, form, dialogs);
  ComparisonWindow& comparison = testing_support::OpenComparison(form);
  testing_support::CompareAll(comparison, gub.kind);
  ASSERT_EQ(comparison.Runs().LastEnd(), quorvel::JobState::Finished);

  const auto cli = RunCompareCli(gub, {"--csv"});
  // 3 when the player's own settings have no mix; every row is written.
  const bool ownFound = comparison.Rows().at(0).Found();
  ASSERT_EQ(cli.ExitCode, ownFound ? 0 : 3) << cli.Stderr;
  EXPECT_EQ(quorvel::ComparisonCsv(comparison.Rows()), cli.Stdout);

  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  paths.Answer(folder.filePath(QStringLiteral("srovnani.csv")));
  comparison.SaveTableButton->click();
  EXPECT_EQ(testing_support::FileBytes(folder.filePath(QStringLiteral("srovnani.csv"))),
            cli.Stdout);
  EXPECT_EQ(paths.filters, std::vector<QString>{QStringLiteral("CSV (*.csv)")});
  EXPECT_EQ(paths.captions, std::vector<QString>{QStringLiteral("Uložit tabulku")});
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_P(ComparisonAgainstCli, TheTableGoesInTheOrderOfTheCommandLinesTextTable) {
  const ComparedGub& gub = GetParam();
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachComparison(form);
  testing_support::SettleGub(gub, form, dialogs);
  ComparisonWindow& comparison = testing_support::OpenComparison(form);
  testing_support::CompareAll(comparison, gub.kind);
  const auto cli = RunCompareCli(gub, {});
  std::vector<std::string> shown;
  for (int line = 0; line < comparison.TableModel->rowCount(); ++line) {
    shown.push_back(comparison.TableModel->data(comparison.TableModel->index(line, 0))
                        .toString()
                        .toStdString());
  }
  EXPECT_EQ(shown, LabelsOfTextTable(cli.Stdout));
}

INSTANTIATE_TEST_SUITE_P(Gubs, ComparisonAgainstCli,
                         testing::ValuesIn(testing_support::ComparedGubs()),
                         testing_support::NamedAfterRow());

}  // namespace
