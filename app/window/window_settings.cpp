// The settings the window keeps outside its controls, and the mirror of all
// settings that runs read from their own threads.

#include <QCheckBox>
#include <utility>

#include "main_window.h"
#include "platform/spin_edit.h"

void TForm1::SetRaceCoefficients(const quorvel::RaceCoefficients& coefficients) {
  raceCoefficients_ = coefficients;
  emit settingsChanged();
}

void TForm1::SetScienceMode(quorvel::ResearchMode mode) {
  scienceMode_ = mode;
  emit settingsChanged();
}

quorvel::OptimiserSettings TForm1::SettingsNow() const {
  quorvel::OptimiserSettings settings;
  settings.Acres = SpinEdit1->Value();
  settings.DragonLairs = SpinEdit2->Value();
  settings.UsePresetBuildings = CheckBox6->isChecked();
  settings.PresetHouses = SpinEdit3->Value();
  settings.PresetEconomicBuildings = SpinEdit4->Value();
  settings.UseNonMagePeople = CheckBox7->isChecked();
  settings.NonMagePeople = SpinEdit5->Value();
  settings.Coefficients = raceCoefficients_;
  settings.ScienceMode = scienceMode_;
  return settings;
}

void TForm1::PublishSettings() { RunSettings->Publish(SettingsNow()); }

void TForm1::UseRunSettings(std::shared_ptr<quorvel::LockedOptimiserInputs> settings) {
  RunSettings = std::move(settings);
  PublishSettings();
}
