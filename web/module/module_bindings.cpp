// The module's face to JavaScript. Every question takes JavaScript values as
// they are (emscripten::val) and hands them on described, not converted
// (given_value.h): embind's own conversions would turn NaN or 2^32+10000
// into some 32-bit number, and a conversion refused half-way would leave
// what it had converted behind.

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <malloc.h>

#include <cstdint>
#include <optional>
#include <string>

#include "page_answers.h"
#include "services/result_row.h"
#include "vocabulary/result_figure_table.h"
#include "vocabulary_answer.h"

namespace {

using emscripten::val;
using quorvel::web::GivenRange;
using quorvel::web::GivenValue;

GivenValue Given(const val& value) {
  if (value.isNumber()) return GivenValue::OfNumber(value.as<double>());
  if (value.isString()) return GivenValue::OfText(value.as<std::string>());
  if (value.isNull()) return GivenValue::OfType("null");
  return GivenValue::OfType(value.typeOf().as<std::string>());
}

// null and undefined stand for "none".
bool Absent(const val& value) { return value.isNull() || value.isUndefined(); }

val ReadLink(const val& fragment) { return quorvel::web::ReadLinkAnswer(Given(fragment)); }
val ReadForm(const val& query) { return quorvel::web::ReadFormAnswer(Given(query)); }
val ReadLandField(const val& text) { return quorvel::web::ReadLandFieldAnswer(Given(text)); }

// A range's parts, {from, to, step}: a range that is no object has no
// parts, and each is refused as missing.
GivenRange GivenRangeOf(const val& range) {
  const bool object = range.typeOf().as<std::string>() == "object";
  const auto part = [&](const char* name) {
    return object ? Given(range[name]) : GivenValue::OfType("undefined");
  };
  return GivenRange{part("from"), part("to"), part("step")};
}

std::optional<GivenValue> GivenOrNone(const val& value) {
  if (Absent(value)) return std::nullopt;
  return Given(value);
}

// sweep: {from, to, step} or none; growTo: a land or none; compare: a
// kind's key or none; pins: the pins' settings, one a line, or none.
val WriteLink(const val& query, const val& sweep, const val& growTo, const val& compare,
              const val& pins) {
  quorvel::web::GivenLink link{.Settings = Given(query),
                               .Sweep = std::nullopt,
                               .GrowTo = GivenOrNone(growTo),
                               .Compare = GivenOrNone(compare),
                               .Pins = GivenOrNone(pins)};
  if (!Absent(sweep)) link.Sweep = GivenRangeOf(sweep);
  return quorvel::web::WriteLinkAnswer(link);
}

val ReadRange(const val& range) { return quorvel::web::ReadRangeAnswer(GivenRangeOf(range)); }

val DefaultGrowthTarget(const val& acres) {
  return quorvel::web::DefaultGrowthTargetAnswer(Given(acres));
}

val PlanNames(const val& query) { return quorvel::web::PlanNamesAnswer(Given(query)); }
val Run(const val& query) { return quorvel::web::RunAnswer(Given(query)); }
val GrowTo(const val& query, const val& to) {
  return quorvel::web::GrowToAnswer(Given(query), Given(to));
}
val Compare(const val& query, const val& kind) {
  return quorvel::web::CompareAnswer(Given(query), Given(kind));
}
val Pinned(const val& query, const val& pins) {
  return quorvel::web::PinnedAnswer(Given(query), Given(pins));
}
val PlanRows(const val& query, const val& first, const val& step, const val& count) {
  return quorvel::web::PlanRowsAnswer(Given(query), Given(first), Given(step), Given(count));
}

// before: null for a build plan's first block, else the "next" of the
// block before: {acres, mix: {ley_lines, universities, libraries} or null}.
val BuildPlanRows(const val& query, const val& first, const val& step, const val& count,
                  const val& before) {
  std::optional<quorvel::web::GivenStepBefore> given;
  if (!Absent(before)) {
    const bool object = before.typeOf().as<std::string>() == "object";
    const auto part = [&](const val& of, const std::string& name) {
      return object && !Absent(of) ? Given(of[name]) : GivenValue::OfType("undefined");
    };
    // The mix's counts under the keys the figure table gives them.
    const auto count = [&](const val& of, std::int32_t quorvel::ResultRow::*field) {
      return part(of, std::string(quorvel::FigureOf(field).Key));
    };
    given.emplace();
    given->Acres = part(before, "acres");
    const val mix = object ? before["mix"] : val::undefined();
    if (!mix.isNull()) {
      given->Mix = {count(mix, &quorvel::ResultRow::LeyLines),
                    count(mix, &quorvel::ResultRow::Universities),
                    count(mix, &quorvel::ResultRow::Libraries)};
    }
  }
  return quorvel::web::BuildPlanRowsAnswer(Given(query), Given(first), Given(step), Given(count),
                                           given);
}

// The bytes the module's heap holds in use: what the page's tests watch to
// see that refused questions leave nothing behind.
double HeapInUse() { return static_cast<double>(mallinfo().uordblks); }

EMSCRIPTEN_BINDINGS(quorvel_magic) {
  emscripten::function("vocabulary", &quorvel::web::VocabularyAnswer);
  emscripten::function("readLink", &ReadLink);
  emscripten::function("readForm", &ReadForm);
  emscripten::function("readLandField", &ReadLandField);
  emscripten::function("writeLink", &WriteLink);
  emscripten::function("readRange", &ReadRange);
  emscripten::function("planNames", &PlanNames);
  emscripten::function("run", &Run);
  emscripten::function("growTo", &GrowTo);
  emscripten::function("planRows", &PlanRows);
  emscripten::function("buildPlanRows", &BuildPlanRows);
  emscripten::function("compare", &Compare);
  emscripten::function("pinned", &Pinned);
  emscripten::function("defaultGrowthTarget", &DefaultGrowthTarget);
  emscripten::function("heapInUse", &HeapInUse);
}

}  // namespace
