#include "planner_table.h"

#include <stdexcept>
#include <string>

#include "app/companion/grouped_text.h"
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

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString CellText(const quorvel::ResultRow& row, std::size_t column) {
  return FigureCellText(row, ColumnAt(column));
}

QString FigureCellText(const quorvel::ResultRow& row, const quorvel::ResultFigure& figure) {
  // A land whose search found no mix says so where its power would be and
  // shows no figures of a mix: zeros would pass for one.
  if (!row.HasResult() && !figure.WithoutAMix) {
    return &figure == &quorvel::FigureOf(&quorvel::ResultRow::Power) ? Text(quorvel::words::kNoMix)
                                                                     : QString();
  }
  // A text (the ratio) as the main window's result panel writes it.
  if (figure.IsText()) {
    return QString::fromStdString(figure.Text(row, platform::DecimalSeparator()));
  }
  return GroupedText(std::to_string(figure.NumberOf(row)));
}

QString ColumnTitle(std::string_view key) {
  const quorvel::ResultFigure* figure = quorvel::FindFigure(key);
  if (figure == nullptr) {
    throw std::invalid_argument("no figure is called " + std::string(key));
  }
  return QString::fromUtf8(figure->Name.data(), static_cast<qsizetype>(figure->Name.size()));
}

PlanTableModel::PlanTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void PlanTableModel::Clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void PlanTableModel::Append(const std::vector<quorvel::ResultRow>& rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  endInsertRows();
}

int PlanTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlanTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Columns().size());
}

QVariant PlanTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  const quorvel::ResultRow& row = rows_[static_cast<std::size_t>(index.row())];
  // Why a land shows no figures: what the search found, not that no mix exists.
  if (role == Qt::ToolTipRole && !row.HasResult()) {
    return Text(quorvel::words::kSearchFoundNoMix);
  }
  if (role != Qt::DisplayRole) return {};
  return CellText(row, static_cast<std::size_t>(index.column()));
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return ColumnTitle(ColumnAt(static_cast<std::size_t>(section)).Key);
}
