#include "result_figure_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "result_figures.h"

namespace quorvel {
namespace {

std::int32_t ThousandsOf(const ResultRow& row) { return ThousandsOfAcres(row.Acres); }

std::string RatioOf(const ResultRow& row, std::string_view decimalSeparator) {
  return RatioText(row.Power, row.Acres, decimalSeparator);
}

std::int32_t LeyLinesOnPanel(const ResultRow& row, ResearchMode scienceMode) {
  return ShownLeyLines(row.LeyLines, row.Labs, scienceMode);
}

std::int32_t LabsOnPanel(const ResultRow& row, ResearchMode scienceMode) {
  return ShownLabs(row.Labs, scienceMode);
}

using enum Shown;

// Every figure of a run is written in its JSON and CSV, and the planner's
// table shows what the CSV writes.
constexpr Shown kRowFigure = JsonAndCsv | PlannerTable;

// The power, the land in thousands and the ratio are no lines of the
// panel: they stand in its sentences, which each front end lays out, and the
// power also heads a comparison's changes and ends "Co postavit".
//
// A row names only the fields it uses; the others keep their defaults,
// which GCC's -Wextra would ask to be written out in every row.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr auto kTable = std::to_array<ResultFigure>({
    {.Key = "acres",
     .Name = "Akry",
     .Where = kRowFigure | PageDetails,
     .Field = &ResultRow::Acres,
     .WithoutAMix = true},
    {.Key = "power",
     .Name = "Síla",
     .Where = kRowFigure | PlannerChart,
     .Field = &ResultRow::Power},
    {.Key = "mages",
     .Name = "Mágové",
     .Where = kRowFigure | ResultPanel | Comparison,
     .Line = 1,
     .Field = &ResultRow::Mages},
    {.Key = "scientists",
     .Name = "Vědci",
     .Where = kRowFigure | ResultPanel | Comparison,
     .Line = 2,
     .Field = &ResultRow::Scientists},
    {.Key = "ley_lines",
     .Name = "Siločáry",
     .Where = kRowFigure | ResultPanel | PlannerChart | Comparison | BuildNext,
     .Line = 3,
     .Field = &ResultRow::LeyLines,
     .OnPanel = LeyLinesOnPanel},
    {.Key = "universities",
     .Name = "Univerzity",
     .Where = kRowFigure | ResultPanel | PlannerChart | Comparison | BuildNext,
     .Line = 4,
     .Field = &ResultRow::Universities},
    {.Key = "libraries",
     .Name = "Knihovny",
     .Where = kRowFigure | ResultPanel | PlannerChart | Comparison | BuildNext,
     .Line = 6,
     .Field = &ResultRow::Libraries},
    {.Key = "houses",
     .Name = "Domky",
     .Where = kRowFigure | ResultPanel | PlannerChart | Comparison | BuildNext,
     .Line = 5,
     .Field = &ResultRow::Houses},
    {.Key = "towers",
     .Name = "Magický Věže",
     .Where = kRowFigure | ResultPanel | Comparison | BuildNext,
     .Line = 7,
     .Field = &ResultRow::Towers},
    {.Key = "labs",
     .Name = "Laboratoře",
     .Where = kRowFigure | ResultPanel | Comparison | BuildNext,
     .Line = 8,
     .Field = &ResultRow::Labs,
     .OnPanel = LabsOnPanel},
    {.Key = "fixed_buildings",
     .Name = "Dračí Doupata",
     .Where = kRowFigure | ResultPanel,
     .Line = 9,
     .Field = &ResultRow::FixedBuildings},
    {.Key = "level",
     .Name = "Úroveň",
     .Where = kRowFigure | PageDetails,
     .Field = &ResultRow::Level},
    {.Key = "evaluations",
     .Name = "Kombinace",
     .Where = kRowFigure | PageDetails,
     .Field = &ResultRow::Evaluations,
     .WithoutAMix = true},
    {.Key = "thousands",
     .Name = "Tisíce akrů",
     .Where = kRowFigure,
     .Made = ThousandsOf,
     .WithoutAMix = true},
    {.Key = "ratio", .Name = "Poměr", .Where = kRowFigure, .Text = RatioOf},
});
#pragma GCC diagnostic pop

// What the rows must agree on, checked when the table is compiled: a
// mistake in a new row fails the build, not a player's page.
constexpr Shown kListsOfThePanel = ResultPanel | Comparison | BuildNext;

constexpr bool KeysDiffer() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    for (std::size_t j = i + 1; j < kTable.size(); ++j) {
      if (kTable[i].Key == kTable[j].Key) return false;
    }
  }
  return true;
}
static_assert(KeysDiffer(), "two figures with one key");

constexpr bool EachHasOneValue() {
  return std::all_of(kTable.begin(), kTable.end(), [](const ResultFigure& figure) {
    return (figure.Field != nullptr) + (figure.Made != nullptr) + (figure.Text != nullptr) == 1;
  });
}
static_assert(EachHasOneValue(), "a figure is a field, a number made of fields or a text");

