#include "build_figures.h"

namespace quorvel {
namespace {

std::vector<BuildFigure> Listed(std::span<const ResultFigure* const> buildings,
                                const GrowthStep& step) {
  std::vector<BuildFigure> figures;
  for (const ResultFigure* building : buildings) {
    figures.push_back({building, MoreOf(*building, step)});
  }
  const ResultFigure& power = FigureOf(&ResultRow::Power);
  figures.push_back({&power, MoreOf(power, step)});
  return figures;
}

}  // namespace

std::int64_t MoreOf(const ResultFigure& figure, const GrowthStep& step) {
  return std::int64_t{figure.NumberOf(RowOf(step.To))} - figure.NumberOf(RowOf(step.From));
}

std::vector<BuildFigure> BuildFigures(const GrowthStep& step) {
  return Listed(InPanelOrder(Shown::BuildNext), step);
}

std::vector<BuildFigure> BuildJsonFigures(const GrowthStep& step) {
  return Listed(InRowOrder(Shown::BuildNext), step);
}

bool IsPowerGained(const BuildFigure& figure) {
  return figure.Figure == &FigureOf(&ResultRow::Power);
}

}  // namespace quorvel
