#pragma once
// The comparison's chart: one horizontal bar per variant, in the table's
// order from the top, named on its left as the table names its row, its length the power's change
// against the player's own settings, gains to the right of 0 and losses to the left, each in a
// colour of its own that stands out on the window's blue. The player's own
// row stands at 0, labelled "Tvoje nastavení", and a row without a mix at 0
// too, its label saying "bez výsledku". Before the first comparison the
// chart shows no axes.

#include <QChartView>
#include <QColor>
#include <QStringList>
#include <vector>

#include "optimiser/gub_settings.h"
#include "services/comparison_row.h"

class QBarCategoryAxis;
class QGraphicsSimpleTextItem;
class QBarSet;
class QHorizontalStackedBarSeries;
class QCategoryAxis;

// The bars of a gain and of a loss, on the window's blue.
QColor GainBarColour();
QColor LossBarColour();

class ComparisonChart : public QChartView {
  Q_OBJECT

 public:
  explicit ComparisonChart(QWidget* parent = nullptr);

  // The rows in the table's order, the player's own among them.
  void ShowRows(const std::vector<const quorvel::ComparisonRow*>& lines,
                const quorvel::GubSettings& own);

  // The label of each bar from the top, and its change (0 where there is
  // none): what the chart shows, for whoever reads it back.
  QStringList Labels() const;
  // The names as drawn, from the top.
  const std::vector<QGraphicsSimpleTextItem*>& LabelItems() const { return labels_; }
  std::vector<qreal> Changes() const;

  QHorizontalStackedBarSeries* Bars;
  QBarSet* Gains;   // one value a row: its gain, 0 for a loss
  QBarSet* Losses;  // one value a row: its loss, 0 for a gain
  QBarCategoryAxis* VariantsAxis;
  QCategoryAxis* ChangeAxis;  // a value axis that names its ticks (chart_look.h)

 private:
  // The bars' names, from the top, beside the axis of the variants.
  void MakeLabels(const std::vector<const quorvel::ComparisonRow*>& lines,
                  const quorvel::GubSettings& own);
  void PlaceLabels();

  std::vector<QGraphicsSimpleTextItem*> labels_;
};
