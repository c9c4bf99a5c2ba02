/*
 * Pairs each figure with its difference between two result rows, the row grown to less the row
 * grown from. Both list orders come from the same helper and differ only in the span of buildings
 * passed to it; the power is appended last.
 */
#include "build_figures.h"

namespace quorvel {
namespace {

std::vector<BuildFigure> Listed(std::span<const ResultFigure* const> buildings,
                                const ResultRow& from, const ResultRow& to) {
  std::vector<BuildFigure> figures;
  for (const ResultFigure* building : buildings) {
    figures.push_back({building, MoreOf(*building, from, to)});
  }
  const ResultFigure& power = FigureOf(&ResultRow::Power);
  figures.push_back({&power, MoreOf(power, from, to)});
  return figures;
}

}  // namespace

std::int64_t MoreOf(const ResultFigure& figure, const GrowthStep& step) {
  return MoreOf(figure, RowOf(step.From), RowOf(step.To));
}

std::int64_t MoreOf(const ResultFigure& figure, const ResultRow& from, const ResultRow& to) {
  // The first operand is widened before subtracting, so the difference is taken in 64 bits: 0 less
  // 3 gives -3.
  return std::int64_t{figure.NumberOf(to)} - figure.NumberOf(from);
}

std::vector<BuildFigure> BuildFigures(const GrowthStep& step) {
  return Listed(InPanelOrder(Shown::BuildNext), RowOf(step.From), RowOf(step.To));
}

std::vector<BuildFigure> BuildJsonFigures(const GrowthStep& step) {
  return BuildJsonFigures(RowOf(step.From), RowOf(step.To));
}

std::vector<BuildFigure> BuildJsonFigures(const ResultRow& from, const ResultRow& to) {
  return Listed(InRowOrder(Shown::BuildNext), from, to);
}

bool IsPowerGained(const BuildFigure& figure) {
  // Compares addresses, so a copy of the power's entry would not match.
  return figure.Figure == &FigureOf(&ResultRow::Power);
}

}  // namespace quorvel
