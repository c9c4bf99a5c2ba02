#pragma once
// The tables of the windows beside the main window show every figure whole:
// each column is as wide as its heading and its widest cell so far. Qt's own
// sizing to contents measures the rows on the page, and only when the view
// changes size: the rows of a table that all fit on the page, and the larger
// figures that come later in a long one, would be cut short ("50…").

class QTableView;

// Every column as wide as its heading: the table of a new plan or comparison.
void FitColumnsToHeadings(QTableView& table);

// Widens each column that the text of one of the model's rows from `first`
// up to `last` (inclusive) would not fit in, in the font the model gives the
// cell.
void WidenColumnsFor(QTableView& table, int first, int last);
