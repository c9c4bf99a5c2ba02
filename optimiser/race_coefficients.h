#pragma once
// The race table and the facility adjustments that give the four coefficients
// of the evaluation model.

#include <array>

#include "arithmetic/real48.h"

namespace quorvel {

struct RaceCoefficients {
  Real48 MagePowerFactor;
  Real48 ScienceFactor;
  Real48 PeoplePerAcreBonus;
  Real48 PeoplePerHouseBonus;

  friend bool operator==(const RaceCoefficients&, const RaceCoefficients&) = default;
};

// In the order of the window's radio buttons, "Gin" first.
enum class Race { Gin, Broucek, Lid, Skret, Trpos, Hobit, Nekro, Obr, Efl };
inline constexpr int kRaceCount = 9;

// Which facilities the gub has; the race table describes a gub with all four.
struct Facilities {
  bool Canals = true;       // "Kanály"
  bool Norak = true;        // "Norák"
  bool Waterworks = true;   // "Vodárna"
  bool Watercourse = true;  // "Vodotok"

  friend bool operator==(const Facilities&, const Facilities&) = default;
};

// The facilities in the order of the window's facility boxes, which the
// settings table and every list of facilities follow.
inline constexpr std::array<bool Facilities::*, 4> kFacilitiesInOrder{
    &Facilities::Canals, &Facilities::Norak, &Facilities::Waterworks, &Facilities::Watercourse};

// The race's row of the table, each value held as a 48-bit real.
RaceCoefficients RaceTableRow(Race race);

// The row with the adjustments for every missing facility, applied in the
// fixed order canals, norak, watercourse, waterworks. The conditional steps
// test the current value (-1.0 is the giants' house bonus, 5.5 the beetles'
// acre bonus), so a later step sees what an earlier one left.
RaceCoefficients AdjustedRaceCoefficients(Race race, const Facilities& facilities);

}  // namespace quorvel
