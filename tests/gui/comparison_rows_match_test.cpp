// The comparison's rows as the player gets them: for settings made in the
// main window, each row is the single run of its variant's settings, in
// the variants' order with the player's own first, its change against the
// player's own run; rows without a mix are kept and marked. The table shows
// them sorted by power under the command line's headings, and the chart has
// one bar per line, in the table's order.

#include <gtest/gtest.h>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QFont>
#include <QRegularExpression>

#include "app/comparison/comparison_chart.h"
#include "app/comparison/comparison_table.h"
#include "comparison_fixture.h"
#include "comparison_gubs.h"
#include "optimiser/run_optimiser.h"
#include "vocabulary/comparison_cells.h"
#include "vocabulary/comparison_rows.h"
#include "vocabulary/land_limits.h"

namespace {

using testing_support::ComparedGub;

// Runs one comparison per test in a real main window and checks the result at two levels. The
// fixture settles the gub, opens the comparison and waits for it to end; the first test then
// recomputes each row with the optimiser directly, and the second takes those rows as given and
// checks how the table and chart present them. Both tests read the window's own row objects, so
// nothing may start another comparison while they hold them.
class ComparisonWindowRows : public testing::TestWithParam<ComparedGub> {
 protected:
  // The comparison of the gub, run to its end in the window.
  ComparisonWindow& Compared() {
    // Comes before OpenComparison, which looks up the form's launcher and triggers its action.
    AttachComparison(form_);
    testing_support::SettleGub(GetParam(), form_, dialogs_);
    ComparisonWindow& comparison = testing_support::OpenComparison(form_);
    // A failed assertion in CompareAll leaves only that function, so the test still goes on with
    // the window returned here.
    testing_support::CompareAll(comparison, GetParam().kind);
    EXPECT_EQ(comparison.LastComparisonEnd(), quorvel::JobState::Finished);
    return comparison;
  }

  // Declared before the form, so the scripted answers exist before the window does and outlive it.
  testing_support::ScriptedDialogs dialogs_;
  TForm1 form_;
};

TEST_P(ComparisonWindowRows, AreTheSingleRunsOfTheirSettingsInTheVariantsOrder) {
  ComparisonWindow& comparison = Compared();
  quorvel::GubSettings own = form_.GubSettingsNow();
  ASSERT_TRUE(comparison.ComparedSettings().has_value());
  EXPECT_EQ(*comparison.ComparedSettings(), own);
  const std::vector<quorvel::GubSettings> variants =
      quorvel::ComparisonVariants(own, GetParam().kind);
  const std::vector<quorvel::ComparisonRow>& rows = comparison.Rows();
  ASSERT_EQ(rows.size(), variants.size());
  // The base for the expected changes is computed apart from the window, so a wrong own row can't
  // hide a wrong change.
  const quorvel::RunOutcome ownRun = quorvel::RunOptimiser(quorvel::ForRun(own));
  std::size_t withoutMix = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const quorvel::ComparisonRow& row = rows[i];
    const quorvel::RunOutcome single = quorvel::RunOptimiser(quorvel::ForRun(variants[i]));
    EXPECT_EQ(row.Variant, i);
    EXPECT_EQ(row.Settings, variants[i]) << i;
    EXPECT_EQ(row.Outcome.Result, single.Result) << i;
    EXPECT_EQ(row.Outcome.Level, single.Level) << i;
    EXPECT_EQ(row.Outcome.Acres, single.Acres) << i;
    EXPECT_EQ(row.Outcome.EvaluationsDone, single.EvaluationsDone) << i;
    // A change needs a mix on both sides. When the own run has none, even a row that found one has
    // no change. Widening to 64 bits comes before the subtraction: 10862959 against 16239167 gives
    // -5376208.
    if (single.HasResult() && ownRun.HasResult()) {
      EXPECT_EQ(row.PowerChange, std::int64_t{single.Result.BestPower} - ownRun.Result.BestPower)
          << i;
    } else {
      EXPECT_EQ(row.PowerChange, std::nullopt) << i;
    }
    withoutMix += row.Found() ? 0 : 1;
  }
  // Guards against gubs that no longer reach the case they are meant for: with 80000 people who
  // are no mages, 8 of the 9 race rows must lack a mix, the own row among them.
  EXPECT_EQ(withoutMix, GetParam().rowsWithoutMix);
}

TEST_P(ComparisonWindowRows, TheTableAndTheBarsGoByPowerWithEveryRowMarked) {
  ComparisonWindow& comparison = Compared();
  const ComparisonTableModel& table = *comparison.TableModel;
  const std::vector<const quorvel::ComparisonRow*> lines =
      quorvel::ComparisonRowsByPower(comparison.Rows());
  ASSERT_EQ(table.rowCount(), static_cast<int>(lines.size()));
  ASSERT_EQ(table.columnCount(), 12);
  EXPECT_EQ(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Varianta"));
  EXPECT_EQ(table.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Změna síly"));
  const QStringList labels = comparison.Chart->Labels();
  const std::vector<qreal> changes = comparison.Chart->Changes();
  // Fatal, as the loop indexes both lists by table line.
  ASSERT_EQ(labels.size(), table.rowCount());
  ASSERT_EQ(changes.size(), lines.size());
  for (int line = 0; line < table.rowCount(); ++line) {
    const quorvel::ComparisonRow& row = *lines[static_cast<std::size_t>(line)];
    // Compares addresses: the table must refer to the comparison's own row objects, so an equal
    // copy would fail.
    EXPECT_EQ(&table.RowOnLine(line), &row) << line;
    const QString variant = table.data(table.index(line, 0)).toString();
    const QString power = table.data(table.index(line, 1)).toString();
    if (row.IsOwn()) {
      EXPECT_EQ(variant, QStringLiteral("Tvoje nastavení"));
      EXPECT_TRUE(table.data(table.index(line, 0), Qt::FontRole).value<QFont>().bold());
    } else {
      EXPECT_EQ(variant.toStdString(), quorvel::VariantLabel(table.Own(), row.Settings));
      EXPECT_FALSE(table.data(table.index(line, 0), Qt::FontRole).isValid());
    }
    if (row.Found()) {
      // Dropping every non-digit makes the check independent of how the locale groups thousands.
      EXPECT_EQ(QString(power).remove(QRegularExpression(QStringLiteral("\\D"))),
                QString::number(row.Outcome.Result.BestPower))
          << line;
      EXPECT_EQ(labels[line], variant);
    } else {
      EXPECT_EQ(power, QStringLiteral("bez výsledku")) << line;
      EXPECT_EQ(table.data(table.index(line, 2)).toString(), QStringLiteral("–"));
      EXPECT_EQ(table.data(table.index(line, 4)).toString(), QString());  // no figures
      EXPECT_EQ(labels[line], variant + QStringLiteral(" ( bez výsledku )"));
    }
    // A row without a change still keeps its place in the chart with a bar of 0, the same value as
    // the own row's, so only its label tells them apart.
    EXPECT_EQ(changes[static_cast<std::size_t>(line)],
              static_cast<qreal>(row.PowerChange.value_or(0)))
        << line;
  }
}

// Six gubs through two tests make twelve cases, each with a fresh form and a comparison of its
// own.
INSTANTIATE_TEST_SUITE_P(Gubs, ComparisonWindowRows,
                         testing::ValuesIn(testing_support::ComparedGubs()),
                         testing_support::NamedAfterRow());

}  // namespace