// A list that follows the panel places every figure it shows, each at a
// place of its own.
constexpr bool LinesArePlaced() {
  for (const ResultFigure& figure : kTable) {
    if (figure.IsShownIn(kListsOfThePanel) != (figure.Line > 0)) return false;
    for (const ResultFigure& other : kTable) {
      if (&other != &figure && figure.Line > 0 && other.Line == figure.Line) return false;
    }
  }
  return true;
}
static_assert(LinesArePlaced(), "a figure of the panel's lists needs a Line of its own");

// The planner's table shows the CSV's columns; its chart, the comparison's
// columns and what to build are whole numbers.
constexpr bool ShownWhereItCanBe() {
  return std::all_of(kTable.begin(), kTable.end(), [](const ResultFigure& figure) {
    return (!figure.IsShownIn(PlannerTable) || figure.IsShownIn(JsonAndCsv)) &&
           (!figure.IsShownIn(PlannerChart | Comparison | BuildNext) || !figure.IsText());
  });
}
static_assert(ShownWhereItCanBe(), "a figure shown where its kind cannot be");

constexpr std::size_t kUses = 7;  // the bits of Shown
static_assert(static_cast<std::uint32_t>(BuildNext) == 1u << (kUses - 1), "a use without its list");

struct FigureLists {
  std::array<std::vector<const ResultFigure*>, kUses> inRowOrder;
  std::array<std::vector<const ResultFigure*>, kUses> inPanelOrder;
};

// The panel's order: the lines from the first, then the figures on none in
// the rows' order. Lines are few and each has a place of its own, so the
// places are gone over rather than sorted (a sort would add to the web
// page's module).
std::vector<const ResultFigure*> InOrderOfLines(const std::vector<const ResultFigure*>& figures) {
  std::vector<const ResultFigure*> inOrder;
  const auto addOn = [&](int line) {
    for (const ResultFigure* figure : figures) {
      if (figure->Line == line) inOrder.push_back(figure);
    }
  };
  for (int line = 1; line <= static_cast<int>(kTable.size()); ++line) addOn(line);
  addOn(0);
  return inOrder;
}

FigureLists MakeLists() {
  FigureLists lists;
  for (std::size_t bit = 0; bit < kUses; ++bit) {
    const auto where = static_cast<Shown>(1u << bit);
    for (const ResultFigure& figure : kTable) {
      if (figure.IsShownIn(where)) lists.inRowOrder[bit].push_back(&figure);
    }
    lists.inPanelOrder[bit] = InOrderOfLines(lists.inRowOrder[bit]);
  }
  return lists;
}

const FigureLists& Lists() {
  static const FigureLists lists = MakeLists();
  return lists;
}

// The bit of one use: a list is asked for one use at a time.
std::size_t BitOf(Shown where) {
  const auto bits = static_cast<std::uint32_t>(where);
  for (std::size_t bit = 0; bit < kUses; ++bit) {
    if (bits == (1u << bit)) return bit;
  }
  throw std::logic_error("a list of figures is asked for one use at a time");
}

}  // namespace

std::int32_t ResultFigure::NumberOf(const ResultRow& row) const {
  if (Field != nullptr) return row.*Field;
  if (Made != nullptr) return Made(row);
  throw std::logic_error("a figure written as a text has no number");
}

FigureValue ResultFigure::ValueOf(const ResultRow& row, std::string_view decimalSeparator) const {
  if (IsText()) return Text(row, decimalSeparator);
  return NumberOf(row);
}

std::int32_t ResultFigure::PanelNumber(const ResultRow& row, ResearchMode scienceMode) const {
  return OnPanel != nullptr ? OnPanel(row, scienceMode) : NumberOf(row);
}

std::string ResultFigure::PanelText(const ResultRow& row, ResearchMode scienceMode,
                                    std::string_view decimalSeparator) const {
  if (IsText()) return Text(row, decimalSeparator);
  return std::to_string(PanelNumber(row, scienceMode));
}

std::span<const ResultFigure> ResultFigureTable() { return kTable; }

std::span<const ResultFigure* const> InRowOrder(Shown where) {
  return Lists().inRowOrder[BitOf(where)];
}

std::span<const ResultFigure* const> InPanelOrder(Shown where) {
  return Lists().inPanelOrder[BitOf(where)];
}

const ResultFigure* FindFigure(std::string_view key) {
  for (const ResultFigure& figure : kTable) {
    if (figure.Key == key) return &figure;
  }
  return nullptr;
}

const ResultFigure& FigureOf(std::int32_t ResultRow::*field) {
  for (const ResultFigure& figure : kTable) {
    if (figure.Field != nullptr && figure.Field == field) return figure;
  }
  throw std::logic_error("no figure reads this field of a result row");
}

namespace words {

std::string Captioned(std::string_view name) { return std::string(name) + " :"; }

}  // namespace words

}  // namespace quorvel
