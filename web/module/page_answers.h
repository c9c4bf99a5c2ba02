#pragma once
// The page's questions answered as JavaScript objects (emscripten::val), so
// that a worker hands them on as they are. Every answer goes through one
// door: a value refused is answered {"error": the command line's line,
// "setting": the key of what was refused}, a run that fails {"error": the
// window's message with its reason}, never figures that pass for a result.

#include <emscripten/val.h>

#include <optional>

#include "given_value.h"

namespace quorvel::web {

// A link's fragment, read as the page opens it: never refused, a bad value
// replaced by the one used. {settings, sweep, growTo, range (the range the
// planner shows), fragment (the link as the page writes it), corrections:
// [{key, given, used, why, message}]}.
emscripten::val ReadLinkAnswer(const GivenValue& fragment);

// The form's fields as typed, in the settings' query form, read as the
// window's fields read: {settings, corrections}.
emscripten::val ReadFormAnswer(const GivenValue& query);

// The link of settings (their query form), a range (from, to, step) or
// none, and a target land or none: {fragment}.
struct GivenRange {
  GivenValue From, To, Step;
};
emscripten::val WriteLinkAnswer(const GivenValue& query, const std::optional<GivenRange>& sweep,
                                const std::optional<GivenValue>& growTo);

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
// table, chart (the file names suggested, with the land and the race)}.
emscripten::val PlanNamesAnswer(const GivenValue& query);

// --grow-to's object: {from, to, build (null when either end has no mix)}.
emscripten::val GrowToAnswer(const GivenValue& query, const GivenValue& toAcres);

// {csv}: the sweep's CSV lines (no header) of a block of a plan's lands.
emscripten::val PlanRowsAnswer(const GivenValue& query, const GivenValue& firstAcres,
                               const GivenValue& step, const GivenValue& count);

}  // namespace quorvel::web
