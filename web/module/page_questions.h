#pragma once
// The page's questions to the module, each answered as one JSON text.
// Every question takes its input in one piece and checks it before anything
// is made of it: the settings as one JSON text (vocabulary/settings_json.h)
// read by the command line's rules, a link as its fragment, a land or a
// count as a value checked to be a whole number within its limits. What the
// command line refuses is refused here with the same line:
//   {"error": "--acres takes a whole number from 10000 to 500000, not
//    '9999' (out of range)", "setting": "acres"}
// and a run that fails is answered {"error": "Výpočet se nepovedl ..."},
// so that a worker always has something to hand back.

#include <string>

#include "given_value.h"

namespace quorvel::web {

// A link's fragment, read as the page opens it: never refused, a bad value
// replaced by the one used. {"settings": {...}, "sweep": {"from", "to",
// "step"} or null, "growTo": B or null, "range": the range the planner
// shows (the link's, or the one it opens with for the land), "fragment":
// "#..." (the link as the page writes it), "corrections": [{"key", "given",
// "used", "why", "message"}]}.
std::string ReadLinkAnswer(const GivenValue& fragment);

// A land typed into a field, read as the window's fields read (a text that
// is no number is the smallest land, a number out of range the nearer
// limit): {"value": N, "why": null or why it was not used as typed}.
std::string ReadLandFieldAnswer(const GivenValue& text);

// The form's settings as typed: one JSON object of texts (and of lists of
// keys for the facilities, true or false for the switches), read as the
// window's fields read (a text that is no number is the field's lower
// limit, a number out of range the nearer limit). {"settings": {...},
// "corrections": [...]}.
std::string ReadFormAnswer(const GivenValue& form);

// {"settings": {...}, "sweep": {...} or null, "growTo": B or null} as the
// link's fragment: {"fragment": "#..."}.
std::string WriteLinkAnswer(const GivenValue& link);

// The run's figures as --json gives them, and under "panel" what the result
// panel shows of them: {"acres": ..., "found": true, "panel": {"ley_lines",
// "labs", "ratio"}}.
std::string RunAnswer(const GivenValue& settings);

// --grow-to's object: {"from": {...}, "to": {...}, "build": {...} or null}.
std::string GrowToAnswer(const GivenValue& settings, const GivenValue& toAcres);

// {"csv": "..."}: the sweep's CSV lines (no header) for `count` lands from
// firstAcres on by `step`, every one of them a land, with the other settings
// as given. A plan's worker asks for a block of lands at a time.
std::string PlanRowsAnswer(const GivenValue& settings, const GivenValue& firstAcres,
                           const GivenValue& step, const GivenValue& count);

}  // namespace quorvel::web
