#pragma once
// The texts a chart draws, as a player reads them off the screen: its
// axes' labels and titles among them.

#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QStringList>

namespace testing_support {

// Qt Charts lays an axis's labels out as rich text, which draws the narrow
// no-break space of a digit group as a blank: a label as drawn.
inline QString AsDrawn(QString label) { return label.replace(QChar(0x202F), u' '); }

inline QStringList DrawnTexts(QChartView& view) {
  QStringList texts;
  for (const QGraphicsItem* item : view.scene()->items()) {
    if (!item->isVisible()) continue;
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
      texts.append(text->toPlainText());
    } else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
      texts.append(simple->text());
    }
  }
  return texts;
}

}  // namespace testing_support
