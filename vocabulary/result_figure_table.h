#pragma once
// The figures of a run's result, one row each: the land, the power, the
// mix, the run's level and evaluations, the land in thousands and the
// power-to-land ratio. A row says what the figure is called (its key, the
// name of the command line's JSON and CSV field and of the web page's
// data-field, and its Czech name), where it is shown, its place among the
// result panel's lines, and how its value is read from a ResultRow. The
// JSON and CSV fields, the result panel's lines, the web page's panel, the
// planner's table and chart, the comparison's columns and "Co postavit" are
// all made from these rows.
//
// Two orders: the rows' own, which the machine forms (the JSON, the CSV,
// and the planner's table and chart, which show the CSV's figures) follow,
// and the result panel's lines (Line), which every list a player reads as
// the panel's (the panel, the comparison's figures, "Co postavit") follows.
//
// The main window's own result panel keeps its labels in its stored
// layout: it takes its captions from here, figure by figure.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "optimiser/research_mode.h"
#include "services/result_row.h"

namespace quorvel {

// Where a figure is shown, a bit each.
enum class Shown : std::uint32_t {
  Nowhere = 0,
  // A field of a run's JSON object and a column of its CSV row.
  JsonAndCsv = 1u << 0,
  // A line of the result panel ("Siločáry : 2500"), in the command line's
  // text, its --grow-to, the window's copy and the web page.
  ResultPanel = 1u << 1,
  // The small print under the web page's panel, for scripts and the curious.
  PageDetails = 1u << 2,
  // A column of the growth planner's table: a column of the CSV.
  PlannerTable = 1u << 3,
  // A line of the planner's chart against acres.
  PlannerChart = 1u << 4,
  // A column of the comparison after the power and its changes.
  Comparison = 1u << 5,
  // A building of "Co postavit" (what to build): the power gained follows
  // them there, as the panel's sentence follows its lines.
  BuildNext = 1u << 6,
};

constexpr Shown operator|(Shown a, Shown b) {
  return static_cast<Shown>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// A figure's value: a whole number, or a text (the ratio).
using FigureValue = std::variant<std::int32_t, std::string>;

struct ResultFigure {
  std::string_view Key;   // ASCII, for scripts: the JSON's and the CSV's name
  std::string_view Name;  // Czech, as the front ends show it: "Siločáry"
  Shown Where = Shown::Nowhere;
  // Its place among the result panel's lines and in the lists that follow
  // them (1 the first); 0 for a figure in none of them.
  int Line = 0;

  // The value, one of three: a field of the row, a whole number made of
  // the row's fields, or a text written with the decimal separator given.
  std::int32_t ResultRow::*Field = nullptr;
  std::int32_t (*Made)(const ResultRow&) = nullptr;
  std::string (*Text)(const ResultRow&, std::string_view decimalSeparator) = nullptr;
  // The whole number the result panel shows where it differs from the
  // value: the hidden research answer alters two figures.
  std::int32_t (*OnPanel)(const ResultRow&, ResearchMode) = nullptr;
  // Still a figure of a land whose search found no mix (its land, the
  // candidates evaluated there); every other figure is a zero of no result
  // there, which a table must not show as if it were a mix's.
  bool WithoutAMix = false;

  constexpr bool IsShownIn(Shown where) const {
    return (static_cast<std::uint32_t>(Where) & static_cast<std::uint32_t>(where)) != 0;
  }
  constexpr bool IsText() const { return Text != nullptr; }

  // The whole number; throws std::logic_error for a text.
  std::int32_t NumberOf(const ResultRow& row) const;
  FigureValue ValueOf(const ResultRow& row, std::string_view decimalSeparator) const;
  // The whole number the result panel shows; throws std::logic_error for a
  // text.
  std::int32_t PanelNumber(const ResultRow& row, ResearchMode scienceMode) const;
  // As the result panel writes it: the number it shows, or the text.
  std::string PanelText(const ResultRow& row, ResearchMode scienceMode,
                        std::string_view decimalSeparator) const;
};

// Every row, in the rows' own order.
std::span<const ResultFigure> ResultFigureTable();

// The figures shown in `where`, in the rows' order, or in the order of the
// result panel's lines.
std::span<const ResultFigure* const> InRowOrder(Shown where);
std::span<const ResultFigure* const> InPanelOrder(Shown where);

// The row of a key, or nullptr.
const ResultFigure* FindFigure(std::string_view key);
// The row of a field of ResultRow, for the code that names one figure (the
// power of a comparison's column, a caption of the window's own panel).
// Throws std::logic_error for a field no row reads.
const ResultFigure& FigureOf(std::int32_t ResultRow::*field);

namespace words {

// A name as the result panel captions a figure: "Siločáry :".
std::string Captioned(std::string_view name);

// The power as a line of the chart and a line of "what to build" call it.
inline constexpr std::string_view kMagesPower = "Síla mágů";

}  // namespace words

}  // namespace quorvel
