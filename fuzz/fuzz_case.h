#pragma once
// Turns the fuzzer's bytes into the settings of one run. The layout is fixed
// and short, so that a seed or a reproducer can be written and read by hand:
//
//   byte  0      switches: bit 0 UsePresetBuildings, bit 1 UseNonMagePeople,
//                bit 2 also run with the literal scientists count (small lands
//                only), bits 3-6 the facility missing: canals, norak,
//                waterworks, watercourse
//   byte  1      race, modulo 9, in the window's order ("Gin" is 0)
//   bytes 2-5    Acres                     signed 32-bit, little-endian,
//                                          folded into +-kAcresBound
//   bytes 6-9    DragonLairs               signed 32-bit, little-endian
//   bytes 10-13  PresetHouses              signed 32-bit, little-endian
//   bytes 14-17  PresetEconomicBuildings   signed 32-bit, little-endian
//   bytes 18-21  NonMagePeople             signed 32-bit, little-endian
//   bytes 22-29  ScienceMode, the bytes as they are (at most 8)
//
// Missing bytes read as zero, so an empty input is a 0-acre "Gin" run.

#include <cstddef>
#include <cstdint>
#include <string>

#include "optimiser/optimiser_inputs.h"

namespace quorvel::fuzzing {

// The land is the one setting that makes a run legitimately long: both
// searches try more candidates on more land. Up to this bound, twice the
// window's largest land, a full run with the fast scientists count ends in a
// tenth of a second under the sanitizers, and the slowest run seen, a preset
// run that refuses every one of its million candidates, in about 4 seconds.
// Every other setting takes its full 32-bit range.
inline constexpr std::int32_t kAcresBound = 1'000'000;

// The literal scientists count goes one scientist at a time, so a run's time
// with it grows with the land: runs compared with it keep to this smaller
// land, where they end in under a second under the sanitizers.
inline constexpr std::int32_t kCountingOneByOneAcresBound = 2'000;

inline constexpr std::size_t kScienceModeBytes = 8;

struct FuzzCase {
  OptimiserSettings Settings;
  Race ChosenRace = Race::Gin;
  Facilities Present;
  std::string ScienceModeText;           // as the research setting held it, before parsing
  bool CompareWithLiteralCount = false;  // asked for, and the land is small enough
};

FuzzCase DecodeFuzzCase(const std::uint8_t* data, std::size_t size);

// The case in the words of the window, for a reproducer's report.
std::string Describe(const FuzzCase& fuzzCase);

}  // namespace quorvel::fuzzing
