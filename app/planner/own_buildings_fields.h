#pragma once
// "Tvoje budovy" in the planner's "Co postavit": a field for each count of
// the gub's buildings the settings table lists under its switch (ley lines,
// universities, libraries), empty until the player types one. With every
// field empty the planner is what it is without them; with any typed, its
// answers start from the player's own gub, and the counts are read by the
// command line's rules (all three or none, within the land with the dragon
// lairs), refused with its line.

#include <QGroupBox>
#include <vector>

#include "optimiser/gub_settings.h"

namespace platform {
class TSpinEdit;
}  // namespace platform

class OwnBuildingsFields : public QGroupBox {
  Q_OBJECT

 public:
  explicit OwnBuildingsFields(QWidget* parent = nullptr);

  // The fields in the settings table's order: "Siločáry", "Univerzity",
  // "Knihovny".
  std::vector<platform::TSpinEdit*> Counts;

  // Whether any field holds text: the player gives the gub's buildings.
  bool Given() const;

  // The settings with the buildings as typed, read by the command line's
  // rules with the other settings (the land they stand on among them);
  // throws settings::SettingRefused with the command line's line for counts
  // it refuses. The settings as they are while no field holds text.
  quorvel::GubSettings With(const quorvel::GubSettings& settings) const;

 signals:
  // A field's text changed.
  void edited();
};
