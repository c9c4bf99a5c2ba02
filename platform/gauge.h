#pragma once
// A pie gauge with the range 0 to 100 and its percent in the centre.

#include <QWidget>

#include "pie_gauge_picture.h"

namespace platform {

class TGauge : public QWidget {
  Q_OBJECT

 public:
  explicit TGauge(QWidget* parent = nullptr);

  int MinValue() const { return 0; }
  int MaxValue() const { return 100; }
  int Progress() const { return progress_; }
  // Clamps to the range; redraws only when the whole percent changes.
  void SetProgress(int progress);

  void SetColor(const QColor& colour);      // the square round the circle
  void SetBackColor(const QColor& colour);  // inside the circle, not yet done
  void SetForeColor(const QColor& colour);  // the done slice and the outline

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
  PieGaugeColours colours_;
};

}  // namespace platform
