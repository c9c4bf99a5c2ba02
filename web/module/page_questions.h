#pragma once
// What the page's questions take, checked at the module's door before
// anything is made of it, in plain C++ (page_answers.cpp turns the answers
// into JavaScript objects). Every question takes its input in one piece:
// the settings as one text in the settings' query form
// (settings/settings_query.h), read by the command line's rules, and a
// land, a step or a count as the JavaScript value it is, checked to be a
// whole number within its limits. What the command line refuses is thrown
// as settings::SettingRefused with the command line's own line and the key
// of what was refused: "acres" for a land out of its limits, "grow-to" for
// a target outside the lands, "settings" for settings that are no text.

#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "given_value.h"
#include "optimiser/gub_settings.h"
#include "services/comparison_row.h"
#include "services/comparison_variants.h"
#include "services/growth_plan.h"
#include "settings/settings_reader.h"

namespace quorvel::web {

GubSettings SettingsOf(const GivenValue& query);

// The target land of "what to build", as --grow-to takes it.
std::int32_t TargetLandOf(const GivenValue& to);

// A player's land, as --acres takes it.
std::int32_t PlayersLandOf(const GivenValue& acres);

// A block of a plan's lands: the first a land, the step one the range rule
// takes, and no more lands than lie from the first to the largest land by
// the step.
struct PlanBlock {
  std::int32_t First = 0;
  std::int32_t Step = 1;
  std::int32_t Count = 0;
};
PlanBlock PlanBlockOf(const GivenValue& first, const GivenValue& step, const GivenValue& count);

// The sweep's CSV lines (no header) of the block's lands, with the other
// settings as given.
std::string PlanRowsCsv(const GubSettings& settings, const PlanBlock& block);

// The target of "what to build" with the gub's own buildings, as --grow-to
// takes it with them: no land below the gub's own, which would raze them.
std::int32_t OwnGrowthTargetOf(const GivenValue& to, const GubSettings& settings);

// A build plan made a block of steps at a time (the page's workers hand
// each block over as it is made): the step before a block is its land and
// its mix where it has one, as the block before hands it on.
struct StepBefore {
  std::int32_t Acres = 0;
  std::optional<BuildingMix> Mix;  // none: a step without a mix
};
struct GivenStepBefore {
  GivenValue Acres;
  struct Mix {
    GivenValue LeyLines, Universities, Libraries;
  };
  std::optional<Mix> Mix;
};
// Checked at the door: a land and counts within the buildings' limits,
// refused naming "build-before".
StepBefore StepBeforeOf(const GivenStepBefore& before);

// A block of a build plan: its steps as --sweep with the gub's buildings
// prints them (no header), and the step before the next block. The first
// block (no step before) starts with the gub's own mix on its first land,
// where the settings' land must be; the buildings are the settings'. A plan
// made so is the plan made at once, byte for byte: the step before is its
// mix evaluated again, to the same figures.
struct BuildPlanBlock {
  std::string Csv;
  StepBefore Last;
};
BuildPlanBlock BuildPlanRows(const GubSettings& settings, const PlanBlock& block,
                             const std::optional<StepBefore>& before);

// The planner's range of a link the page writes or as typed into its
// fields, as --sweep takes it (a part typed may have its digits grouped).
LandRange RangeOf(const GivenValue& from, const GivenValue& to, const GivenValue& step);

// A comparison's kind by its key, as --compare takes it.
ComparisonKind ComparisonKindOf(const GivenValue& kind);

// The settings pinned beside the player's: one text of at most kMostPins
// lines (none in an empty text), each the settings in their query form,
// read by the command line's rules. Pins that are no text or too many are
// refused naming "pin", a pin's bad value naming its setting.
std::vector<GubSettings> PinsOf(const GivenValue& pins);

// The rows of settings values, the first the player's own: each the single
// run of its settings, one after the other (the module has no threads),
// with its change against the first, as the command line's comparison makes
// them on every core.
std::vector<ComparisonRow> RowsInTurn(const std::vector<GubSettings>& variants);

// A land typed into a field, read as the window's fields read: a text that
// is no number is the smallest land, a number out of range the nearer
// limit; `why` says so where the land is not as typed.
struct TypedLand {
  std::int32_t Value = 0;
  std::optional<settings::Why> Why;
};
TypedLand LandFieldOf(const GivenValue& text);

}  // namespace quorvel::web
