#include "result_text.h"

#include "figure_names.h"
#include "panel_sentences.h"
#include "result_figures.h"

namespace quorvel {
namespace {

std::string Line(std::string_view name, std::int32_t value) {
  return PanelLine(name, std::to_string(value));
}

}  // namespace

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
  const OptimiserResult& r = outcome.Result;
  std::string text = Line(words::kMages, r.BestMages);
  text += Line(words::kScientists, r.BestScientists);
  text += Line(words::kLeyLines, ShownLeyLines(outcome.LeyLines(), r.BestLabs, scienceMode));
  text += Line(words::kUniversities, outcome.Universities());
  text += Line(words::kHouses, r.BestHouses);
  text += Line(words::kLibraries, outcome.Libraries());
  text += Line(words::kTowers, r.BestTowers);
  text += Line(words::kLabs, ShownLabs(r.BestLabs, scienceMode));
  text += Line(words::kDragonLairs, r.BestFixedBuildings);
  text += PowerLine(std::to_string(r.BestPower));
  text += std::string(words::kBeforeRatio) + std::string(words::kRatioPrefix) +
          RatioText(r.BestPower, outcome.Acres, decimalSeparator) +
          std::string(words::kSentenceEnd) + "\n";
  return text;
}

}  // namespace quorvel
