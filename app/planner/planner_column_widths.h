#pragma once
// The planner's table shows every figure whole: each column is as wide as
// its heading and its widest figure so far. Qt's own sizing to contents
// measures the rows on the page, and only when the view changes size: the
// rows of a plan that all fit on the page, and the larger figures that come
// later in a long one, would be cut short ("50…").

#include <vector>

#include "optimiser/result_rows.h"

class QTableView;

// Every column as wide as its heading: the table of a new plan.
void FitColumnsToHeadings(QTableView& table);

// Widens each column that one of the rows' figures would not fit in. The
// figures are written as the table writes them (planner_table.h).
void WidenColumnsFor(QTableView& table, const std::vector<quorvel::ResultRow>& rows);
