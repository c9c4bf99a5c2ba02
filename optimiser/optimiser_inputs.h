#pragma once
// The settings source of a run. A run reads each setting at the moment it
// needs it, so a change made by the owner during a run takes effect from the
// next read; every read returns a whole value as the owner last wrote it.

#include <cstdint>

#include "race_coefficients.h"
#include "research_mode.h"

namespace quorvel {

// The dragon lairs of a gub nobody has chosen them for: the window's stored
// value, and the default of the command line and of the web page.
inline constexpr std::int32_t kDefaultDragonLairs = 150;

// Every setting a player types or ticks: the land, the lairs, the two
// switches with their counts, and the research answer. The race and the
// facilities are not among them; a run reads them as the four coefficients
// they give (OptimiserSettings).
struct PlainSettings {
  std::int32_t Acres = 50000;
  std::int32_t DragonLairs = kDefaultDragonLairs;
  bool UsePresetBuildings = false;
  std::int32_t PresetHouses = 0;
  std::int32_t PresetEconomicBuildings = 0;
  bool UseNonMagePeople = false;
  std::int32_t NonMagePeople = 0;
  ResearchMode ScienceMode = ResearchMode::Other;

  friend bool operator==(const PlainSettings&, const PlainSettings&) = default;
};

// Every setting of a run as one value: what an owner fills in and hands over.
struct OptimiserSettings : PlainSettings {
  RaceCoefficients Coefficients = AdjustedRaceCoefficients(Race::Gin, Facilities{});

  // Its own, so that two values are never compared by their plain part alone.
  friend bool operator==(const OptimiserSettings&, const OptimiserSettings&) = default;
};

// What a run reads a setting for: the reads it makes are named by the
// setting they take, so that a source can watch a read (a test that counts
// the candidates by their mage power factors, or holds a run at one).
enum class SettingRead {
  Acres,
  DragonLairs,
  UsePresetBuildings,
  PresetHouses,
  PresetEconomicBuildings,
  UseNonMagePeople,
  NonMagePeople,
  MagePowerFactor,
  ScienceFactor,
  PeoplePerAcreBonus,
  PeoplePerHouseBonus,
  ScienceMode,
};

// The reads a run makes, each one field of one read of the whole settings
// value, written once for every source. Source reads the whole value with
// Current(read), or hands out the value it holds with Held(); a Source of a
// final type is read without a virtual call.
template <class Base, class Source>
class SettingReads : public Base {
 public:
  std::int32_t Acres() const { return Whole(SettingRead::Acres).Acres; }
  std::int32_t DragonLairs() const { return Whole(SettingRead::DragonLairs).DragonLairs; }
  bool UsePresetBuildings() const {
    return Whole(SettingRead::UsePresetBuildings).UsePresetBuildings;
  }
  std::int32_t PresetHouses() const { return Whole(SettingRead::PresetHouses).PresetHouses; }
  std::int32_t PresetEconomicBuildings() const {
    return Whole(SettingRead::PresetEconomicBuildings).PresetEconomicBuildings;
  }
  bool UseNonMagePeople() const { return Whole(SettingRead::UseNonMagePeople).UseNonMagePeople; }
  std::int32_t NonMagePeople() const { return Whole(SettingRead::NonMagePeople).NonMagePeople; }
  Real48 MagePowerFactor() const {
    return Whole(SettingRead::MagePowerFactor).Coefficients.MagePowerFactor;
  }
  Real48 ScienceFactor() const {
    return Whole(SettingRead::ScienceFactor).Coefficients.ScienceFactor;
  }
  Real48 PeoplePerAcreBonus() const {
    return Whole(SettingRead::PeoplePerAcreBonus).Coefficients.PeoplePerAcreBonus;
  }
  Real48 PeoplePerHouseBonus() const {
    return Whole(SettingRead::PeoplePerHouseBonus).Coefficients.PeoplePerHouseBonus;
  }
  ResearchMode ScienceMode() const { return Whole(SettingRead::ScienceMode).ScienceMode; }

 private:
  decltype(auto) Whole([[maybe_unused]] SettingRead read) const {
    const Source& source = static_cast<const Source&>(*this);
    if constexpr (requires { source.Held(); }) {
      return source.Held();
    } else {
      return source.Current(read);
    }
  }
};

// What every settings source implements: one read of the whole value.
class WholeSettingsSource {
 public:
  virtual ~WholeSettingsSource() = default;

  // Every setting as the owner last wrote it, taken at once, for the read
  // named.
  virtual OptimiserSettings Current(SettingRead read) const = 0;
};

// The settings source a run reads, whoever keeps it.
class OptimiserInputs : public SettingReads<WholeSettingsSource, OptimiserInputs> {};

// A settings source over a plain value, for a run whose settings do not
// change while it runs (the command line, benchmarks, tests). Not for
// sharing between threads while someone writes to it. Final, so that a run
// over it reads each setting without a virtual call.
class FixedOptimiserInputs final : public SettingReads<OptimiserInputs, FixedOptimiserInputs> {
 public:
  explicit FixedOptimiserInputs(const OptimiserSettings& settings) : settings_(settings) {}

  // The settings to change, between two reads of a run on this thread (from
  // its progress hand-off, say). Each call counts as a change.
  OptimiserSettings& Settings() {
    ++changes_;
    return settings_;
  }
  const OptimiserSettings& Held() const { return settings_; }
  OptimiserSettings Current(SettingRead) const override { return settings_; }

  // How often the settings were handed out to change: a run that keeps what
  // it read while this stays the same reads nothing it would not read again.
  std::uint64_t Changes() const { return changes_; }

 private:
  OptimiserSettings settings_;
  std::uint64_t changes_ = 0;
};

}  // namespace quorvel
