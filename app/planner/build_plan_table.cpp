#include "build_plan_table.h"

#include <stdexcept>
#include <string>

#include "app/companion/grouped_text.h"
#include "formats/build_figures.h"
#include "formats/build_plan_rows.h"
#include "planner_table.h"
#include "services/build_difference.h"
#include "vocabulary/own_gub_words.h"

namespace {

const quorvel::BuildPlanColumn& BuildPlanColumnAt(std::size_t column) {
  const auto columns = quorvel::BuildPlanColumns();
  if (column >= columns.size())
    throw std::out_of_range("the build plan's table has no such column");
  return columns[column];
}

}  // namespace

QString BuildPlanCellText(const quorvel::BuildPlanRow& row, std::size_t column) {
  const quorvel::BuildPlanColumn& shown = BuildPlanColumnAt(column);
  if (shown.Figure != nullptr && !shown.Built) return FigureCellText(row.Mix, *shown.Figure);
  if (shown.Figure != nullptr) {
    if (!row.Before) return {};
    return GroupedText(
        quorvel::SignedDifference(quorvel::MoreOf(*shown.Figure, *row.Before, row.Mix)));
  }
  return row.KeepingCost ? GroupedText(std::to_string(*row.KeepingCost)) : QString();
}

BuildPlanTableModel::BuildPlanTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void BuildPlanTableModel::Clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void BuildPlanTableModel::Append(const std::vector<quorvel::BuildPlanRow>& rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  endInsertRows();
}

int BuildPlanTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BuildPlanTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(quorvel::BuildPlanColumns().size());
}

QVariant BuildPlanTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  const quorvel::BuildPlanRow& row = rows_[static_cast<std::size_t>(index.row())];
  // Why a step shows no figures: what the plan found, not that no mix exists.
  if (role == Qt::ToolTipRole && !row.HasResult()) {
    return QString::fromUtf8(quorvel::words::kNoMixInBuildPlan.data(),
                             static_cast<qsizetype>(quorvel::words::kNoMixInBuildPlan.size()));
  }
  if (role != Qt::DisplayRole) return {};
  return BuildPlanCellText(row, static_cast<std::size_t>(index.column()));
}

QVariant BuildPlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return QString::fromStdString(
      quorvel::BuildPlanHeading(BuildPlanColumnAt(static_cast<std::size_t>(section))));
}
