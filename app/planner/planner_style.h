#pragma once
// The growth planner's look: the main window's blue with white text, and
// controls a player can read on it. Its buttons and its table take the
// system's colours (black on the grey face, grey when disabled) instead of
// the window's white, which would put white captions on light grey and make
// a disabled button look like an enabled one.

class QProgressBar;
class QPushButton;
class QTableView;

// White filling a blue bar, as the main window's gauge fills its round.
void StyleProgressBar(QProgressBar& bar);

void StylePushButton(QPushButton& button);

// Its cells and headings in the system's colours; Tab leaves it for the
// next control instead of moving between its cells.
void StyleTable(QTableView& table);
