/*
 * Sets the player's mix beside the best one as text, and does the same for growing to a larger
 * land. Each mix is a heading followed by the result panel's figures, and each list of changes
 * comes from BuildLines, so these texts read like the other outputs. Parts that a standing or
 * growth may lack are left out together with their headings.
 */
#include "own_gub_output.h"

#include "growth_output.h"
#include "vocabulary/own_gub_sentences.h"
#include "vocabulary/own_gub_words.h"
#include "vocabulary/panel_sentences.h"
#include "vocabulary/result_figures.h"
#include "vocabulary/result_text.h"

namespace quorvel::cli {
namespace {

std::string LandInThousands(const RunOutcome& outcome) {
  return std::to_string(ThousandsOfAcres(outcome.Acres));
}

}  // namespace

std::string OwnStandingText(const OwnGubStanding& standing, ResearchMode scienceMode,
                            std::string_view decimalSeparator) {
  std::string text = std::string(words::kOwnGubHeading) + "\n" +
                     ResultPanelFigures(standing.Own, scienceMode, decimalSeparator);
  text += std::string(words::kBestMixHeading) + "\n" +
          ResultPanelFigures(standing.Best, scienceMode, decimalSeparator);
  // Tests whether there is a share, not its value: a share of 0 still gets its sentence.
  if (standing.ShareTenths) {
    text += words::ShareSentence(*standing.ShareTenths, decimalSeparator) + "\n";
  }
  if (standing.Change) {
    text += std::string(words::kChangesHeading) + "\n" + BuildLines(*standing.Change);
  }
  return text;
}

// The mix that keeps the buildings comes first with what to build for it, and the unrestricted
// best follows, so that the closing cost sentence has both mixes above it.
std::string KeptGrowthText(const KeptGrowth& growth, ResearchMode scienceMode,
                           std::string_view decimalSeparator) {
  std::string text = std::string(words::kKeptBeforeLand) + LandInThousands(growth.Kept) +
                     std::string(words::kKeptAfterLand) + "\n" +
                     ResultPanelFigures(growth.Kept, scienceMode, decimalSeparator);
  if (growth.Build) {
    text += std::string(words::kBuildMoreHeading) + "\n" + BuildLines(*growth.Build);
  }
  text += std::string(words::kTargetBestBeforeLand) + LandInThousands(growth.Best) +
          std::string(words::kTargetBestAfterLand) + "\n" +
          ResultPanelFigures(growth.Best, scienceMode, decimalSeparator);
  // A cost of 0 is still printed; only a missing one drops the sentence.
  if (growth.KeepingCost) {
    text += words::KeepingCostSentence(std::to_string(*growth.KeepingCost)) + "\n";
  }
  return text;
}

}  // namespace quorvel::cli
