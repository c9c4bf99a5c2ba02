#pragma once
// "Co postavit": what to build to grow from the player's land to a land the
// player types, with the settings of the planner's last "Spočítat". Each
// building's difference is shown with its sign, and the power gained; where
// there is none to show, each is "–" and a line says why.
//
// With the gub's own buildings typed under "Tvoje budovy", the same lines
// start from the player's own gub instead of the best mix of its land: what
// to build on the new acres keeping every building (the best mix that keeps
// them, services/own_gub.h), with the share of the best mix's power the
// player's gub has and what keeping every building costs. Counts or a
// target the command line's rules refuse are told with its line.

#include <QGroupBox>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimiser/gub_settings.h"
#include "optimiser/optimiser_inputs.h"
#include "services/build_difference.h"
#include "services/own_gub.h"

class OwnBuildingsFields;
class QLabel;

namespace platform {
class TSpinEdit;
}  // namespace platform

class BuildNextPanel : public QGroupBox {
  Q_OBJECT

 public:
  // `target` is the land first typed under "Cílová rozloha :".
  explicit BuildNextPanel(std::int32_t target, QWidget* parent = nullptr);

  // The settings to compare with; their land is the player's land. Shows
  // the difference for the target at once.
  void SetSettings(const quorvel::GubSettings& settings);

  // The comparison shown, nothing before the first settings, while the
  // target is no land of 10,000 to 500,000 acres or the rules refuse it or
  // the buildings typed. With the buildings, from the player's mix to the
  // best that keeps it.
  const std::optional<quorvel::GrowthStep>& Step() const { return step_; }
  // With the buildings: how good the player's mix is, and growing it to
  // the target; nothing without them or where refused.
  const std::optional<quorvel::OwnGubStanding>& Standing() const { return standing_; }
  const std::optional<quorvel::KeptGrowth>& Growth() const { return growth_; }

  platform::TSpinEdit* TargetEdit;  // "Cílová rozloha :"
  QLabel* CurrentLand;              // the player's land, "Tvůj gub :"
  // The differences in the order of what to build (formats/build_figures.h):
  // ley lines, universities, houses, libraries, magic towers, laboratories,
  // then power.
  std::vector<QLabel*> Differences;
  // Why the differences show "–"; empty while they show figures.
  QLabel* Reason;
  // With the buildings: "Tvůj gub má 97,3 % síly nejlepšího mixu ." and
  // "Zachovat všechny budovy stojí sílu 1 234 ."; empty without them.
  QLabel* Share;
  QLabel* KeepingCost;
  OwnBuildingsFields* OwnBuildings;  // "Tvoje budovy"

 private:
  void Compare();
  // From the best mix of the player's land, or from the player's own.
  void CompareBestMixes(const quorvel::OptimiserSettings& settings);
  void CompareKeeping(const quorvel::GubSettings& settings);
  const quorvel::RunOutcome& BestAtLand(const quorvel::OptimiserSettings& settings);
  void Show();
  // Why there are no differences to show, or nothing when there are.
  QString NoDifferencesReason() const;
  QString NoKeptGrowthReason() const;

  std::optional<quorvel::GubSettings> settings_;
  // The best mix at the player's land: the same for every target, made
  // once for each settings.
  std::optional<quorvel::RunOutcome> from_;
  std::optional<quorvel::GrowthStep> step_;
  std::optional<quorvel::OwnGubStanding> standing_;
  std::optional<quorvel::KeptGrowth> growth_;
  // The command line's line refusing the buildings or the target typed.
  std::string refusal_;
};
