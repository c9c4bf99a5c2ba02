/*
 * Writes a run's result as the panel's text. The heading gives the land in thousands, then the
 * figure lines follow in panel order, then the sentence with the power and the ratio. Each line
 * ends with its own newline, so the pieces are simply joined.
 */
#include "result_text.h"

#include "panel_sentences.h"
#include "result_figure_table.h"
#include "result_figures.h"
#include "services/result_row.h"

namespace quorvel {

std::string PanelLine(std::string_view name, std::string_view value) {
  return words::Captioned(name) + " " + std::string(value) + "\n";
}

std::string PowerLine(std::string_view power) {
  return std::string(words::kBeforePower) + std::string(power) + std::string(words::kSentenceEnd) +
         "\n";
}

std::string ResultPanelText(const RunOutcome& outcome, ResearchMode scienceMode,
                            std::string_view decimalSeparator) {
  return std::string(words::kHeadingBeforeLand) + std::to_string(ThousandsOfAcres(outcome.Acres)) +
         std::string(words::kHeadingAfterLand) + "\n" +
         ResultPanelFigures(outcome, scienceMode, decimalSeparator);
}

std::string ResultPanelFigures(const RunOutcome& outcome, ResearchMode scienceMode,
                               std::string_view decimalSeparator) {
  // Only the table's figures receive the research mode; the power and the ratio below come
  // straight from the row. A power of 0 gives the ratio "0" without dividing.
  const ResultRow row = RowOf(outcome);
  std::string text;
  for (const ResultFigure* figure : InPanelOrder(Shown::ResultPanel)) {
    text += PanelLine(figure->Name, figure->PanelText(row, scienceMode, decimalSeparator));
  }
  text += PowerLine(std::to_string(row.Power));
  text += std::string(words::kBeforeRatio) + std::string(words::kRatioPrefix) +
          RatioText(row.Power, row.Acres, decimalSeparator) + std::string(words::kSentenceEnd) +
          "\n";
  return text;
}

}  // namespace quorvel
