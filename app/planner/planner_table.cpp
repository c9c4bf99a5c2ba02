#include "planner_table.h"

#include "vocabulary/figure_names.h"

namespace {

const std::vector<quorvel::ResultField>& FieldsOfAnEmptyRow() {
  static const std::vector<quorvel::ResultField> fields =
      quorvel::ResultFields(quorvel::ResultRow{});
  return fields;
}

}  // namespace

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
  const quorvel::ResultField field = quorvel::ResultFieldAt(
      rows_[static_cast<std::size_t>(index.row())], static_cast<std::size_t>(index.column()));
  return QString::fromStdString(quorvel::FieldText(field));
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return ColumnTitle(FieldsOfAnEmptyRow().at(static_cast<std::size_t>(section)).Key);
}
