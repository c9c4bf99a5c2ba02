#pragma once
// A table of a plan's rows as they arrive: one line a row, numbered from 1,
// its cells right-aligned as figures are. What differs between the plans'
// tables is their columns, a type with
//   static std::size_t Count();
//   static QString Heading(std::size_t column);
//   static QString Cell(const Row& row, std::size_t column);
//   static QString WhyNoFigures();  // a row without a mix, as its tool tip
// A row without a mix (Row::HasResult() false) says why in that tool tip.

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <vector>

template <typename Row, typename Columns>
class RowsTableModel : public QAbstractTableModel {
 public:
  explicit RowsTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
  }

  void Append(const std::vector<Row>& rows) {
    if (rows.empty()) return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    endInsertRows();
  }

  const std::vector<Row>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(Columns::Count());
  }

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::ToolTipRole && !row.HasResult()) return Columns::WhyNoFigures();
    if (role != Qt::DisplayRole) return {};
    return Columns::Cell(row, static_cast<std::size_t>(index.column()));
  }

  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return Columns::Heading(static_cast<std::size_t>(section));
  }

 private:
  std::vector<Row> rows_;
};
