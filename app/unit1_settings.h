#pragma once
// The two settings the window keeps outside its controls. Main thread only;
// they are written through TForm1 alone, which announces every change with
// its settingsChanged signal.

#include <string>

#include "optimiser/race_coefficients.h"

namespace Unit1 {

// The chosen race's coefficients after the facility adjustments.
extern quorvel::RaceCoefficients RaceCoefficients;

// The research answer: "1" research points, "0" none, "-1" the hidden
// answer; anything else, the empty start included, means no research.
extern std::string ScienceMode;

}  // namespace Unit1
