#include "planner_table.h"

#include <string>
#include <variant>

#include "platform/decimal_separator.h"
#include "platform/digit_grouping.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/result_figures.h"

namespace {

const std::vector<quorvel::ResultField>& FieldsOfAnEmptyRow() {
  static const std::vector<quorvel::ResultField> fields =
      quorvel::ResultFields(quorvel::ResultRow{});
  return fields;
}

}  // namespace

QString CellText(const quorvel::ResultRow& row, std::size_t column) {
  const quorvel::ResultField field = quorvel::ResultFieldAt(row, column);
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
  if (role != Qt::DisplayRole) return {};
  return CellText(rows_[static_cast<std::size_t>(index.row())],
                  static_cast<std::size_t>(index.column()));
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return ColumnTitle(FieldsOfAnEmptyRow().at(static_cast<std::size_t>(section)).Key);
}
