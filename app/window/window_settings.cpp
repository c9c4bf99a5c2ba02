// The settings the window keeps outside its controls, and the mirror of all
// settings that runs read from their own threads.

#include <QCheckBox>
#include <QRadioButton>
#include <array>
#include <utility>

#include "main_window.h"
#include "platform/spin_edit.h"
#include "vocabulary/race_names.h"

void TForm1::SetRaceCoefficients(const quorvel::RaceCoefficients& coefficients) {
  raceCoefficients_ = coefficients;
  emit settingsChanged();
}

void TForm1::SetScienceMode(quorvel::ResearchMode mode) {
  scienceMode_ = mode;
  emit settingsChanged();
}

quorvel::OptimiserSettings TForm1::SettingsNow() const {
  // The race and the facilities as the coefficients the handlers keep.
  quorvel::OptimiserSettings settings;
  static_cast<quorvel::PlainSettings&>(settings) = GubSettingsNow();
  settings.Coefficients = raceCoefficients_;
  return settings;
}

quorvel::GubSettings TForm1::GubSettingsNow() const {
  quorvel::GubSettings settings;
  settings.Acres = SpinEdit1->Value();
  settings.DragonLairs = SpinEdit2->Value();
  settings.UsePresetBuildings = CheckBox6->isChecked();
  settings.PresetHouses = SpinEdit3->Value();
  settings.PresetEconomicBuildings = SpinEdit4->Value();
  settings.UseNonMagePeople = CheckBox7->isChecked();
  settings.NonMagePeople = SpinEdit5->Value();
  settings.ScienceMode = scienceMode_;
  // The race buttons stand in the order of the race table, the facility
  // boxes in that of the facilities' names.
  const std::array<QRadioButton*, 9> races = RaceButtons();
  for (std::size_t i = 0; i < races.size(); ++i) {
    if (races[i]->isChecked()) settings.Race = static_cast<quorvel::Race>(i);
  }
  const std::array<const QCheckBox*, 4> facilities{CheckBox2, CheckBox3, CheckBox4, CheckBox5};
  for (std::size_t i = 0; i < facilities.size(); ++i) {
    settings.Facilities.*quorvel::kFacilityNames[i].present = facilities[i]->isChecked();
  }
  return settings;
}

void TForm1::PublishSettings() { RunSettings->Publish(SettingsNow()); }

void TForm1::UseRunSettings(std::shared_ptr<quorvel::LockedOptimiserInputs> settings) {
  RunSettings = std::move(settings);
  PublishSettings();
}
