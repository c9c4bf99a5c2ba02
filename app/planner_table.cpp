/*
 * Feeds a table view from a vector of plan rows, with the Czech headings kept in a list here.
 * Append and Clear change the vector between Qt's begin and end calls, so attached views follow.
 * Both data and headerData find a field by its column number, which ties the headings to the order
 * of the row's fields, while kTitles is searched by key and may stand in any order.
 */
#include "planner_table.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// The key must match the field's key exactly, letter case included, because ColumnTitle compares
// with strcmp.
struct Title {
  const char* key;
  const char* title;
};

// The result panel's words where it has them.
constexpr Title kTitles[] = {
    {"acres", "Akry"},
    {"power", "Síla"},
    {"mages", "Mágové"},
    {"scientists", "Vědci"},
    {"ley_lines", "Siločáry"},
    {"universities", "Univerzity"},
    {"libraries", "Knihovny"},
    {"houses", "Domky"},
    {"towers", "Magický Věže"},
    {"labs", "Laboratoře"},
    {"fixed_buildings", "Dračí Doupata"},
    {"level", "Úroveň"},
    {"evaluations", "Kombinace"},
    {"thousands", "Tisíce akrů"},
    {"ratio", "Poměr"},
};

// Gives the column count and keys even when the table has no rows; made once, on the first call.
const std::vector<quorvel::ResultField>& FieldsOfAnEmptyRow() {
  static const std::vector<quorvel::ResultField> fields =
      quorvel::ResultFields(quorvel::ResultRow{});
  return fields;
}

}  // namespace

QString ColumnTitle(const char* key) {
  for (const Title& title : kTitles) {
    if (std::strcmp(title.key, key) == 0) return QString::fromUtf8(title.title);
  }
  // A field added to the sweep needs its heading here too.
  throw std::logic_error(std::string("the planner's table has no heading for ") + key);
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
  // Both ends are inclusive: with 10 rows held and 5 added, the new ones are 10 to 14.
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  endInsertRows();
}

int PlanTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no rows beneath them.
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
  // The field's text goes to the view as FieldText writes it, with no digit grouping added.
  return QString::fromStdString(quorvel::FieldText(field));
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  // Only the column headings reach this line; at() throws for a section past the last field.
  return ColumnTitle(FieldsOfAnEmptyRow().at(static_cast<std::size_t>(section)).Key);
}
