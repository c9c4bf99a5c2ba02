#include "comparison_table.h"

#include <QFont>
#include <string>

#include "app/companion/grouped_text.h"
#include "app/companion/vocabulary_text.h"
#include "formats/comparison_cells.h"
#include "platform/decimal_separator.h"
#include "vocabulary/no_result_words.h"

QColor GainColour() { return QColor(0, 110, 0); }  // 6.5:1 on white
QColor LossColour() { return QColor(180, 0, 0); }  // 7.1:1 on white

ComparisonTableModel::ComparisonTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ComparisonTableModel::Start(const quorvel::GubSettings& own) {
  beginResetModel();
  own_ = own;
  rows_.clear();
  lines_.clear();
  endResetModel();
}

void ComparisonTableModel::Append(const std::vector<quorvel::ComparisonRow>& rows) {
  if (rows.empty()) return;
  // A new row can go anywhere in the order by power: the lines are laid
  // anew, a few variants at most.
  beginResetModel();
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  lines_ = quorvel::ComparisonRowsByPower(rows_);
  endResetModel();
}

const quorvel::ComparisonRow& ComparisonTableModel::RowOnLine(int line) const {
  return *lines_.at(static_cast<std::size_t>(line));
}

std::vector<const quorvel::ComparisonRow*> ComparisonTableModel::Lines() const { return lines_; }

int ComparisonTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int ComparisonTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(quorvel::ComparisonColumnCount());
}

QString ComparisonTableModel::CellText(const quorvel::ComparisonRow& row,
                                       std::size_t column) const {
  const std::vector<std::string> cells =
      quorvel::ComparisonCells(row, own_, platform::DecimalSeparator());
  if (column >= cells.size()) return {};  // a row without a mix has no figures
  // Whole numbers in the locale's digit groups; the label, the words and the
  // percent, which is no whole number, as they are.
  const std::string& cell = cells[column];
  if (column == quorvel::kVariantColumn || column == quorvel::kPercentChangeColumn) {
    return QString::fromStdString(cell);
  }
  return GroupedText(cell);
}

QVariant ComparisonTableModel::ChangeColour(const quorvel::ComparisonRow& row,
                                            std::size_t column) const {
  if (column != quorvel::kPowerChangeColumn && column != quorvel::kPercentChangeColumn) return {};
  if (!row.PowerChange || *row.PowerChange == 0) return {};
  return *row.PowerChange > 0 ? GainColour() : LossColour();
}

QVariant ComparisonTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= lines_.size()) return {};
  const quorvel::ComparisonRow& row = RowOnLine(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return CellText(row, column);
    case Qt::TextAlignmentRole:
      return column == quorvel::kVariantColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      return ChangeColour(row, column);
    case Qt::ToolTipRole:
      // What "bez výsledku" means: what the search found, not that no mix
      // exists.
      if (row.Found()) return {};
      return VocabularyText(quorvel::words::kSearchFoundNoMix);
    case Qt::FontRole: {
      if (!row.IsOwn()) return {};
      QFont bold;  // the view's font, in bold
      bold.setBold(true);
      return bold;
    }
    default:
      return {};
  }
}

QVariant ComparisonTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  static const std::vector<std::string> headings = quorvel::ComparisonHeadings();
  return QString::fromStdString(headings.at(static_cast<std::size_t>(section)));
}
