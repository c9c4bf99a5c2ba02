#include "planner_table.h"

#include <stdexcept>
#include <string>

#include "app/companion/grouped_text.h"
#include "app/companion/vocabulary_text.h"
#include "platform/decimal_separator.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/no_result_words.h"
#include "vocabulary/result_figure_table.h"

namespace {

std::span<const quorvel::ResultFigure* const> Columns() {
  return quorvel::InRowOrder(quorvel::Shown::PlannerTable);
}

const quorvel::ResultFigure& ColumnAt(std::size_t column) {
  if (column >= Columns().size()) throw std::out_of_range("the planner's table has no such column");
  return *Columns()[column];
}

}  // namespace

std::size_t PlanColumns::Count() { return Columns().size(); }

QString PlanColumns::Heading(std::size_t column) { return VocabularyText(ColumnAt(column).Name); }

QString PlanColumns::Cell(const quorvel::ResultRow& row, std::size_t column) {
  return FigureCellText(row, ColumnAt(column));
}

QString PlanColumns::WhyNoFigures() { return VocabularyText(quorvel::words::kSearchFoundNoMix); }

QString FigureCellText(const quorvel::ResultRow& row, const quorvel::ResultFigure& figure) {
  // A land whose search found no mix says so where its power would be and
  // shows no figures of a mix: zeros would pass for one.
  if (!row.HasResult() && !figure.WithoutAMix) {
    return &figure == &quorvel::FigureOf(&quorvel::ResultRow::Power)
               ? VocabularyText(quorvel::words::kNoMix)
               : QString();
  }
  // A text (the ratio) as the main window's result panel writes it.
  if (figure.IsText()) {
    return QString::fromStdString(figure.Text(row, platform::DecimalSeparator()));
  }
  return GroupedText(figure.NumberOf(row));
}

QString ColumnTitle(std::string_view key) {
  const quorvel::ResultFigure* figure = quorvel::FindFigure(key);
  if (figure == nullptr) {
    throw std::invalid_argument("no figure is called " + std::string(key));
  }
  return VocabularyText(figure->Name);
}
