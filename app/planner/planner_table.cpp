#include "planner_table.h"

#include <string>
#include <variant>

#include "platform/decimal_separator.h"
#include "platform/digit_grouping.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/no_result_words.h"
#include "vocabulary/result_figures.h"

namespace {

const std::vector<quorvel::ResultField>& FieldsOfAnEmptyRow() {
  static const std::vector<quorvel::ResultField> fields =
      quorvel::ResultFields(quorvel::ResultRow{});
  return fields;
}

// What a land without a mix still has: the land itself and the candidates
// the search evaluated there. Its other figures are the zeros of no result.
bool KeptWithoutAMix(std::string_view key) {
  return key == "acres" || key == "thousands" || key == "evaluations";
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString CellText(const quorvel::ResultRow& row, std::size_t column) {
  const quorvel::ResultField field = quorvel::ResultFieldAt(row, column);
  // A land whose search found no mix says so where its power would be and
  // shows no figures of a mix: zeros would pass for one.
  if (!row.HasResult() && !KeptWithoutAMix(field.Key)) {
    return field.Key == std::string_view("power") ? Text(quorvel::words::kNoMix) : QString();
  }
  // The ratio as the main window's result panel writes it.
  if (std::holds_alternative<std::string>(field.Value)) {
    return QString::fromStdString(
        quorvel::RatioText(row.Power, row.Acres, platform::DecimalSeparator()));
  }
  return QString::fromStdString(
      platform::GroupDigits(quorvel::FieldText(field), platform::CurrentDigitGrouping()));
}

QString ColumnTitle(const char* key) {
  return QString::fromStdString(std::string(quorvel::words::FigureName(key)));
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
  return parent.isValid() ? 0 : static_cast<int>(FieldsOfAnEmptyRow().size());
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
  return ColumnTitle(FieldsOfAnEmptyRow().at(static_cast<std::size_t>(section)).Key);
}
