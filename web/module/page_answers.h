#pragma once
// The page's questions answered as JavaScript objects (emscripten::val), so
// that a worker hands them on as they are. Every answer goes through one
// door: a value refused is answered {"error": the command line's line,
// "setting": the key of what was refused}, a run that fails {"error": the
// window's message with its reason}, never figures that pass for a result.

#include <emscripten/val.h>

#include <optional>

#include "given_value.h"
#include "page_questions.h"

namespace quorvel::web {

// A link's fragment, read as the page opens it: never refused, a bad value
// replaced by the one used. {settings, sweep, growTo, compare (a kind's key
// or null), pins (settings), range (the range the planner shows), fragment
// (the link as the page writes it), corrections: [{key, given, used, why,
// message}]}.
emscripten::val ReadLinkAnswer(const GivenValue& fragment);

// The form's fields as typed, in the settings' query form, read as the
// window's fields read: {settings, corrections}.
emscripten::val ReadFormAnswer(const GivenValue& query);

// The link of settings (their query form), a range (from, to, step) or
// none, a target land or none, a comparison's kind or none and a list of
// pins (each in the query form): {fragment}.
struct GivenRange {
  GivenValue From, To, Step;
};
struct GivenLink {
  GivenValue Settings;
  std::optional<GivenRange> Sweep;
  std::optional<GivenValue> GrowTo;
  std::optional<GivenValue> Compare;
  std::optional<GivenValue> Pins;
};
emscripten::val WriteLinkAnswer(const GivenLink& link);

// {from, to, step}: the planner's range as typed, read as --sweep and a
// link's range are read; a range the rule refuses is refused naming "sweep".
emscripten::val ReadRangeAnswer(const GivenRange& range);

// {target}: where "what to build" looks from a player's land before the
// player sets a target, as the window's planner starts.
emscripten::val DefaultGrowthTargetAnswer(const GivenValue& acres);

// {value, why}: a land typed into a field, as the window's fields read it.
emscripten::val ReadLandFieldAnswer(const GivenValue& text);

// The run's figures as --json gives them, and under "panel" what the result
// panel shows of them (the ley lines and labs the hidden research answer
// alters, the ratio with a decimal comma).
emscripten::val RunAnswer(const GivenValue& query);

// What names a plan's saves, for settings in their query form: {line (the
// settings in one Czech line, as the window's saved chart names them),
// table, chart, buildPlanTable, buildPlanChart (the file names suggested,
// with the land and the race)}.
emscripten::val PlanNamesAnswer(const GivenValue& query);

// --grow-to's object: {from, to, build (null when either end has no mix)}.
// With the gub's own buildings, from the gub's mix to the best that keeps
// every building (a target below the gub's land refused, as --grow-to
// refuses it with them), and besides: {share ("Tvůj gub má 97,3 % síly
// nejlepšího mixu ."), keeping ("Zachovat všechny budovy stojí sílu 1234 ."),
// why (why build is null)}, each null where it has nothing to say.
emscripten::val GrowToAnswer(const GivenValue& query, const GivenValue& toAcres);

// A comparison of the settings with their variants of a kind, each the
// single run of its settings: {csv (the rows in the variants' order, as
// --compare KIND --csv prints them), order (the variants' places in the
// order of the command line's table, the greatest power first), fileName
// (with the land and the race, as a plan's saves are named)}.
emscripten::val CompareAnswer(const GivenValue& query, const GivenValue& kind);

// The current settings beside the pinned ones (their query forms, one a
// line), each the single run of its settings: {csv, order} as a
// comparison's, the current settings' row first and then the pins' in
// their order, each pin labelled with what it changes (empty for the same
// settings).
emscripten::val PinnedAnswer(const GivenValue& query, const GivenValue& pins);

// {csv}: the sweep's CSV lines (no header) of a block of a plan's lands.
emscripten::val PlanRowsAnswer(const GivenValue& query, const GivenValue& firstAcres,
                               const GivenValue& step, const GivenValue& count);

// {csv, next}: a block of a build plan's steps (page_questions.h), after
// the step before (none for the first block, whose land the settings'
// is), and the step before the next block, {acres, mix: {ley_lines,
// universities, libraries} or null}, to hand back as it is.
emscripten::val BuildPlanRowsAnswer(const GivenValue& query, const GivenValue& firstAcres,
                                    const GivenValue& step, const GivenValue& count,
                                    const std::optional<GivenStepBefore>& before);

}  // namespace quorvel::web
