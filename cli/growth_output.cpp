/*
 * Writes a growth step as plain text: the result panel's figures for the land grown from, the same
 * figures for the land grown to, then the differences between them. BuildLines makes only that
 * last part, and other outputs call it for their own lists of changes.
 */
#include "growth_output.h"

#include "formats/build_figures.h"
#include "vocabulary/result_figure_table.h"
#include "vocabulary/result_figures.h"
#include "vocabulary/result_text.h"

namespace quorvel::cli {
namespace {

std::string Thousands(const RunOutcome& outcome) {
  return std::to_string(ThousandsOfAcres(outcome.Acres)) + "k";
}

}  // namespace

std::string BuildLines(const GrowthStep& step) {
  std::string text;
  for (const BuildFigure& figure : BuildFigures(step)) {
    const std::string more = SignedDifference(figure.More);
    // The power has a wording of its own in PowerLine; any other figure is captioned with its name
    // from the figure table.
    text += IsPowerGained(figure) ? PowerLine(more) : PanelLine(figure.Figure->Name, more);
  }
  return text;
}

// Both ends get the same scienceMode and separator, so their figures can be compared line by line.
std::string GrowthStepText(const GrowthStep& step, ResearchMode scienceMode,
                           std::string_view decimalSeparator) {
  std::string text = "Z " + Thousands(step.From) + " gubíku :\n" +
                     ResultPanelFigures(step.From, scienceMode, decimalSeparator);
  text += "Na " + Thousands(step.To) + " gubík :\n" +
          ResultPanelFigures(step.To, scienceMode, decimalSeparator);
  text += "Postav navíc :\n" + BuildLines(step);
  return text;
}

}  // namespace quorvel::cli
