/*
 * Sets the colours and font of a companion window, then gives its controls palettes of their own
 * where the window's white on blue would not suit them. The window's style reaches child widgets
 * by inheritance, while a palette set on a control takes precedence over it.
 */
#include "companion_style.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "platform/control_colours.h"
#include "platform/fonts.h"
#include "platform/system_colours.h"
#include "vocabulary_text.h"

void StyleCompanionWindow(QWidget& window, std::string_view title) {
  window.setWindowTitle(VocabularyText(title));
  platform::SetColor(&window, platform::clBlue());
  platform::SetFontColor(&window, platform::clWhite());
  window.setFont(platform::WindowFont(kCompanionTextPixels));
}

void StyleProgressBar(QProgressBar& bar) {
  QPalette colours = bar.palette();
  colours.setColor(QPalette::Base, platform::clBlue());
  colours.setColor(QPalette::Window, platform::clBlue());
  colours.setColor(QPalette::Highlight, platform::clWhite());
  colours.setColor(QPalette::Text, platform::clWhite());
  // The percent crosses both parts of the bar: white over the blue, blue over the white filling.
  colours.setColor(QPalette::HighlightedText, platform::clBlue());
  bar.setPalette(colours);
  bar.setAlignment(Qt::AlignCenter);
}

void StylePushButton(QPushButton& button) { button.setPalette(platform::ClassicPalette()); }

void StyleTable(QTableView& table) {
  table.setPalette(platform::ClassicPalette());
  table.setTabKeyNavigation(false);
  table.verticalHeader()->hide();
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
}
