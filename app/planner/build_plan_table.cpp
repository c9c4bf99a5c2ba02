/*
 * Headings and cells both look their column up by number in the build plan's one column list, and
 * a cell then takes its text from the step's mix, its growth over the mix before, or its keeping
 * cost.
 */
#include "build_plan_table.h"

#include <stdexcept>
#include <string>

#include "app/companion/grouped_text.h"
#include "app/companion/vocabulary_text.h"
#include "formats/build_figures.h"
#include "formats/build_plan_rows.h"
#include "planner_table.h"
#include "services/build_difference.h"
#include "vocabulary/own_gub_words.h"

namespace {

const quorvel::BuildPlanColumn& BuildPlanColumnAt(std::size_t column) {
  const auto columns = quorvel::BuildPlanColumns();
  if (column >= columns.size())
    throw std::out_of_range("the build plan's table has no such column");
  return columns[column];
}

}  // namespace

std::size_t BuildPlanColumnsShown::Count() { return quorvel::BuildPlanColumns().size(); }

QString BuildPlanColumnsShown::Heading(std::size_t column) {
  return QString::fromStdString(quorvel::BuildPlanHeading(BuildPlanColumnAt(column)));
}

QString BuildPlanColumnsShown::WhyNoFigures() {
  return VocabularyText(quorvel::words::kNoMixInBuildPlan);
}

QString BuildPlanColumnsShown::Cell(const quorvel::BuildPlanRow& row, std::size_t column) {
  const quorvel::BuildPlanColumn& shown = BuildPlanColumnAt(column);
  if (shown.Figure != nullptr && !shown.Built) return FigureCellText(row.Mix, *shown.Figure);
  if (shown.Figure != nullptr) {
    // Without a mix before there is nothing to subtract from, and the line below dereferences it.
    if (!row.Before) return {};
    return GroupedText(
        quorvel::SignedDifference(quorvel::MoreOf(*shown.Figure, *row.Before, row.Mix)));
  }
  // Only columns without a figure get here. The test is for presence, so a cost of 0 is still
  // written.
  return row.KeepingCost ? GroupedText(*row.KeepingCost) : QString();
}
