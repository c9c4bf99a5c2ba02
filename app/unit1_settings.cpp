/*
 * Stores two settings and announces each write.
 */
#include "unit1_settings.h"

#include "main_window.h"

namespace Unit1 {

quorvel::RaceCoefficients RaceCoefficients;
std::string ScienceMode;

}  // namespace Unit1

void TForm1::SetRaceCoefficients(const quorvel::RaceCoefficients& coefficients) {
  Unit1::RaceCoefficients = coefficients;
  // Only after the write: PublishSettings, connected to this signal, copies the stored value.
  emit settingsChanged();
}

void TForm1::SetScienceMode(const std::string& mode) {
  Unit1::ScienceMode = mode;
  emit settingsChanged();
}
