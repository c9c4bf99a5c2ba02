#pragma once
// The look of the windows beside the main window ("Plán růstu",
// "Srovnání"): the main window's blue with white text in its font, and
// controls a player can read on it. Their buttons and tables take the
// system's colours (black on the grey face, grey when disabled) instead of
// the window's white, which would put white captions on light grey and make
// a disabled button look like an enabled one.

#include <string_view>

class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

// The size of the windows' text, in pixels, as the main window's.
inline constexpr int kCompanionTextPixels = 13;

// The title, the blue, the white text and the font.
void StyleCompanionWindow(QWidget& window, std::string_view title);

// White filling a blue bar, as the main window's gauge fills its round.
void StyleProgressBar(QProgressBar& bar);

void StylePushButton(QPushButton& button);

// Its cells and headings in the system's colours; Tab leaves it for the
// next control instead of moving between its cells.
void StyleTable(QTableView& table);
