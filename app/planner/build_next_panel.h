#pragma once
// "Co postavit": what to build to grow from the player's land to a land the
// player types, with the settings of the planner's last "Spočítat". Each
// building's difference is shown with its sign, and the power gained; where
// there is none to show, each is "–" and a line says why.

#include <QGroupBox>
#include <cstdint>
#include <optional>
#include <vector>

#include "optimiser/optimiser_inputs.h"
#include "services/build_difference.h"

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
  void SetSettings(const quorvel::OptimiserSettings& settings);

  // The comparison shown, nothing before the first settings or while the
  // target is no land of 10,000 to 500,000 acres.
  const std::optional<quorvel::GrowthStep>& Step() const { return step_; }

  platform::TSpinEdit* TargetEdit;  // "Cílová rozloha :"
  QLabel* CurrentLand;              // the player's land, "Tvůj gub :"
  // The differences in the order of what to build (formats/build_figures.h):
  // ley lines, universities, houses, libraries, magic towers, laboratories,
  // then power.
  std::vector<QLabel*> Differences;
  // Why the differences show "–"; empty while they show figures.
  QLabel* Reason;

 private:
  void Compare();
  void Show();
  // Why there are no differences to show, or nothing when there are.
  QString NoDifferencesReason() const;

  std::optional<quorvel::OptimiserSettings> settings_;
  // The best mix at the player's land: the same for every target, made
  // once for each settings.
  std::optional<quorvel::RunOutcome> from_;
  std::optional<quorvel::GrowthStep> step_;
};
